#pragma once

namespace Engine {
class Animator;
struct AnimatorStateInfo;
} // namespace Engine

namespace Qor::Animation::Animator::StateMachineBehaviours {

// The seven callbacks of a state behaviour as empty operations, for code that wants their
// shape without the animation system's base.
class StateMachineBehaviourStub {
public:
    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {}
    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {}
    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {}
    void OnStateMove(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {}
    void OnStateIK(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {}
    void OnStateMachineEnter(Engine::Animator&, int) {}
    void OnStateMachineExit(Engine::Animator&, int) {}
};

} // namespace Qor::Animation::Animator::StateMachineBehaviours
