/*
 * Builds the scale tween; islocal is not consulted, because the scale is tweened as local scale
 * either way.
 */
#include "ui/framework/window/transition/scale_transition.h"

#include "engine/tween/tween_properties.h"

namespace Qor::UI::Transition {

std::shared_ptr<Engine::Tween> ScaleTransition::CreateTween()
{
    auto tween = Engine::Tween::Create(this, time, CreateConfig());
    tween->Add(Engine::TweenProperties::LocalScale(scale, isRelativ));
    return tween;
}

} // namespace Qor::UI::Transition
