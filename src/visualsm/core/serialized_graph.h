#pragma once

#include "visualsm/core/graph_object.h"
#include "visualsm/core/graph_transition.h"
#include "visualsm/core/serialized_node.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <string>
#include <vector>

namespace Qor::Graphs {

// A graph: its nodes, its child graphs, and the transitions that leave a child as a whole.
class SerializedGraph : public AbstractGraphObject {
    RTTR_ENABLE(AbstractGraphObject)
public:
    std::string tag = "Untagged";
    // Editor layout; nothing at run time reads these.
    Engine::Vector3 position;
    Engine::Vector2 scrollPosition;
    Engine::Vector3 parentPosition;
    std::vector<Engine::Vector3> childGraphPositions;
    Engine::Matrix4x4 viewTransform = Engine::Matrix4x4::identity;

    std::vector<Engine::Handle<SerializedNode>> nodes;
    Engine::Handle<SerializedNode> defaultNode;
    std::vector<Engine::Handle<SerializedGraph>> childGraphs;
    std::vector<Engine::Handle<SerializedTransition>> transitions; // obsolete, kept empty
    std::vector<Engine::Handle<SerializedTransition>> graphTransitions;
    Engine::Handle<SerializedGraph> parent;
    Engine::Handle<GraphController> controller;

    GraphController* Controller() const override;
    virtual int TransitionCount() const;
    virtual SerializedNode* GetFirstValidNode();
    // A copy with copied nodes and child graphs; its transitions follow with
    // InstantiateTransitions (run on the template with the copy as target).
    virtual SerializedGraph* Instantiate(std::uint32_t hideFlags);
    virtual void InstantiateTransitions(SerializedGraph* target, std::uint32_t hideFlags);

    SerializedNode* DefaultNode() const { return defaultNode.Get(); }
    SerializedGraph* Parent() const { return parent.Get(); }
    const std::string& UniqueName() const { return name(); }
    const std::string& Tag() const { return tag; }
    SerializedGraph* Root() const;

    std::vector<SerializedNode*> Nodes() const;
    int NodeCount() const { return static_cast<int>(nodes.size()); }
    // Throws std::out_of_range outside the list.
    SerializedNode* GetNode(int index) const;
    std::vector<SerializedNode*> NodesRecursive() const;
    std::vector<SerializedGraph*> Graphs() const;
    int GraphCount() const { return static_cast<int>(childGraphs.size()); }
    // Throws std::out_of_range outside the list.
    SerializedGraph* GetGraph(int index) const;
    // The children, then each child's list in turn; not the graph itself.
    std::vector<SerializedGraph*> GraphsRecursive() const;

    SerializedNode* FindNodeByName(const std::string& uniqueName) const;
    SerializedNode* FindNode(const std::string& guid) const;
    SerializedNode* FindNode(std::int32_t guidHash) const;
    SerializedGraph* FindGraph(const std::string& guid);
    SerializedGraph* FindParent(const SerializedGraph* graph);
    void GetGraphTransitions(std::vector<SerializedTransition*>& result, const SerializedGraph* sourceGraph) const;
    void GetOrderedNodesBreadthFirst(std::vector<SerializedNode*>& result, SerializedNode* startNode) const;
    void SetController(Engine::Object* controller);

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace Qor::Graphs
