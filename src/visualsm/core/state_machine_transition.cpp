/*
 * Tests a transition's conditions in list order, passes state events on to them and finds the node
 * the transition leads to. A transition with a source but no destination is an exit, and its
 * target is looked for one graph further up: first among the parent's transitions that leave the
 * graph, then at the parent's first valid node. Hooks of conditions are called through CallHook
 * together with the owner's name and the hook's name. Conditions belong to their transition, so
 * they are cloned and destroyed along with it.
 */
#include "visualsm/core/state_machine_transition.h"

#include "visualsm/core/graph_controller.h"
#include "visualsm/core/graph_utilities.h"
#include "visualsm/core/hook_call.h"
#include "visualsm/core/next_node_resolution.h"
#include "visualsm/core/serialized_state_machine.h"

#include <algorithm>

namespace Qor::StateMachine {

template <class F>
void SerializedTransition::ForEnabledConditions(const char* hook, F&& call)
{
    // A hook may change the list while it is being walked. The count taken here leaves out
    // conditions added meanwhile, and the second test in the loop stops early if the list has
    // shrunk: with three conditions and one removed by the first hook, the walk ends after index
    // 1.
    const std::size_t count = conditions.size();
    for (std::size_t i = 0; i < count && i < conditions.size(); ++i) {
        Conditions::SerializedCondition* condition = conditions[i].Get();
        if (condition && condition->enabled)
            CallHook(*condition, [this] { return OwnerName(); }, hook, [&] { call(*condition); });
    }
}

// The nearest owner gives the name: the source node, else the source graph, else the transition
// itself.
std::string SerializedTransition::OwnerName() const
{
    if (Graphs::SerializedNode* node = source.Get())
        return node->UniqueName();
    if (Graphs::SerializedGraph* graph = sourceGraph.Get())
        return graph->UniqueName();
    return name();
}

bool SerializedTransition::Validate()
{
    // All enabled conditions must hold. Empty slots and disabled conditions are passed over, so a
    // transition without enabled conditions is always valid, and the first that fails ends the
    // test without asking the rest.
    const std::size_t count = conditions.size();
    for (std::size_t i = 0; i < count && i < conditions.size(); ++i) {
        Conditions::SerializedCondition* condition = conditions[i].Get();
        if (!condition || !condition->enabled)
            continue;
        // This stays false until the condition has answered, so a call that ends without an answer
        // counts as not holding.
        bool holds = false;
        CallHook(*condition, [this] { return OwnerName(); }, "Validate", [&] { holds = condition->Validate(); });
        if (!holds)
            return false;
    }
    return true;
}

void SerializedTransition::OnTransitioned()
{
    const std::size_t count = conditions.size();
    // Unlike the state hooks below, this one has no enabled test: disabled conditions are told as
    // well, which is why ForEnabledConditions is not used.
    for (std::size_t i = 0; i < count && i < conditions.size(); ++i)
        if (Conditions::SerializedCondition* condition = conditions[i].Get())
            CallHook(*condition, [this] { return OwnerName(); }, "OnTransitioned", [&] { condition->OnTransitioned(); });
}

void SerializedTransition::OnStateEntered()
{
    ForEnabledConditions("OnStateEntered", [](Conditions::SerializedCondition& c) { c.OnStateEntered(); });
}

void SerializedTransition::OnStateUpdated()
{
    ForEnabledConditions("OnStateUpdated", [](Conditions::SerializedCondition& c) { c.OnStateUpdated(); });
}

void SerializedTransition::OnStateExit()
{
    ForEnabledConditions("OnStateExit", [](Conditions::SerializedCondition& c) { c.OnStateExit(); });
}

Graphs::SerializedNode* SerializedTransition::GetNextNode()
{
    // This lives until the method returns and so spans the searches made below. Allowed() is asked
    // again after them, and a node already found is given up if the answer has become no.
    Graphs::NextNodeResolution resolution(*this);
    if (!resolution.Allowed())
        return nullptr;
    if (!IsExit()) {
        Graphs::SerializedNode* next = Graphs::SerializedTransition::GetNextNode();
        return resolution.Allowed() ? next : nullptr;
    }

    const ExitRoute route = Exit();
    Graphs::SerializedGraph* parentGraph = route.parent;
    // An exit from a graph that has no parent leads nowhere further up, so the base class decides.
    if (!parentGraph)
        return Graphs::SerializedTransition::GetNextNode();

    std::vector<Graphs::SerializedTransition*> leaving;
    // Passing the graph being left asks the parent for the transitions that lead away from it.
    // Only when none of them gives a node does the parent's first valid node serve as the target.
    parentGraph->GetGraphTransitions(leaving, route.left);
    Graphs::SerializedNode* next = Graphs::GraphUtilities::ValidateTransitions(leaving);
    if (!next && resolution.Allowed())
        next = parentGraph->GetFirstValidNode();
    return resolution.Allowed() ? next : nullptr;
}

Graphs::SerializedTransition* SerializedTransition::Instantiate(Graphs::SerializedGraph* fromGraph,
                                                                Graphs::SerializedGraph* clonedGraph,
                                                                std::uint32_t hideFlags)
{
    auto* clone = static_cast<SerializedTransition*>(Graphs::SerializedTransition::Instantiate(fromGraph, clonedGraph, hideFlags));
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        Conditions::SerializedCondition* condition = conditions[i].Get();
        if (!condition) {
            // An empty slot ends the cloning with an error that names the list and the index,
            // rather than giving a copy with fewer conditions, which would be easier to pass.
            const Graphs::GraphController* owner = Controller();
            throw Graphs::CloneError(owner ? owner->Name() : name(), name() + ".conditions", i);
        }
        // The clone's list must already be as long as this one, since entries are replaced by
        // index. Each gets its own copy with the clone as owner.
        clone->conditions[i] = condition->Instantiate(clone, hideFlags);
    }
    return clone;
}

std::vector<rttr::type> SerializedTransition::ConditionTypes() const
{
    return {rttr::type::get<Conditions::SerializedCondition>()};
}

Conditions::SerializedCondition* SerializedTransition::GetConditionAt(int index) const
{
    // An index out of range and an empty slot both give null.
    return index >= 0 && index < NumConditions() ? conditions[static_cast<std::size_t>(index)].Get() : nullptr;
}

SerializedTransition::ExitRoute SerializedTransition::Exit() const
{
    ExitRoute route;
    if (Graphs::SerializedNode* state = source.Get()) {
        route.left = state->Parent();
        // For a state in machine M inside P, left is M and parent is P. For a state directly in
        // the root R both are R, so the exit leads back into the root itself.
        if (route.left)
            route.parent = route.left->Parent() ? route.left->Parent() : route.left;
    } else if ((route.left = sourceGraph.Get())) {
        // When a whole graph is the source there is no such fallback: a root graph leaves parent
        // null, and GetNextNode then turns to the base class.
        route.parent = route.left->Parent();
    }
    return route;
}

bool SerializedTransition::IsExit() const
{
    // The source is required so that a transition with neither end set is not taken for an exit.
    return !destinationGraph && !destination && (source || sourceGraph);
}

namespace {
bool Holds(const std::vector<Engine::Handle<SerializedTransition>>& list, const SerializedTransition* transition)
{
    return std::any_of(list.begin(), list.end(), [transition](const auto& entry) { return entry.Get() == transition; });
}
} // namespace

bool SerializedTransition::IsEntryTransition() const
{
    auto* machine = dynamic_cast<SerializedStateMachine*>(sourceGraph.Get());
    // Having a machine as source is not enough, as any-state transitions have one too; only
    // membership in the machine's entry list decides.
    return machine && Holds(machine->entryTransitions, this);
}

bool SerializedTransition::IsAnyStateTransition() const
{
    auto* machine = dynamic_cast<SerializedStateMachine*>(sourceGraph.Get());
    return machine && Holds(machine->anyStateTransitions, this);
}

void SerializedTransition::CollectObjectsUsingParameters(std::vector<Parameters::AbstractParameter*>& list)
{
    for (const auto& condition : conditions)
        if (condition)
            condition->CollectObjectsUsingParameters(list);
}

bool SerializedTransition::IsUsingParameter(const std::string& parameterName)
{
    for (const auto& condition : conditions)
        if (condition && condition->IsUsingParameter(parameterName))
            return true;
    return false;
}

void SerializedTransition::OnDestroy()
{
    Graphs::SerializedTransition::OnDestroy();
    // While a failed clone is being unwound the conditions are left alone, because Instantiate may
    // have stopped before replacing all entries with copies of their own.
    if (Graphs::CloneScope::Unwinding())
        return;
    for (auto it = conditions.rbegin(); it != conditions.rend(); ++it)
        Engine::Object::Destroy(it->Get());
}

} // namespace Qor::StateMachine
