#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/state_condition.h"
#include "support/engine_fixture.h"

#include <functional>
#include <string>

namespace BehaviourTests {

// An action that writes each hook it receives into the journal as "<tag>:<hook>"; a test
// may hang its own work on a hook.
class RecordingAction : public StateMachine::Action::StateAction {
    RTTR_ENABLE(StateMachine::Action::StateAction)
public:
    std::string tag;
    bool finishOnEnter = false;
    bool throwOnUpdate = false;
    Engine::Handle<StateMachine::FloatParameter> amount;
    Engine::Handle<StateMachine::ObjectParameter> target;
    Engine::Handle<StateMachine::NamedParameter> untyped; // declared as the base: no parameter field
    Engine::Handle<StateMachine::FloatParameter> hidden;  // registered non-public: no parameter field

    std::function<void(RecordingAction&, const std::string& hook)> onHook;

    void OnEnter() override;
    void OnExit() override { Record("Exit"); }
    void OnUpdate() override;
    void OnFixedUpdate() override { Record("Fixed"); }

private:
    void Record(const std::string& hook);
};

// A condition that records its calls and holds while `result` (or its bound flag) is true.
class RecordingCondition : public StateMachine::Condition::StateCondition {
    RTTR_ENABLE(StateMachine::Condition::StateCondition)
public:
    std::string tag;
    bool result = true;
    Engine::Handle<StateMachine::BoolParameter> flag;

    void OnEnter() override { TestSupport::Journal().push_back(tag + ":CondEnter"); }
    void OnExit() override { TestSupport::Journal().push_back(tag + ":CondExit"); }
    bool Validate() override;
};

} // namespace BehaviourTests
