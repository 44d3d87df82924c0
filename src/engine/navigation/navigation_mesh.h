#pragma once

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

// Detour's polygon reference (32 bits in Debian's build; checked where Detour is included).
using NavPolyRef = unsigned int;

enum class NavMeshPathStatus : int { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A path over the polygons, from the start's polygon to the target's, or to the polygon
// nearest the target when it cannot be reached (partial).
struct NavPolygonPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    Vector3 start = Vector3::zero;  // on the mesh
    Vector3 target = Vector3::zero; // on the mesh; the nearest reachable point when partial
    std::vector<NavPolyRef> polygons;
};

// The nearest mesh point found by a query.
struct NavMeshHit {
    Vector3 position = Vector3::zero;
    float distance = 0.0f;
    int mask = 0;   // the area bit of the polygon hit
    bool hit = false;
};

// One built navigation mesh: Detour's mesh and query object, the area table it was built
// with, and its off-mesh links. Made by NavMeshData::Build; the active one is the
// NavigationWorld's. Positions are world positions, y up, as in the engine.
class NavigationMesh {
public:
    struct Link {
        NavMeshOffMeshLink authored;
        int area = NavMeshData::JumpArea;
        NavPolyRef ref = 0; // the link's polygon in the mesh
    };

    NavigationMesh(dtNavMesh* mesh, std::vector<NavMeshArea> areas, std::vector<Link> links,
                   const NavMeshBuildSettings& settings);
    ~NavigationMesh();
    NavigationMesh(const NavigationMesh&) = delete;
    NavigationMesh& operator=(const NavigationMesh&) = delete;

    const std::vector<NavMeshArea>& areas() const { return areas_; }
    int AreaIndex(const std::string& name) const; // -1 when the table has none
    void SetAreaCost(int area, float cost);
    const NavMeshBuildSettings& settings() const { return settings_; }
    int polygonCount() const;

    const std::vector<Link>& links() const { return links_; }
    // The link with the polygon; null when it is none of the links.
    const Link* LinkOf(NavPolyRef ref) const;
    // A switched-off link is left out of every path; paths over it turn stale.
    void SetLinkActivated(int index, bool activated);

    // Counts the changes that make computed paths stale (links switched, costs changed).
    std::uint64_t revision() const { return revision_; }

    // The nearest point of a polygon on the mask inside the box of the half extents.
    bool FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask, NavPolyRef& ref,
                     Vector3& nearest) const;
    // The nearest mesh point within the distance of the source, on the mask.
    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    // Whether the point lies within `radius` (horizontally) and `climb` (vertically) of a walkable
    // polygon: where an off-mesh link's end must be to connect.
    bool IsOnSurface(const Vector3& point, float radius, float climb) const;

    // The start and the target are first taken to the nearest polygon on the mask within
    // the half extents; without one the path is invalid.
    NavPolygonPath FindPath(const Vector3& start, const Vector3& target, const Vector3& halfExtents, int areaMask) const;
    // The corners of a polygon path, its start and target included.
    std::vector<Vector3> Corners(const NavPolygonPath& path) const;

    // A filter over the areas on the mask with the table's costs.
    void MakeFilter(int areaMask, dtQueryFilter& filter) const;
    dtNavMesh& mesh() const { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }

private:
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    std::vector<NavMeshArea> areas_;
    std::vector<Link> links_;
    NavMeshBuildSettings settings_;
    std::uint64_t revision_ = 0;
};

} // namespace Engine
