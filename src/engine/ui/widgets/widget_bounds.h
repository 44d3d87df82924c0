#pragma once

#include "engine/math/bounds.h"

namespace Engine {
class Transform;
}

namespace Engine::Widgets {

class Widget;

// The widget's rectangle as a box in the space of `relativeTo`.
Bounds CalculateRelativeBounds(const Transform& relativeTo, const Widget& widget);

// The box around the rectangles of every widget on `content` and below it, in the space of
// `relativeTo`; inactive objects count only when asked for. With no widget there, a box of no
// size at the content's position.
Bounds CalculateRelativeWidgetBounds(const Transform& relativeTo, const Transform& content,
                                     bool includeInactive = false);

} // namespace Engine::Widgets
