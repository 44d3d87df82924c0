#pragma once

#include "visualsm/core/graph_object.h"

#include <cstdint>
#include <string>

namespace Qor::Graphs {

class SerializedGraph;
class SerializedNode;

// A transition between nodes and graphs. Where it is stored decides its kind: in a node's
// list it leaves that node, in a graph's graph transitions it leaves a child graph.
class SerializedTransition : public AbstractGraphObject {
    RTTR_ENABLE(AbstractGraphObject)
public:
    Engine::Handle<SerializedNode> source;
    Engine::Handle<SerializedNode> destination;
    Engine::Handle<SerializedGraph> sourceGraph;
    Engine::Handle<SerializedGraph> destinationGraph;
    std::string fromSlot;
    std::string toSlot;
    std::int32_t uniqueNameHash = 0; // authoring data
    bool solo = false;               // authoring data
    bool mute = false;
    std::string tag = "Untagged";

    GraphController* Controller() const override;
    virtual void OnTransitioned() {}
    // The destination graph's first valid node when it has one, else the destination.
    virtual SerializedNode* GetNextNode();
    virtual bool Validate() { return true; }
    // A copy for the copied graph `clonedGraph`, with its node and graph links moved to the
    // copy's objects by their places in the template's tree.
    virtual SerializedTransition* Instantiate(SerializedGraph* sourceGraph, SerializedGraph* clonedGraph,
                                              std::uint32_t hideFlags);

    const std::string& UniqueName() const { return name(); }
    bool CompareTag(const std::string& other) const;

protected:
    void OnEnable() override;
};

} // namespace Qor::Graphs
