#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class NavMeshAgent;
class NavigationMesh;

// The runtime's navigation: the active mesh (the one the loaded scene's surface installed)
// and the agents. In every frame's navigation phase, in the order the agents were first
// enabled, each enabled agent first computes the path it was asked for, then moves; the
// phase is single-threaded, so two runs with the same input end in the same poses.
class NavigationWorld {
public:
    NavigationWorld();
    static NavigationWorld& Current();
    // Null outside a runtime or without a mesh.
    static NavigationMesh* ActiveMesh();

    const std::shared_ptr<NavigationMesh>& mesh() const { return mesh_; }
    // Replaces the active mesh (null: none); agents' paths turn stale.
    void SetMesh(std::shared_ptr<NavigationMesh> mesh);
    // Changes with each new mesh and with each change of the mesh that affects paths.
    std::uint64_t revision() const;

    static void Track(NavMeshAgent* agent);
    void Run(float deltaTime);

private:
    std::shared_ptr<NavigationMesh> mesh_;
    std::uint64_t meshes_ = 0;
    std::vector<Handle<NavMeshAgent>> agents_;
};

} // namespace Engine
