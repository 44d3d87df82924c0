/*
 * Copies transitions between graph trees and answers where a transition leads. Links are carried
 * over by position: the place of a linked object in the template's tree picks the object at the
 * same place in the copy's tree. Both trees must therefore have the same shape and order when
 * Instantiate runs.
 */
#include "visualsm/core/graph_transition.h"

#include "visualsm/core/serialized_graph.h"
#include "visualsm/core/serialized_node.h"
#include "engine/text/culture.h"

#include <algorithm>

namespace Qor::Graphs {

namespace {
template <class T>
int IndexOf(const std::vector<T*>& list, const T* item)
{
    // An unset link and a link outside the list both give -1, which At turns into null.
    if (!item)
        return -1;
    const auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <class T>
T* At(const std::vector<T*>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

// The graphs a transition's graph links are found among: the root first (so a link to the
// root survives the copy whatever graph holds the transition), its tree, then the graph
// that holds the transition.
std::vector<SerializedGraph*> LinkGraphs(SerializedGraph* graph)
{
    std::vector<SerializedGraph*> graphs;
    if (!graph)
        return graphs;
    SerializedGraph* root = graph->Root();
    graphs.push_back(root);
    for (SerializedGraph* child : root->GraphsRecursive())
        graphs.push_back(child);
    // Usually a repeat of a graph already listed. The search takes the first match, so the repeat
    // changes no index before it.
    graphs.push_back(graph);
    return graphs;
}
} // namespace

GraphController* SerializedTransition::Controller() const
{
    // The source node is asked first; the source graph serves transitions that leave a graph.
    if (SerializedNode* node = source.Get())
        return node->Controller();
    if (SerializedGraph* graph = sourceGraph.Get())
        return graph->Controller();
    return nullptr;
}

SerializedNode* SerializedTransition::GetNextNode()
{
    if (SerializedGraph* graph = destinationGraph.Get())
        return graph->GetFirstValidNode();
    return destination.Get();
}

SerializedTransition* SerializedTransition::Instantiate(SerializedGraph* fromGraph, SerializedGraph* clonedGraph,
                                                        std::uint32_t hideFlags)
{
    std::vector<SerializedNode*> nodes;
    std::vector<SerializedNode*> clonedNodes;
    // Nodes are collected from the root and not from the holding graph, so a link into another
    // branch is found too.
    if (fromGraph)
        nodes = fromGraph->Root()->NodesRecursive();
    if (clonedGraph)
        clonedNodes = clonedGraph->Root()->NodesRecursive();
    const std::vector<SerializedGraph*> graphs = LinkGraphs(fromGraph);
    const std::vector<SerializedGraph*> clonedGraphs = LinkGraphs(clonedGraph);

    SerializedTransition* clone = CloneGraphObject(this, hideFlags);
    clone->source = At(clonedNodes, IndexOf(nodes, source.Get()));
    // If the destination is at index 3 of the template's nodes, the clone gets index 3 of the
    // copied nodes.
    clone->destination = At(clonedNodes, IndexOf(nodes, destination.Get()));
    clone->destinationGraph = At(clonedGraphs, IndexOf(graphs, destinationGraph.Get()));
    clone->sourceGraph = At(clonedGraphs, IndexOf(graphs, sourceGraph.Get()));
    return clone;
}

bool SerializedTransition::CompareTag(const std::string& other) const
{
    return Engine::Culture::Current().Compare(other, tag) == 0;
}

void SerializedTransition::OnEnable()
{
    AbstractGraphObject::OnEnable();
    if (fromSlot.empty())
        fromSlot = "Out";
    if (toSlot.empty())
        toSlot = "In";
}

} // namespace Qor::Graphs
