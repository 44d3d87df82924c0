/*
 * Supplies a position tween and the transform it moves.
 */
#include "ui/framework/widgets/button_tweens/ui_button_tween_offset.h"

#include "engine/tween/tween_properties.h"

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

void UIButtonTweenOffset::Awake()
{
    if (!tweenTarget)
        tweenTarget = transform();
    AbstractUIButtonPressTween::Awake();
}

std::unique_ptr<Engine::TweenProperty> UIButtonTweenOffset::CreateTweenProperty()
{
    // The `true` makes the offset relative: with the default, a button resting at (10, 5, 0) goes
    // to (12, 3, 0).
    return Engine::TweenProperties::LocalPosition(offset, true);
}

Engine::Object* UIButtonTweenOffset::GetTweenTarget()
{
    if (tweenTarget)
        return tweenTarget.Get();
    return cachedTransform();
}

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
