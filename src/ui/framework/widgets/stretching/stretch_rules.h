#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "ui/framework/widgets/stretching/stretch_style.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// How a style fits a box (colliders, a panel's clip region) to the target rectangle:
// Horizontal and Both take its width and centre x, Vertical and Both its height and
// centre y, BasedOnHeight its height for both sides and its centre; other styles keep
// the box.
void StretchBox(StretchStyle style, const Engine::Rect& target, Engine::Vector2& size, Engine::Vector2& centre);

// How a style fits a circle: the radius from half the width (Horizontal), half the height
// (Vertical, BasedOnHeight) or half the larger side (Both), with the matching centre;
// other styles keep the circle.
void StretchCircle(StretchStyle style, const Engine::Rect& target, float& radius, Engine::Vector2& centre);

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
