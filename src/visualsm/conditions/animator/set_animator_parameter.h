#pragma once

#include "visualsm/conditions/animator/animator_parameter.h"
#include "visualsm/conditions/animator/state_machine_behaviour_wrapper.h"

#include <string>
#include <vector>

namespace Qor::Animation::Animator::StateMachineBehaviours {

// Writes authored values into the animator's parameters when its state (or sub-state
// machine) is entered and left. Once it has heard a sub-state machine's entry it serves that
// machine alone: from then on the plain state callbacks do nothing. With `log` the lines of
// each list are written to the log at error level, as one text.
class SetAnimatorParameter : public StateMachineBehaviourWrapper {
    RTTR_ENABLE(StateMachineBehaviourWrapper)
public:
    std::vector<AnimatorParameter> onEnterParameters;
    std::vector<AnimatorParameter> onExitParameters;
    bool log = false;
    std::string logName;
    bool isStateMachine = false; // not authored; set by the first sub-state-machine entry, never cleared

    void OnStateMachineEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateMachineExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    void Apply(Engine::Animator& animator, std::vector<AnimatorParameter>& parameters, std::string text);
};

} // namespace Qor::Animation::Animator::StateMachineBehaviours
