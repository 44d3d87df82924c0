/*
 * Manages the root graph a controller owns: copying the tree, swapping the root in the editor,
 * searching its nodes and destroying it with the controller. The root's link back to its
 * controller is kept in step with each change.
 */
#include "visualsm/core/graph_controller.h"

#include "visualsm/core/clone_scope.h"
#include "visualsm/core/graph_object.h"
#include "visualsm/core/serialized_graph.h"
#include "engine/core/application.h"
#include "foundation/singletons/exceptions.h"
#include "foundation/utilities/qor_tools.h"

namespace Qor::Graphs {

GraphController* GraphController::Instantiate(std::uint32_t hideFlags)
{
    GraphController* clone = CloneGraphObject(this, hideFlags);
    SerializedGraph* root = rootGraph.Get();
    if (!root) {
        clone->rootGraph = nullptr;
        return clone;
    }
    SerializedGraph* clonedRoot = root->Instantiate(hideFlags);
    clone->rootGraph = clonedRoot;
    clonedRoot->SetController(clone);
    // Comes after the graphs are copied, because a transition's links are resolved by position in
    // the copied tree.
    root->InstantiateTransitions(clonedRoot, hideFlags);
    return clone;
}

SerializedGraph* GraphController::Graph() const
{
    return rootGraph.Get();
}

void GraphController::SetGraph(Engine::Object* graph)
{
    if (!Engine::Application::isEditor() || Engine::Application::isPlaying())
        throw EditorOnlyException("The root graph should only modified in edit mode.");
    // The old root is released before the new one is linked. In the reverse order, setting the
    // same graph again would leave it without a controller.
    if (SerializedGraph* old = rootGraph.Get())
        old->SetController(nullptr);
    rootGraph = dynamic_cast<SerializedGraph*>(graph);
    if (SerializedGraph* root = rootGraph.Get())
        root->SetController(this);
}

void GraphController::FindAllNodes(std::vector<SerializedNode*>& result,
                                   const std::function<bool(SerializedNode*)>& predicate) const
{
    if (SerializedGraph* root = rootGraph.Get())
        for (SerializedNode* node : root->NodesRecursive())
            if (predicate(node))
                result.push_back(node);
}

void GraphController::OnDestroy()
{
    // While a clone scope unwinds, the root is not destroyed from here.
    if (CloneScope::Unwinding())
        return;
    General::QORTools::DestroyImmediate(rootGraph.Get(), true);
}

} // namespace Qor::Graphs
