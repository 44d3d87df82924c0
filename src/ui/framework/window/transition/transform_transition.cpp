/*
 * Builds one tween that carries position, rotation and scale, so the three share one duration and
 * one config.
 */
#include "ui/framework/window/transition/transform_transition.h"

#include "engine/tween/tween_properties.h"

namespace Qor::UI::Transition {

std::shared_ptr<Engine::Tween> TransformTransition::CreateTween()
{
    using Engine::TweenProperties;
    auto tween = Engine::Tween::Create(this, time, CreateConfig());
    tween->Add(islocal ? TweenProperties::LocalPosition(position, isRelativ)
                       : TweenProperties::Position(position, isRelativ));
    tween->Add(islocal ? TweenProperties::LocalRotation(rotation, isRelativ)
                       : TweenProperties::Rotation(rotation, isRelativ));
    // Scale is local whatever islocal says, and the duration above is the authored time, not one
    // derived from speed.
    tween->Add(TweenProperties::LocalScale(scale, isRelativ));
    return tween;
}

} // namespace Qor::UI::Transition
