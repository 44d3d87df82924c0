#pragma once

#include "visualsm/core/serialized_graph.h"
#include "visualsm/core/serialized_state.h"
#include "visualsm/core/state_machine_transition.h"

#include <string>
#include <vector>

namespace Qor::StateMachine {

// A graph of states with entry transitions (tested when the machine is entered) and
// any-state transitions (tested every frame of a running runtime, whatever its state).
class SerializedStateMachine : public Graphs::SerializedGraph {
    RTTR_ENABLE(Graphs::SerializedGraph)
public:
    Engine::Vector3 anyStatePosition;
    Engine::Vector3 entryPosition;
    Engine::Vector3 exitPosition;
    std::vector<Engine::Handle<SerializedTransition>> entryTransitions;
    std::vector<Engine::Handle<SerializedTransition>> anyStateTransitions;

    // The entry transitions' choice (it is told it was taken), else the default state.
    Graphs::SerializedNode* GetFirstValidNode() override;
    void InstantiateTransitions(Graphs::SerializedGraph* target, std::uint32_t hideFlags) override;

    SerializedState* DefaultState() const;
    const std::vector<Engine::Handle<SerializedTransition>>& EntryTransitions() const { return entryTransitions; }
    const std::vector<Engine::Handle<SerializedTransition>>& AnyStateTransitions() const { return anyStateTransitions; }
    // This machine's, then each child machine's in turn, depth first.
    std::vector<SerializedTransition*> AnyStateTransitionsRecursive() const;
    // std::bad_cast when the node found is not a state.
    SerializedState* FindStateByName(const std::string& uniqueName) const;
    SerializedState* FindState(std::int32_t uniqueNameHash) const;
    bool IsAnyStateTransition(const Graphs::SerializedTransition* transition) const;
    bool IsEntryTransition(const Graphs::SerializedTransition* transition) const;
    void CollectObjectsUsingParameters(std::vector<Parameters::AbstractParameter*>& list);
    void CollectObjectsUsingParameter(const std::string& parameterName, std::vector<Engine::Object*>& list);

protected:
    void OnDestroy() override;
};

} // namespace Qor::StateMachine
