/*
 * Fades widgets between their start colours and `color` through a single float. Waking records
 * pairs of widget handle and colour; the tween then runs on this component itself, and SetBlend
 * spreads the float to the recorded widgets that still exist.
 */
#include "ui/framework/widgets/button_tweens/ui_button_press_tween_widget_color.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween_properties.h"

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

void UIButtonPressTweenWidgetColor::Awake()
{
    Qor::UI::Canvas::AbstractButtonTween::Awake();
    // A pooled object wakes again, possibly tinted: the colours of the first wake stay.
    if (!recorded)
        RecordStartColors();
}

void UIButtonPressTweenWidgetColor::RecordStartColors()
{
    // Set even when no widget is found, so later wakes do not search again.
    recorded = true;
    if (Engine::Widgets::Widget* one = target.Get()) {
        startColors.emplace_back(one, one->color());
        return;
    }
    for (Engine::Widgets::Widget* widget : cachedSceneObject()->GetComponentsInChildren<Engine::Widgets::Widget>(false))
        startColors.emplace_back(widget, widget->color());
}

void UIButtonPressTweenWidgetColor::SetBlend(float value)
{
    blend = value;
    // Blending starts from the recorded colour, not the shown one, so repeated calls do not add
    // up.
    for (const auto& [widget, start] : startColors)
        if (Engine::Widgets::Widget* live = widget.Get())
            live->SetColor(Engine::Color::Lerp(start, color, value));
}

std::unique_ptr<Engine::TweenProperty> UIButtonPressTweenWidgetColor::CreateTweenProperty()
{
    return Engine::TweenProperties::Named<float>("Blend", 1.0f);
}

Engine::Object* UIButtonPressTweenWidgetColor::GetTweenTarget() { return this; }

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
