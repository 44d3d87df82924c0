#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Qor::Graphs {

class SerializedGraph;
class SerializedNode;
class SerializedTransition;

// A graph node as a search node: its neighbours in the order first reached, and the
// transitions that lead to each.
class AstarNode {
public:
    explicit AstarNode(SerializedNode* node) : node_(node) {}

    SerializedNode* Node() const { return node_; }
    std::vector<AstarNode*> Neighbors() const { return neighbors_; }
    void AddNeighbor(AstarNode* neighbor, SerializedTransition* transition);
    SerializedTransition* GetTransitionToNeighbor(AstarNode* neighbor) const;

private:
    std::vector<AstarNode*> neighbors_;
    SerializedNode* node_;
    std::map<AstarNode*, std::vector<SerializedTransition*>> neighborTransition_;
};

class AstarUtility {
public:
    AstarUtility() = delete;

    // The search nodes of the graph's nodes that pass `nodeValidator`, linked by the next
    // nodes of the transitions that pass `transitionValidator`. A next node is decided as
    // in a transition decision, with the same effects (entry transitions are evaluated and
    // notified). The nodes are owned by `nodes`.
    static std::vector<AstarNode*> CreateGraph(const SerializedGraph& graph,
                                               std::map<SerializedNode*, AstarNode*>& nodesDictionary,
                                               std::vector<std::unique_ptr<AstarNode>>& nodes,
                                               const std::function<bool(SerializedNode*)>& nodeValidator,
                                               const std::function<bool(SerializedTransition*)>& transitionValidator);
};

class GraphControllerExtension {
public:
    GraphControllerExtension() = delete;

    // Appends the fewest-transition path from `from` to `to` (end first), then reverses the
    // whole list: an empty list then holds the path from `from` to `to`. Also reversed when
    // no path is found.
    static void GetPath(const SerializedGraph& graph, std::vector<SerializedNode*>& list, SerializedNode* from,
                        SerializedNode* to);
    static double Distance(AstarNode* a, AstarNode* b);
    static double Estimate(AstarNode*) { return 1.0; }
};

} // namespace Qor::Graphs
