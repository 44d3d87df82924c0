/*
 * Supplies a button's scale tween with its end value, the local scale, and with the transform to
 * apply it to.
 */
#include "ui/framework/canvas/tween_button_scale.h"

#include "engine/tween/tween_properties.h"

namespace Qor::UI::Canvas {

std::unique_ptr<Engine::TweenProperty> TweenButtonScale::CreateTweenProperty()
{
    return Engine::TweenProperties::LocalScale(scale);
}

Engine::Object* TweenButtonScale::GetTweenTarget()
{
    if (tweenTarget)
        return tweenTarget.Get();
    return cachedTransform();
}

} // namespace Qor::UI::Canvas
