/*
 * Sizes the widget on the component's own object from the target rectangle, which is asked for
 * with the parent transform. The style picks the axes that follow the target.
 */
#include "ui/framework/widgets/stretching/ui_stretch_widget.h"

#include "engine/core/scene_object.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

void UIStretchWidget::FindTargetBeforeWake() { widget = sceneObject()->GetComponent<Engine::Widgets::Widget>(); }

void UIStretchWidget::Apply()
{
    Engine::Widgets::Widget* own = widget.Get();
    Engine::Rect target;
    if (!own || !GetTargetRect(target, transform()->parent()))
        return;
    // Starting from the present size keeps an axis the style does not name: a 200x50 widget on a
    // 400x300 target becomes 400x50 when Horizontal.
    float width = static_cast<float>(own->width());
    float height = static_cast<float>(own->height());
    if (style == StretchStyle::Horizontal || style == StretchStyle::Both)
        width = target.width;
    if (style == StretchStyle::Vertical || style == StretchStyle::Both)
        height = target.height;
    if (style == StretchStyle::BasedOnHeight)
        width = height = target.height;
    const Engine::Vector2 middle = target.center();
    // The middle is turned into a corner by taking off half the size.
    own->SetRect(middle.x - width * 0.5f, middle.y - height * 0.5f, width, height);
}

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
