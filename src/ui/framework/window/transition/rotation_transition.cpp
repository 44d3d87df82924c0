/*
 * Builds the tween that turns a transform in local or world space over the authored time; unlike
 * in the position move, speed plays no part.
 */
#include "ui/framework/window/transition/rotation_transition.h"

#include "engine/tween/tween_properties.h"

namespace Qor::UI::Transition {

std::shared_ptr<Engine::Tween> RotationTransition::CreateTween()
{
    auto tween = Engine::Tween::Create(this, time, CreateConfig());
    tween->Add(islocal ? Engine::TweenProperties::LocalRotation(rotation, isRelativ)
                       : Engine::TweenProperties::Rotation(rotation, isRelativ));
    return tween;
}

} // namespace Qor::UI::Transition
