#pragma once

#include "engine/core/component.h"
#include "engine/navigation/nav_mesh_data.h"

#include <memory>

namespace Engine {

// How a scene names its navigation mesh: the surface builds the asset's mesh when it wakes
// (with its scene's load) and makes it the active one while it is enabled.
//   {"type": "Engine.NavMeshSurface", "fields": {"navMeshData": {"asset": "HotelNavMesh"}}}
class NavMeshSurface : public Component {
    RTTR_ENABLE(Component)
public:
    Handle<NavMeshData> navMeshData;

    const std::shared_ptr<NavigationMesh>& mesh() const { return mesh_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<NavigationMesh> mesh_;
};

} // namespace Engine
