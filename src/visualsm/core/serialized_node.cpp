/*
 * Keeps a node's outgoing transitions and answers queries over them in list order, the order in
 * which GetNextNode hands them over for validation. Copying takes two steps: Instantiate copies
 * the node and sets its graph, then InstantiateTransitions, called on the template node, fills the
 * copy's list. A node owns its transitions and destroys them with itself.
 */
#include "visualsm/core/serialized_node.h"

#include "visualsm/core/clone_scope.h"
#include "visualsm/core/graph_controller.h"
#include "visualsm/core/graph_utilities.h"
#include "visualsm/core/serialized_graph.h"
#include "engine/core/log.h"
#include "engine/text/culture.h"

#include <stdexcept>

namespace Qor::Graphs {

GraphController* SerializedNode::Controller() const
{
    SerializedGraph* graph = parent.Get();
    // The root is asked, not the direct parent, so a controller set on the root alone is enough
    // for nodes at any depth.
    return graph ? graph->Root()->Controller() : nullptr;
}

SerializedGraph* SerializedNode::Parent() const
{
    return parent.Get();
}

SerializedNode* SerializedNode::Instantiate(AbstractGraphObject* newParent, std::uint32_t hideFlags)
{
    SerializedNode* clone = CloneGraphObject(this, hideFlags);
    // A parent that is not a graph leaves the copy without one, and its Controller then returns
    // null.
    clone->parent = dynamic_cast<SerializedGraph*>(newParent);
    return clone;
}

void SerializedNode::InstantiateTransitions(SerializedGraph* graph, SerializedGraph* targetGraph, SerializedNode* target,
                                            std::uint32_t hideFlags)
{
    if (!target)
        return;
    // Emptied first, so entries the copy already held do not stay beside the new ones. Null
    // transitions are skipped, so later ones move up: A, null, B becomes copies of A and B at 0
    // and 1.
    target->transitions.clear();
    const std::size_t count = transitions.size();
    for (std::size_t i = 0; i < count; ++i)
        if (SerializedTransition* transition = transitions[i].Get())
            target->transitions.emplace_back(transition->Instantiate(graph, targetGraph, hideFlags));
}

SerializedNode* SerializedNode::GetNextNode()
{
    std::vector<SerializedTransition*> list;
    GetTransitions(list);
    return GraphUtilities::ValidateTransitions(list);
}

SerializedTransition* SerializedNode::GetTransitionAt(int index) const
{
    if (index < 0 || index >= NumTransitions())
        throw std::out_of_range("SerializedNode::GetTransitionAt: index " + std::to_string(index));
    return transitions[static_cast<std::size_t>(index)].Get();
}

// Appends live transitions to `result` without clearing it; an empty slot name selects them all.
void SerializedNode::GetTransitions(std::vector<SerializedTransition*>& result, const std::string& slotName) const
{
    for (const auto& handle : transitions) {
        SerializedTransition* transition = handle.Get();
        if (!transition)
            continue;
        if (slotName.empty() || transition->fromSlot == slotName)
            result.push_back(transition);
    }
}

void SerializedNode::GetTransitionsToNode(std::vector<SerializedTransition*>& result,
                                          const SerializedNode* destinationNode) const
{
    for (const auto& handle : transitions) {
        SerializedTransition* transition = handle.Get();
        // Only this query logs a null entry; the others pass over it silently.
        if (!transition) {
            const GraphController* owner = Controller();
            Engine::Log::Error("Transition is null" + UniqueName() + " " + (owner ? owner->Name() : std::string()), this);
            continue;
        }
        if (transition->destination.Get() == destinationNode)
            result.push_back(transition);
    }
}

void SerializedNode::GetTransitionsToGraph(std::vector<SerializedTransition*>& result,
                                           const SerializedGraph* destinationGraph) const
{
    for (const auto& handle : transitions)
        if (SerializedTransition* transition = handle.Get(); transition && transition->destinationGraph.Get() == destinationGraph)
            result.push_back(transition);
}

// A null argument matches a live transition that has no destination node.
bool SerializedNode::HasTransitionToNode(const SerializedNode* node) const
{
    for (const auto& handle : transitions)
        if (SerializedTransition* transition = handle.Get(); transition && transition->destination.Get() == node)
            return true;
    return false;
}

bool SerializedNode::CompareTag(const std::string& other) const
{
    // Compared by the current culture's rules, so the result can depend on the culture in use.
    return Engine::Culture::Current().Compare(other, tag) == 0;
}

void SerializedNode::OnEnable()
{
    AbstractGraphObject::OnEnable();
    if (tag.empty())
        tag = "Untagged";
}

void SerializedNode::OnDestroy()
{
    // Until InstantiateTransitions has refilled it, a copy's list may still name the template's
    // transitions, so an aborted clone must not destroy through it.
    if (CloneScope::Unwinding())
        return;
    for (auto it = transitions.rbegin(); it != transitions.rend(); ++it)
        Engine::Object::Destroy(it->Get());
}

} // namespace Qor::Graphs
