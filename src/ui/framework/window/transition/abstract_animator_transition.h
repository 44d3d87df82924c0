#pragma once

#include "ui/framework/window/transition/abstract_transition.h"

#include <cstdint>
#include <string>

namespace Engine {
class Animator;
} // namespace Engine

namespace Qor::UI::Transition {

// A transition that acts on the animator of its object when its (empty) tween starts, in
// either direction; the tween only times the transition.
class AbstractAnimatorTransition : public AbstractTransition {
    RTTR_ENABLE(AbstractTransition)
public:
    std::string parameterName;
    std::int32_t parameterHash = 0; // the animator's hash of parameterName, taken at wake

    void Awake() override;
    virtual void PerformAction() = 0;

protected:
    // The animator on the same object, looked up on first use.
    Engine::Animator* Target();
    std::shared_ptr<Engine::Tween> CreateTween() override;
    void TweenInInternal(float delay, TransitionCallback onStart, TransitionCallback onComplete) override;
    void TweenOutInternal(float delay, TransitionCallback onStart, TransitionCallback onComplete) override;

private:
    TransitionCallback ActingFirst(TransitionCallback onStart);

    Engine::Handle<Engine::Animator> target;
};

} // namespace Qor::UI::Transition
