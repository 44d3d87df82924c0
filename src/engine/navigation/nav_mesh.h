#pragma once

#include "engine/navigation/navigation_mesh.h"

#include <string>
#include <vector>

namespace Engine {

// A path computed at once by NavMesh::CalculatePath.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

// Queries on the active navigation mesh (NavigationWorld). Without a mesh nothing is
// found, and the area table is the built-in one.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest mesh point within `maxDistance` of the source, on a polygon of an area
    // whose bit is set in `areaMask`; false (and an empty hit) when there is none.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    // The area's index; -1 for a name the table lacks.
    static int GetAreaFromName(const std::string& name);
    static float GetAreaCost(int area);
    static void SetAreaCost(int area, float cost);
    // The table in index order.
    static std::vector<NavMeshArea> areas();
    // A path between two points, each first taken to the mesh within a small box; false when
    // it is invalid.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
};

} // namespace Engine
