#pragma once

#include "visualsm/core/graph_object.h"
#include "visualsm/core/graph_transition.h"
#include "engine/math/vector3.h"

#include <string>
#include <vector>

namespace Qor::Graphs {

class SerializedGraph;

// A node of a graph with its outgoing transitions in test order.
class SerializedNode : public AbstractGraphObject {
    RTTR_ENABLE(AbstractGraphObject)
public:
    std::string tag = "Untagged";
    Engine::Vector3 position;
    Engine::Handle<SerializedGraph> parent;
    std::vector<Engine::Handle<SerializedTransition>> transitions;

    GraphController* Controller() const override;
    // The engine's copy with `parent` set to the given graph; transitions follow later.
    virtual SerializedNode* Instantiate(AbstractGraphObject* parent, std::uint32_t hideFlags);
    // Fills `target`'s list with copies of this node's live transitions, in order.
    virtual void InstantiateTransitions(SerializedGraph* graph, SerializedGraph* targetGraph, SerializedNode* target,
                                        std::uint32_t hideFlags);
    virtual SerializedNode* GetNextNode();

    SerializedGraph* Parent() const;
    const std::string& UniqueName() const { return name(); }
    const std::string& Tag() const { return tag; }
    int NumTransitions() const { return static_cast<int>(transitions.size()); }
    // Throws std::out_of_range outside the list.
    SerializedTransition* GetTransitionAt(int index) const;
    void GetTransitions(std::vector<SerializedTransition*>& result, const std::string& slotName = {}) const;
    void GetTransitionsToNode(std::vector<SerializedTransition*>& result, const SerializedNode* destinationNode) const;
    void GetTransitionsToGraph(std::vector<SerializedTransition*>& result, const SerializedGraph* destinationGraph) const;
    bool HasTransitionToNode(const SerializedNode* node) const;
    bool CompareTag(const std::string& other) const;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace Qor::Graphs
