#pragma once

#include "engine/core/asset.h"

#include <functional>
#include <string>
#include <vector>

namespace Qor::Graphs {

class SerializedGraph;
class SerializedNode;

// The asset that owns one root graph.
class GraphController : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    Engine::Handle<SerializedGraph> rootGraph;
    std::vector<std::string> tags; // authoring data

    virtual std::string Id() const = 0;
    // A copy of the controller and its whole tree, relinked to the copy's own objects.
    virtual GraphController* Instantiate(std::uint32_t hideFlags);

    SerializedGraph* Graph() const;
    // Only in the editor while not playing; EditorOnlyException otherwise.
    void SetGraph(Engine::Object* graph);
    const std::string& Name() const { return name(); }
    void FindAllNodes(std::vector<SerializedNode*>& result, const std::function<bool(SerializedNode*)>& predicate) const;

protected:
    void OnDestroy() override;
};

} // namespace Qor::Graphs
