/*
 * Holds a tree of graphs, searches it, and copies it in two passes. Instantiate copies nodes and
 * child graphs and keeps each at its template index. InstantiateTransitions then runs on the
 * template with the copy as target, and pairs nodes and graphs of the two trees by those indices.
 * The recursive lists have a fixed order: lookups return the first match in it, and Instantiate
 * relies on it to carry the default node over.
 */
#include "visualsm/core/serialized_graph.h"

#include "visualsm/core/clone_scope.h"
#include "visualsm/core/graph_controller.h"
#include "foundation/utilities/qor_tools.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace Qor::Graphs {

namespace {
template <class T>
int IndexOf(const std::vector<T*>& list, const T* item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    // A null item gives -1 even if the list has null entries, so a missing default node is never
    // matched to an empty slot.
    return item && it != list.end() ? static_cast<int>(it - list.begin()) : -1;
}

// Clone errors name the controller, or the graph itself when it has none.
std::string OwnerName(const SerializedGraph& graph)
{
    const GraphController* owner = graph.Controller();
    return owner ? owner->Name() : graph.name();
}
} // namespace

GraphController* SerializedGraph::Controller() const
{
    return controller.Get();
}

// Counts list slots, so an empty slot in a node's list counts too. The graphTransitions lists are
// not included.
int SerializedGraph::TransitionCount() const
{
    int count = 0;
    for (const auto& node : nodes)
        if (node)
            count += node->NumTransitions();
    for (const auto& child : childGraphs)
        if (child)
            count += child->TransitionCount();
    return count;
}

SerializedNode* SerializedGraph::GetFirstValidNode()
{
    return defaultNode.Get();
}

// A graph without a parent is its own root. The chain of parents must not form a cycle, or the
// loop would not end.
SerializedGraph* SerializedGraph::Root() const
{
    const SerializedGraph* graph = this;
    while (SerializedGraph* up = graph->parent.Get())
        graph = up;
    return const_cast<SerializedGraph*>(graph);
}

// Null entries are kept so that positions match `nodes`; callers have to test each pointer.
std::vector<SerializedNode*> SerializedGraph::Nodes() const
{
    std::vector<SerializedNode*> result;
    for (const auto& node : nodes)
        result.push_back(node.Get());
    return result;
}

SerializedNode* SerializedGraph::GetNode(int index) const
{
    if (index < 0 || index >= NodeCount())
        throw std::out_of_range("SerializedGraph::GetNode: index " + std::to_string(index));
    return nodes[static_cast<std::size_t>(index)].Get();
}

// Own nodes come first, then each child's whole subtree in turn. With own nodes A and B, a child X
// holding C, a graph under X holding E, and a second child Y holding D, the result is A, B, C, E,
// D.
std::vector<SerializedNode*> SerializedGraph::NodesRecursive() const
{
    std::vector<SerializedNode*> result = Nodes();
    for (const auto& child : childGraphs)
        if (child)
            for (SerializedNode* node : child->NodesRecursive())
                result.push_back(node);
    return result;
}

std::vector<SerializedGraph*> SerializedGraph::Graphs() const
{
    std::vector<SerializedGraph*> result;
    for (const auto& child : childGraphs)
        result.push_back(child.Get());
    return result;
}

SerializedGraph* SerializedGraph::GetGraph(int index) const
{
    if (index < 0 || index >= GraphCount())
        throw std::out_of_range("SerializedGraph::GetGraph: index " + std::to_string(index));
    return childGraphs[static_cast<std::size_t>(index)].Get();
}

// Direct children all come before deeper graphs: with children X and Y, and Z under X, the list is
// X, Y, Z.
std::vector<SerializedGraph*> SerializedGraph::GraphsRecursive() const
{
    std::vector<SerializedGraph*> result = Graphs();
    for (const auto& child : childGraphs)
        if (child)
            for (SerializedGraph* graph : child->GraphsRecursive())
                result.push_back(graph);
    return result;
}

SerializedNode* SerializedGraph::FindNodeByName(const std::string& uniqueName) const
{
    for (SerializedNode* node : NodesRecursive())
        if (node && node->UniqueName() == uniqueName)
            return node;
    return nullptr;
}

SerializedNode* SerializedGraph::FindNode(const std::string& guidText) const
{
    for (SerializedNode* node : NodesRecursive())
        if (node && node->Guid() == guidText)
            return node;
    return nullptr;
}

// Nodes that share a hash cannot be told apart here; the first in recursive order wins.
SerializedNode* SerializedGraph::FindNode(std::int32_t hash) const
{
    for (SerializedNode* node : NodesRecursive())
        if (node && node->GuidHash() == hash)
            return node;
    return nullptr;
}

SerializedGraph* SerializedGraph::FindGraph(const std::string& guidText)
{
    if (Guid() == guidText)
        return this;
    for (SerializedGraph* graph : GraphsRecursive())
        if (graph && graph->Guid() == guidText)
            return graph;
    return nullptr;
}

// Looks through the child lists and ignores the parent handle, so it finds only a parent inside
// this tree, this graph included.
SerializedGraph* SerializedGraph::FindParent(const SerializedGraph* graph)
{
    const auto holds = [graph](const SerializedGraph* candidate) {
        for (const auto& child : candidate->childGraphs)
            if (child.Get() == graph)
                return true;
        return false;
    };
    if (holds(this))
        return this;
    for (SerializedGraph* candidate : GraphsRecursive())
        if (candidate && holds(candidate))
            return candidate;
    return nullptr;
}

// Appends to `result` without clearing it. A null `fromGraph` selects the transitions that have no
// source graph.
void SerializedGraph::GetGraphTransitions(std::vector<SerializedTransition*>& result,
                                          const SerializedGraph* fromGraph) const
{
    for (const auto& handle : graphTransitions)
        if (SerializedTransition* transition = handle.Get(); transition && transition->sourceGraph.Get() == fromGraph)
            result.push_back(transition);
}

void SerializedGraph::GetOrderedNodesBreadthFirst(std::vector<SerializedNode*>& result, SerializedNode* startNode) const
{
    std::deque<SerializedNode*> work{startNode};
    std::vector<SerializedNode*> visited{startNode};
    while (!work.empty()) {
        SerializedNode* node = work.front();
        work.pop_front();
        // A null start node ends up as a single null entry in the result.
        result.push_back(node);
        if (!node)
            continue;
        std::vector<SerializedTransition*> outgoing;
        node->GetTransitions(outgoing);
        for (SerializedTransition* transition : outgoing) {
            SerializedNode* next = transition->destination.Get();
            // Nodes are marked when queued, not when taken out, so two paths to one node cannot
            // queue it twice. If A leads to B and C, and both lead to D, the order is A, B, C, D.
            // Transitions without a destination node are not followed.
            if (next && std::find(visited.begin(), visited.end(), next) == visited.end()) {
                work.push_back(next);
                visited.push_back(next);
            }
        }
    }
}

// An object that is not a controller clears the handle. The value is written to the whole subtree
// because Controller reads each graph's own handle and does not ask the parent.
void SerializedGraph::SetController(Engine::Object* newController)
{
    controller = dynamic_cast<GraphController*>(newController);
    for (SerializedGraph* graph : GraphsRecursive())
        if (graph)
            graph->controller = controller;
}

SerializedGraph* SerializedGraph::Instantiate(std::uint32_t hideFlags)
{
    SerializedGraph* clone = CloneGraphObject(this, hideFlags);
    clone->viewTransform = viewTransform;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SerializedNode* node = nodes[i].Get();
        if (!node)
            throw CloneError(OwnerName(*this), UniqueName() + ".nodes", i);
        // Writing by index relies on the clone's list having the same length as the template's.
        clone->nodes[i] = node->Instantiate(clone, hideFlags);
    }
    for (std::size_t i = 0; i < childGraphs.size(); ++i) {
        SerializedGraph* child = childGraphs[i].Get();
        if (!child)
            throw CloneError(OwnerName(*this), UniqueName() + ".childGraphs", i);
        SerializedGraph* childClone = child->Instantiate(hideFlags);
        // The child's own Instantiate does not set a parent, so the link to the new tree is made
        // here.
        childClone->parent = clone;
        clone->childGraphs[i] = childClone;
    }
    // The clone's default handle still names a template node here, so it is swapped for the node
    // at the same place in the clone. With template nodes A, B, C and default C, the index is 2
    // and the clone's third node becomes the default. Both loops above must be done first, as the
    // lists cover child graphs too. A default outside this subtree becomes null.
    const std::vector<SerializedNode*> templateNodes = NodesRecursive();
    const std::vector<SerializedNode*> clonedNodes = clone->NodesRecursive();
    const int index = IndexOf(templateNodes, clone->defaultNode.Get());
    clone->defaultNode = index >= 0 && index < static_cast<int>(clonedNodes.size())
                             ? clonedNodes[static_cast<std::size_t>(index)]
                             : nullptr;
    return clone;
}

void SerializedGraph::InstantiateTransitions(SerializedGraph* target, std::uint32_t hideFlags)
{
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Without a counterpart null is passed on, and SerializedNode's implementation then copies
        // nothing for that node.
        SerializedNode* counterpart = target && i < target->nodes.size() ? target->nodes[i].Get() : nullptr;
        if (SerializedNode* node = nodes[i].Get())
            node->InstantiateTransitions(this, target, counterpart, hideFlags);
    }
    for (std::size_t i = 0; i < graphTransitions.size(); ++i) {
        SerializedTransition* transition = graphTransitions[i].Get();
        // A null graph transition stops the copy with an error, whereas a null node in the loop
        // above is skipped.
        if (!transition)
            throw CloneError(OwnerName(*this), UniqueName() + ".graphTransitions", i);
        SerializedTransition* clone = transition->Instantiate(this, target, hideFlags);
        if (target && i < target->graphTransitions.size())
            target->graphTransitions[i] = clone;
    }
    // GetGraph throws if the target has fewer child graphs than the template, so both trees must
    // have the same shape.
    for (std::size_t i = 0; i < childGraphs.size(); ++i)
        if (SerializedGraph* child = childGraphs[i].Get())
            child->InstantiateTransitions(target ? target->GetGraph(static_cast<int>(i)) : nullptr, hideFlags);
}

void SerializedGraph::OnEnable()
{
    AbstractGraphObject::OnEnable();
}

void SerializedGraph::OnDestroy()
{
    // A half-made copy may still hold handles to the template's objects, as defaultNode does until
    // Instantiate replaces it, so nothing is destroyed through them while a clone unwinds.
    if (CloneScope::Unwinding())
        return;
    // Nodes go first, and each destroys its own transitions in its OnDestroy; only the graph's own
    // transitions are left for the next loop.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        General::QORTools::DestroyImmediate(it->Get(), true);
    for (auto it = graphTransitions.rbegin(); it != graphTransitions.rend(); ++it)
        Engine::Object::Destroy(it->Get());
    for (auto it = childGraphs.rbegin(); it != childGraphs.rend(); ++it)
        General::QORTools::DestroyImmediate(it->Get(), true);
}

} // namespace Qor::Graphs
