/*
 * Finds a route between two nodes of a serialized graph. GetPath has CreateGraph wrap the nodes as
 * search nodes and link them by their transitions, looks up both ends in the resulting dictionary,
 * runs the search and translates the steps back to graph nodes. The search nodes live only as long
 * as the vector of owners the caller passes in.
 */
#include "visualsm/core/astar_graph.h"

#include "visualsm/core/astar.h"
#include "visualsm/core/serialized_graph.h"
#include "engine/core/log.h"

#include <algorithm>
#include <limits>

namespace Qor::Graphs {

void AstarNode::AddNeighbor(AstarNode* neighbor, SerializedTransition* transition)
{
    // Parallel transitions to one neighbour are all kept, in order, while the neighbour itself is
    // listed once; GetTransitionToNeighbor returns the first of them.
    neighborTransition_[neighbor].push_back(transition);
    if (std::find(neighbors_.begin(), neighbors_.end(), neighbor) == neighbors_.end())
        neighbors_.push_back(neighbor);
}

SerializedTransition* AstarNode::GetTransitionToNeighbor(AstarNode* neighbor) const
{
    const auto it = neighborTransition_.find(neighbor);
    return it == neighborTransition_.end() || it->second.empty() ? nullptr : it->second.front();
}

std::vector<AstarNode*> AstarUtility::CreateGraph(const SerializedGraph& graph,
                                                  std::map<SerializedNode*, AstarNode*>& nodesDictionary,
                                                  std::vector<std::unique_ptr<AstarNode>>& nodes,
                                                  const std::function<bool(SerializedNode*)>& nodeValidator,
                                                  const std::function<bool(SerializedTransition*)>& transitionValidator)
{
    std::vector<AstarNode*> result;
    nodesDictionary.clear();
    for (SerializedNode* node : graph.NodesRecursive()) {
        if (!node || (nodeValidator && !nodeValidator(node)))
            continue;
        // Held by pointer, so the raw addresses stay valid when the vector grows. All nodes are
        // made before any is linked, since a transition may lead to a node later in the list.
        nodes.push_back(std::make_unique<AstarNode>(node));
        result.push_back(nodes.back().get());
        nodesDictionary[node] = nodes.back().get();
    }
    for (AstarNode* searchNode : result) {
        std::vector<SerializedTransition*> transitions;
        searchNode->Node()->GetTransitions(transitions);
        for (SerializedTransition* transition : transitions) {
            if (transitionValidator && !transitionValidator(transition))
                continue;
            // Asked once per transition and kept, because deciding the next node has effects.
            SerializedNode* next = transition->GetNextNode();
            if (!next)
                continue;
            if (auto it = nodesDictionary.find(next); it != nodesDictionary.end())
                searchNode->AddNeighbor(it->second, transition);
            else
                Engine::Log::Error("target node was not found in the list of valid nodes, broken transition: " +
                                   transition->UniqueName());
        }
    }
    return result;
}

double GraphControllerExtension::Distance(AstarNode* a, AstarNode* b)
{
    // The search asks only about neighbours, so each step costs 1. With the constant estimate, a
    // direct step has priority 1 + 1 = 2 and a detour of two steps 2 + 1 = 3, so the shorter path
    // is taken first.
    return a->GetTransitionToNeighbor(b) ? 1.0 : static_cast<double>(std::numeric_limits<float>::max());
}

void GraphControllerExtension::GetPath(const SerializedGraph& graph, std::vector<SerializedNode*>& list,
                                       SerializedNode* from, SerializedNode* to)
{
    std::map<SerializedNode*, AstarNode*> dictionary;
    std::vector<std::unique_ptr<AstarNode>> owned;
    AstarUtility::CreateGraph(graph, dictionary, owned, nullptr, nullptr);
    const auto start = dictionary.find(from);
    if (start == dictionary.end()) {
        Engine::Log::Error("Start node not found");
        return;
    }
    const auto end = dictionary.find(to);
    if (end == dictionary.end()) {
        Engine::Log::Error("End node not found");
        return;
    }
    const auto path = Astar::FindPath<AstarNode*>(start->second, end->second, &Distance, &Estimate);
    if (path)
        for (AstarNode* step : path->Steps())
            list.push_back(step->Node());
    // Steps come end first: with X already in the list, a path from A to B makes it X, B, A, and
    // reversing gives A, B, X.
    std::reverse(list.begin(), list.end());
}

} // namespace Qor::Graphs
