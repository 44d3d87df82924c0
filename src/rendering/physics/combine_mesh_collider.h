#pragma once

#include "engine/physics/collider.h"
#include "engine/rendering/mesh.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Physics {

// Replaces the mesh colliders of its object and its active children by one collider on
// its object, over the combined mesh. A pooled object wakes again when it is reused: that
// wake rebuilds the same collider from the same colliders instead of adding another.
class CombineMeshCollider : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    bool smoothSphereCollisions = false;
    Engine::Handle<Engine::Mesh> mesh; // the combined mesh, owned

    void Awake() override;
    void OnDestroy() override;

    // Builds the combined collider.
    void Combine();
    // The collider this component made, or null.
    Engine::MeshCollider* combinedCollider() const { return combined.Get(); }

private:
    Engine::Handle<Engine::MeshCollider> combined;
};

} // namespace Qor::Physics
