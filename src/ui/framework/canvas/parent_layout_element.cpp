/*
 * Picks between the target's size and the element's own value each time the layout asks, so a
 * target that goes away brings the authored value back.
 */
#include "ui/framework/canvas/parent_layout_element.h"

namespace Qor::UI::Canvas {

float ParentLayoutElement::preferredWidth() const
{
    if (const Engine::RectTransform* from = target.Get(); screenWidth && from)
        return from->sizeDelta().x;
    return LayoutElement::preferredWidth();
}

float ParentLayoutElement::preferredHeight() const
{
    if (const Engine::RectTransform* from = target.Get(); screenHeight && from)
        return from->sizeDelta().y;
    return LayoutElement::preferredHeight();
}

} // namespace Qor::UI::Canvas
