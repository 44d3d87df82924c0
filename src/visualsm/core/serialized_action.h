#pragma once

#include "visualsm/core/graph_object.h"

#include <string>
#include <vector>

namespace Qor::StateMachine {

namespace Parameters {
class AbstractParameter;
}
class SerializedState;

// The base of every action of a state. The state calls it only while it is alive and
// enabled, in the order of its list; the per-frame hooks only while the runtime is running.
// An action's parameter-reference fields are found through its class registration; fields
// that are not authored are registered as not serialized (or not at all) and start empty in
// every copy. What an action registers with engine services it takes back in OnDestroy, and
// callbacks it hands out go through Weak.
class SerializedAction : public Graphs::AbstractGraphObject {
    RTTR_ENABLE(Graphs::AbstractGraphObject)
public:
    bool enabled = true;
    Engine::Handle<SerializedState> parent;

    Graphs::GraphController* Controller() const override;
    virtual SerializedAction* Instantiate(SerializedState* parent, std::uint32_t hideFlags);
    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
    virtual void OnStateUpdated() {}
    virtual void OnStateFixedUpdated() {}
    virtual void OnStateLateUpdated() {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    // Never called by the state machine.
    virtual void OnAnimatorMove() {}
    virtual void CollectObjectsUsingParameters(std::vector<Parameters::AbstractParameter*>& list);
    virtual bool IsUsingParameter(const std::string& parameterName);

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    SerializedState* Parent() const;
};

} // namespace Qor::StateMachine
