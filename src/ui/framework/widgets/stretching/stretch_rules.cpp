/*
 * Fits a box or a circle to a target rectangle according to the style, changing the caller's size
 * and centre in place. Callers must pass the current values in, since whatever the style doesn't
 * cover is left as it was.
 */
#include "ui/framework/widgets/stretching/stretch_rules.h"

#include <algorithm>

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

void StretchBox(StretchStyle style, const Engine::Rect& target, Engine::Vector2& size, Engine::Vector2& centre)
{
    const Engine::Vector2 middle = target.center();
    if (style == StretchStyle::Horizontal || style == StretchStyle::Both) {
        size.x = target.width;
        centre.x = middle.x;
    }
    if (style == StretchStyle::Vertical || style == StretchStyle::Both) {
        size.y = target.height;
        centre.y = middle.y;
    }
    // A square as wide as the target is high: a target at (0, 0) of 200 by 100 gives 100 by 100
    // around (100, 50).
    if (style == StretchStyle::BasedOnHeight) {
        size = {target.height, target.height};
        centre = middle;
    }
}

void StretchCircle(StretchStyle style, const Engine::Rect& target, float& radius, Engine::Vector2& centre)
{
    const Engine::Vector2 middle = target.center();
    switch (style) {
    case StretchStyle::Horizontal:
        radius = target.width * 0.5f;
        centre.x = middle.x;
        break;
    case StretchStyle::Vertical:
        radius = target.height * 0.5f;
        centre.y = middle.y;
        break;
    case StretchStyle::Both:
        // The longer side decides: 200 by 100 gives radius 100.
        radius = std::max(target.width, target.height) * 0.5f;
        centre = middle;
        break;
    case StretchStyle::BasedOnHeight:
        radius = target.height * 0.5f;
        centre = middle;
        break;
    // None and the ratio-keeping styles end here with nothing changed.
    default: break;
    }
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
