#pragma once

#include "engine/rendering/mesh.h"
#include "foundation/singletons/cached_component.h"

#include <vector>

namespace Mewsly::Rendering {

// Sets the alpha of the vertex colours of every mesh on the object and below it; the rooms
// show their dirt with it. While playing it works on each filter's own copy of its mesh,
// outside play on the shared meshes. A mesh without vertex colours shows nothing.
class VertexAlpha : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    float alpha = 1.0f;
    bool recalculateNormals = false;
    bool usesDirt = true; // read by the rooms
    std::vector<Engine::Handle<Engine::Mesh>> meshes;

    float Alpha() const { return alpha; }
    // Applies the value; when a collected mesh was destroyed, the meshes are collected anew.
    void SetAlpha(float value);
    bool UsesDirt() const { return usesDirt; }
    // Collects the meshes again and applies the current alpha.
    void UpdateMeshes();

    void Start() override;

private:
    void Apply();
};

} // namespace Mewsly::Rendering
