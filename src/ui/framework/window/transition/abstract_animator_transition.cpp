/*
 * Times an animator action with a tween that animates nothing. Both directions wrap the caller's
 * start callback so that PerformAction runs first, then hand over to the base class, which handles
 * delay, sound and completion.
 */
#include "ui/framework/window/transition/abstract_animator_transition.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"

#include <utility>

namespace Qor::UI::Transition {

void AbstractAnimatorTransition::Awake()
{
    AbstractTransition::Awake();
    // Hashed once: a parameterName changed after waking does not alter parameterHash.
    parameterHash = Engine::Animator::StringToHash(parameterName);
}

Engine::Animator* AbstractAnimatorTransition::Target()
{
    if (!target)
        target = sceneObject()->GetComponent<Engine::Animator>();
    return target.Get();
}

std::shared_ptr<Engine::Tween> AbstractAnimatorTransition::CreateTween()
{
    // No property is added, so the tween only lasts `time` seconds and then completes.
    return Engine::Tween::Create(this, time, CreateConfig());
}

AbstractTransition::TransitionCallback AbstractAnimatorTransition::ActingFirst(TransitionCallback onStart)
{
    // The cast holds because the wrapped callback goes only to this object's own base
    // implementation, which passes the same object back. PerformAction is not told the direction.
    return [onStart = std::move(onStart)](AbstractTransition& transition) {
        static_cast<AbstractAnimatorTransition&>(transition).PerformAction();
        if (onStart)
            onStart(transition);
    };
}

void AbstractAnimatorTransition::TweenInInternal(float tweenDelay, TransitionCallback onStart,
                                                 TransitionCallback onComplete)
{
    AbstractTransition::TweenInInternal(tweenDelay, ActingFirst(std::move(onStart)), std::move(onComplete));
}

void AbstractAnimatorTransition::TweenOutInternal(float tweenDelay, TransitionCallback onStart,
                                                  TransitionCallback onComplete)
{
    AbstractTransition::TweenOutInternal(tweenDelay, ActingFirst(std::move(onStart)), std::move(onComplete));
}

} // namespace Qor::UI::Transition
