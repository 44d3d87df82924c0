#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Engine::Widgets {

// Where one side of a widget sits: a point across the target's rectangle (0 at its left or
// bottom side, 1 at its right or top side) plus a pixel offset. A target that is no widget
// counts as a rectangle of no size at its position. No target: the side is free.
struct WidgetAnchorPoint {
    Handle<Transform> target;
    float relative = 0.0f;
    int absolute = 0;

    bool isSet() const { return static_cast<bool>(target); }
};

} // namespace Engine::Widgets
