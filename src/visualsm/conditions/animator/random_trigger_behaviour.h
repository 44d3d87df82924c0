#pragma once

#include "visualsm/conditions/animator/state_machine_behaviour_wrapper.h"
#include "visualsm/conditions/animator/trigger_probability.h"

#include <functional>
#include <string>
#include <vector>

namespace Qor::Animation::Animator::StateMachineBehaviours {

// Sets one of its triggers, drawn at random by weight, when its state (or sub-state machine)
// is entered. Once it has heard a sub-state machine's entry the plain state entries do
// nothing.
class RandomTriggerBehaviour : public StateMachineBehaviourWrapper {
    RTTR_ENABLE(StateMachineBehaviourWrapper)
public:
    std::vector<TriggerProbability> possibleTriggers;
    bool log = false;
    std::string logName;
    float totalCoefficient = 0.0f; // not authored; the weights' sum, taken when the object is made
    bool isStateMachine = false; // not authored; set by the first sub-state-machine entry, never cleared
    // Not authored: draws from 0 to its argument, both ends included. Empty: the engine's
    // shared random source.
    std::function<float(float)> draw;

    // The weights' sum, in order.
    float GetProbability() const;

    void OnStateMachineEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

protected:
    // Made with its authored fields (a copy, or a loaded object): the total is taken here.
    void OnEnable() override;

private:
    void ActivateOne(Engine::Animator& animator);
};

} // namespace Qor::Animation::Animator::StateMachineBehaviours
