#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_action.h"
#include "visualsm/core/serialized_condition.h"

#include <functional>
#include <string>
#include <vector>

namespace VisualSmTests {

// Every hook call of the recording objects, as "<object name>.<hook>".
std::vector<std::string>& Journal();

// An action that writes each hook to the journal and then runs `script` with the hook's
// name (to throw, or to ask its runtime for a state change). Its `value` is a parameter
// reference, so copies and rebinding can be watched through it.
class RecordingAction : public Qor::StateMachine::SerializedAction {
    RTTR_ENABLE(Qor::StateMachine::SerializedAction)
public:
    Qor::StateMachine::Parameters::FloatParameter value{0.0f};
    std::function<void(const std::string& hook)> script; // not authored: empty in every copy

    void OnStateEnter() override { Record("enter"); }
    void OnStateExit() override { Record("exit"); }
    void OnStateUpdated() override { Record("update"); }
    void OnStateFixedUpdated() override { Record("fixed"); }
    void OnStateLateUpdated() override { Record("late"); }
    void OnAnimatorIK(int layer) override { Record("ik" + std::to_string(layer)); }

private:
    void Record(const std::string& hook);
};

// A condition whose Validate answers `result`, journaling every hook like the action.
class RecordingCondition : public Qor::StateMachine::Conditions::SerializedCondition {
    RTTR_ENABLE(Qor::StateMachine::Conditions::SerializedCondition)
public:
    bool result = true;
    std::function<void(const std::string& hook)> script; // not authored

    void OnStateEntered() override { Record("entered"); }
    void OnStateUpdated() override { Record("updated"); }
    void OnStateExit() override { Record("exit"); }
    bool Validate() override
    {
        Record("validate");
        return result;
    }
    void OnTransitioned() override { Record("transitioned"); }

private:
    void Record(const std::string& hook);
};

} // namespace VisualSmTests
