#pragma once

#include "behaviour/node.h"

namespace StateMachine {
class StateMachine;
}

namespace StateMachine::Condition {

// The base of every condition of a transition. Flagged hidden when loaded.
class StateCondition : public Node {
    RTTR_ENABLE(Node)
public:
    Engine::Handle<::StateMachine::StateMachine> stateMachine; // the executing machine

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual bool Validate() { return false; }

    // Binds the condition and the parameters it holds to the executing machine.
    void Initialize(::StateMachine::StateMachine* machine);
    // Destroys the parameters the condition holds, then the condition.
    void DeleteConditon();

protected:
    void OnEnable() override;
};

} // namespace StateMachine::Condition
