/*
 * Builds the move tween, with its duration worked out from the distance to cover and the speed.
 */
#include "ui/framework/window/transition/position_transition.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_properties.h"

namespace Qor::UI::Transition {

std::shared_ptr<Engine::Tween> PositionTransition::CreateTween()
{
    Engine::Transform* own = transform();
    const Engine::Vector3 from = islocal ? own->localPosition() : own->position();
    // A relative position is itself the offset; an absolute one is measured from the current
    // place: from (1,0,0) to (4,4,0) gives 5.
    const float offset = (isRelativ ? position : position - from).Magnitude();
    auto tween = Engine::Tween::Create(this, DurationFor(offset, speed), CreateConfig());
    tween->Add(islocal ? Engine::TweenProperties::LocalPosition(position, isRelativ)
                       : Engine::TweenProperties::Position(position, isRelativ));
    return tween;
}

} // namespace Qor::UI::Transition
