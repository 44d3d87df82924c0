/*
 * Chooses the node a machine starts in, copies its entry and any-state transitions into a cloned
 * graph, and searches the machine for states, transitions and parameter use. The parameter
 * searches visit the machine's own lists, then its states, then each child graph that is itself a
 * machine, so results come in a stable order. Copied transitions go into the target by index,
 * which keeps each one at its source's position.
 */
#include "visualsm/core/serialized_state_machine.h"

#include "visualsm/core/clone_scope.h"
#include "visualsm/core/graph_controller.h"
#include "visualsm/core/graph_utilities.h"

#include <algorithm>
#include <typeinfo>

namespace Qor::StateMachine {

namespace {
SerializedState* AsState(Graphs::SerializedNode* node)
{
    // Null means not found and passes through. The cast is by reference so that a node of another
    // kind throws instead of looking like a miss.
    if (!node)
        return nullptr;
    return &dynamic_cast<SerializedState&>(*node);
}

bool Holds(const std::vector<Engine::Handle<SerializedTransition>>& list, const Graphs::SerializedTransition* transition)
{
    // Without the null test, a null argument would match an entry whose object is gone.
    return transition &&
           std::any_of(list.begin(), list.end(), [transition](const auto& entry) { return entry.Get() == transition; });
}
} // namespace

Graphs::SerializedNode* SerializedStateMachine::GetFirstValidNode()
{
    // Call this only when really entering the machine, since the chosen transition is told it was
    // taken. When no entry transition yields a node the default is used, which may itself be null.
    if (Graphs::SerializedNode* node = Graphs::GraphUtilities::ValidateTransitions(entryTransitions))
        return node;
    return defaultNode.Get();
}

void SerializedStateMachine::InstantiateTransitions(Graphs::SerializedGraph* target, std::uint32_t hideFlags)
{
    Graphs::SerializedGraph::InstantiateTransitions(target, hideFlags);
    auto* machine = dynamic_cast<SerializedStateMachine*>(target);
    const auto cloneList = [&](const std::vector<Engine::Handle<SerializedTransition>>& source,
                               std::vector<Engine::Handle<SerializedTransition>>* into, const char* listName) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            SerializedTransition* transition = source[i].Get();
            // A gone entry stops the copy, and the error names the list and position: a missing
            // second entry transition gives ".entryTransitions" after the machine's unique name,
            // with index 1.
            if (!transition) {
                const Graphs::GraphController* owner = Controller();
                throw Graphs::CloneError(owner ? owner->Name() : UniqueName(), UniqueName() + "." + listName, i);
            }
            Graphs::SerializedTransition* clone = transition->Instantiate(this, target, hideFlags);
            // The clone replaces whatever the target held in this slot. The list is not extended
            // here, so its length has to match the source's beforehand.
            if (into && i < into->size())
                (*into)[i] = dynamic_cast<SerializedTransition*>(clone);
        }
    };
    cloneList(anyStateTransitions, machine ? &machine->anyStateTransitions : nullptr, "anyStateTransitions");
    cloneList(entryTransitions, machine ? &machine->entryTransitions : nullptr, "entryTransitions");
}

SerializedState* SerializedStateMachine::DefaultState() const
{
    // A default node that is not a state gives null here, whereas the Find methods throw.
    return dynamic_cast<SerializedState*>(defaultNode.Get());
}

std::vector<SerializedTransition*> SerializedStateMachine::AnyStateTransitionsRecursive() const
{
    std::vector<SerializedTransition*> result;
    // Entries that are gone stay in the result as null, so callers have to test each one. With A
    // and a gone entry here and B in a child machine, the result is A, null, B.
    for (const auto& transition : anyStateTransitions)
        result.push_back(transition.Get());
    for (const auto& child : childGraphs)
        if (auto* machine = dynamic_cast<SerializedStateMachine*>(child.Get()))
            for (SerializedTransition* transition : machine->AnyStateTransitionsRecursive())
                result.push_back(transition);
    return result;
}

SerializedState* SerializedStateMachine::FindStateByName(const std::string& uniqueName) const
{
    return AsState(FindNodeByName(uniqueName));
}

SerializedState* SerializedStateMachine::FindState(std::int32_t uniqueNameHash) const
{
    return AsState(FindNode(uniqueNameHash));
}

bool SerializedStateMachine::IsAnyStateTransition(const Graphs::SerializedTransition* transition) const
{
    return Holds(anyStateTransitions, transition);
}

bool SerializedStateMachine::IsEntryTransition(const Graphs::SerializedTransition* transition) const
{
    return Holds(entryTransitions, transition);
}

void SerializedStateMachine::CollectObjectsUsingParameters(std::vector<Parameters::AbstractParameter*>& list)
{
    for (const auto& transition : anyStateTransitions)
        if (transition)
            transition->CollectObjectsUsingParameters(list);
    for (const auto& transition : entryTransitions)
        if (transition)
            transition->CollectObjectsUsingParameters(list);
    // The controller rebinds a copy's references from this list, so a holder of references that is
    // not visited would keep using the source's parameters.
    for (const auto& node : nodes)
        if (auto* state = dynamic_cast<SerializedState*>(node.Get()))
            state->CollectObjectsUsingParameters(list);
    for (const auto& child : childGraphs)
        if (auto* machine = dynamic_cast<SerializedStateMachine*>(child.Get()))
            machine->CollectObjectsUsingParameters(list);
}

void SerializedStateMachine::CollectObjectsUsingParameter(const std::string& parameterName,
                                                          std::vector<Engine::Object*>& list)
{
    for (const auto& transition : anyStateTransitions)
        if (transition && transition->IsUsingParameter(parameterName))
            list.push_back(transition.Get());
    for (const auto& transition : entryTransitions)
        if (transition && transition->IsUsingParameter(parameterName))
            list.push_back(transition.Get());
    for (const auto& node : nodes)
        if (auto* state = dynamic_cast<SerializedState*>(node.Get())) {
            state->CollectObjectsUsingParameter(parameterName, list);
            // IsUsingParameter also looks at the state's transitions, so a state whose only use is
            // in one transition adds two entries: first that transition, then the state.
            if (state->IsUsingParameter(parameterName))
                list.push_back(state);
        }
    for (const auto& child : childGraphs)
        if (auto* machine = dynamic_cast<SerializedStateMachine*>(child.Get()))
            machine->CollectObjectsUsingParameter(parameterName, list);
}

void SerializedStateMachine::OnDestroy()
{
    // Entry and any-state transitions are destroyed here, before the base class cleans up, except
    // while a failed copy unwinds.
    if (!Graphs::CloneScope::Unwinding()) {
        for (auto it = entryTransitions.rbegin(); it != entryTransitions.rend(); ++it)
            Engine::Object::Destroy(it->Get());
        for (auto it = anyStateTransitions.rbegin(); it != anyStateTransitions.rend(); ++it)
            Engine::Object::Destroy(it->Get());
    }
    Graphs::SerializedGraph::OnDestroy();
}

} // namespace Qor::StateMachine
