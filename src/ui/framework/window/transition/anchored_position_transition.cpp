/*
 * Builds the tween that moves a rect transform's anchored position, with its length taken from
 * `time` or from the distance and speed.
 */
#include "ui/framework/window/transition/anchored_position_transition.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween_properties.h"
#include "engine/ui/rect_transform.h"

namespace Qor::UI::Transition::RectTransform {

std::shared_ptr<Engine::Tween> AnchoredPositionTransition::CreateTween()
{
    Engine::RectTransform* rect = cachedRectTransform();
    if (!rect)
        Engine::Log::Error("AnchoredPositionTransition: the object " + sceneObject()->name() +
                           " has no rect transform; the transition only waits out its time", this);
    const Engine::Vector2 from = rect ? rect->anchoredPosition() : position;
    // For a relative move, `position` is itself the distance. For an absolute one, going from
    // (100, 0) to (100, 300) gives 300, which at speed 600 and time 0 takes 0.5 s.
    const float offset = (isRelativ ? position : position - from).Magnitude();
    auto tween = Engine::Tween::Create(this, DurationFor(offset, speed), CreateConfig());
    if (rect)
        tween->Add(Engine::TweenProperties::AnchoredPosition(position, isRelativ));
    return tween;
}

} // namespace Qor::UI::Transition::RectTransform
