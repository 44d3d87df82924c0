#pragma once

#include "engine/core/asset.h"

namespace Engine {

class Animator;
struct AnimatorStateInfo;

// A small object that an animation state, or a sub-state machine, carries in the controller
// file and that the animator calls as its states play. Each animator plays its own copies,
// made when it binds the controller (at wake), so a behaviour's fields belong to one
// animator. A behaviour on a sub-state machine also hears the state callbacks of every
// state inside it. The order of the calls is written down with Animator.
//
// Every callback gets the animator, the info of the state it is about (name hash, times) and
// the layer index. The sub-state-machine callbacks get the state being entered or left.
class StateMachineBehaviour : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // After the frame's root motion was applied or handed over.
    virtual void OnStateMove(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // Inside the layer's IK pass, after the components' OnAnimatorIK: IK goals are taken.
    virtual void OnStateIK(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateMachineEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

} // namespace Engine
