/*
 * Takes the asset's cached mesh on Awake, installs it in the current NavigationWorld on enable and
 * withdraws it on disable. Without a mesh, Awake logs an error and the other two do nothing.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/navigation/navigation_world.h"

namespace Engine {

void NavMeshSurface::Awake()
{
    NavMeshData* data = navMeshData.Get();
    if (!data) {
        Log::Error("NavMeshSurface on '" + sceneObject()->name() + "' has no navigation mesh asset; agents find no mesh",
                   this);
        return;
    }
    mesh_ = data->BuiltMesh();
    if (!mesh_)
        Log::Error("NavMeshSurface on '" + sceneObject()->name() + "': the mesh of '" + data->name() +
                       "' does not build; agents find no mesh",
                   this);
}

void NavMeshSurface::OnEnable()
{
    if (mesh_)
        NavigationWorld::Current().SetMesh(mesh_);
}

void NavMeshSurface::OnDisable()
{
    if (!mesh_)
        return;
    NavigationWorld& world = NavigationWorld::Current();
    // Another surface may have installed its own mesh since, which must stay active.
    if (world.mesh() == mesh_)
        world.SetMesh(nullptr);
}

} // namespace Engine
