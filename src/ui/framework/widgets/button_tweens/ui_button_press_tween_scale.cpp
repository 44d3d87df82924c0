/*
 * Hands the base class the two halves of a press tween: a local-scale property ending at `scale`,
 * and the object that property is applied to.
 */
#include "ui/framework/widgets/button_tweens/ui_button_press_tween_scale.h"

#include "engine/tween/tween_properties.h"

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

std::unique_ptr<Engine::TweenProperty> UIButtonPressTweenScale::CreateTweenProperty()
{
    return Engine::TweenProperties::LocalScale(scale);
}

Engine::Object* UIButtonPressTweenScale::GetTweenTarget()
{
    if (tweenTarget)
        return tweenTarget.Get();
    return cachedTransform();
}

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
