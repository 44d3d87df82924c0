/*
 * Forwards each query to the mesh that NavigationWorld reports as active, fetched anew on every
 * call, so nothing is cached here. Without a mesh, the position and path queries fail with a reset
 * result, while area names and costs are read from the built-in table. Setting a cost has no such
 * fallback, because only a mesh can hold it.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/log.h"
#include "engine/navigation/navigation_world.h"

namespace Engine {
namespace {
// The box around the points of CalculatePath in which the mesh is looked for.
constexpr Vector3 kPathExtents{1.0f, 2.0f, 1.0f};
using BuiltIn = NavMeshData;
} // namespace

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask)
{
    hit = NavMeshHit{};
    const NavigationMesh* mesh = NavigationWorld::ActiveMesh();
    return mesh && mesh->SamplePosition(source, hit, maxDistance, areaMask);
}

int NavMesh::GetAreaFromName(const std::string& name)
{
    if (const NavigationMesh* mesh = NavigationWorld::ActiveMesh())
        return mesh->AreaIndex(name);
    const std::vector<NavMeshArea> table = BuiltIn::BuiltInAreas();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name)
            return static_cast<int>(i);
    return -1;
}

float NavMesh::GetAreaCost(int area)
{
    const std::vector<NavMeshArea> table = areas();
    // The -1 that GetAreaFromName gives for an unknown name also ends here, so passing it straight
    // on costs a warning, not a read outside the table.
    if (area < 0 || area >= static_cast<int>(table.size())) {
        Log::Warning("NavMesh: there is no area " + std::to_string(area) + "; its cost reads 1");
        return 1.0f;
    }
    return table[static_cast<std::size_t>(area)].cost;
}

void NavMesh::SetAreaCost(int area, float cost)
{
    if (NavigationMesh* mesh = NavigationWorld::ActiveMesh())
        mesh->SetAreaCost(area, cost);
    else
        Log::Warning("NavMesh: there is no navigation mesh; the cost of area " + std::to_string(area) + " stays unset");
}

std::vector<NavMeshArea> NavMesh::areas()
{
    const NavigationMesh* mesh = NavigationWorld::ActiveMesh();
    return mesh ? mesh->areas() : BuiltIn::BuiltInAreas();
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path)
{
    path = NavMeshPath{};
    const NavigationMesh* mesh = NavigationWorld::ActiveMesh();
    if (!mesh)
        return false;
    const NavPolygonPath found = mesh->FindPath(source, target, kPathExtents, areaMask);
    path.status = found.status;
    path.corners = mesh->Corners(found);
    // A partial path also counts as success; a caller that must reach the target has to look at
    // path.status.
    return found.status != NavMeshPathStatus::PathInvalid;
}

} // namespace Engine
