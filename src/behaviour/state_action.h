#pragma once

#include "behaviour/node.h"

namespace StateMachine {
class StateMachine;
}

namespace StateMachine::Action {

// The base of every action. The runner calls it through the state that holds it: entry
// and exit, the per-frame update, the physics step and the animation and GUI passes.
class StateAction : public Node {
    RTTR_ENABLE(Node)
public:
    Engine::Handle<::StateMachine::StateMachine> stateMachine; // the executing machine
    bool finished = false; // no more updates until the state is left

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    virtual void OnAnimatorMove() {}
    virtual void OnImmediateGui() {}

    // Binds the action and the parameters it holds to the executing machine.
    void Initialize(::StateMachine::StateMachine* machine);
    void Finish() { finished = true; }
    void Reset() { finished = false; }
    bool IsFinished() const { return finished; }
    // Destroys the parameters the action holds, then the action.
    void DeleteAction();
};

} // namespace StateMachine::Action
