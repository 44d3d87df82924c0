#pragma once

#include "behaviour/node.h"
#include "behaviour/state_condition.h"

#include <vector>

namespace StateMachine {

class State;
class StateMachine;

// An outgoing edge of a state: fires when every enabled condition holds. `mute` is its
// switch; its own `enabled` flag is not consulted. Flagged hidden when loaded.
class StateTransition : public Node {
    RTTR_ENABLE(Node)
public:
    Engine::Handle<State> fromState;
    Engine::Handle<State> toState;
    bool mute = false;
    std::vector<Engine::Handle<Condition::StateCondition>> conditions;

    void Initialize(StateMachine* machine);
    void DoEnter();
    void DoExit();
    // The target state when the transition fires, else null.
    State* Validate();
    void DeleteTransition();
    void DeleteConditions();

protected:
    void OnEnable() override;
};

} // namespace StateMachine
