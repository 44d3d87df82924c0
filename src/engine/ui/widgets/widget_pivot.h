#pragma once

#include "engine/math/vector2.h"

namespace Engine::Widgets {

// The point of a widget's rectangle that its transform's position stands on.
enum class WidgetPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the rectangle: (0, 0) at the lower left, (1, 1) at the upper right.
Vector2 PivotOffset(WidgetPivot pivot);

} // namespace Engine::Widgets
