/*
 * Wraps a Detour mesh and its query object for point lookups, polygon paths and corner lists. Each
 * lookup builds a fresh filter from the area table, so new costs and switched links apply to the
 * next query. FindPath first snaps both ends with FindNearest and then searches between the
 * polygons found; Corners turns its result into points. SetAreaCost and SetLinkActivated raise the
 * revision, by which holders of older paths can tell that they are stale.
 */
#include "engine/navigation/navigation_mesh.h"

#include "engine/core/log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

namespace Engine {
namespace {
// The size of Detour's search node pool; a search that exhausts it may end with a partial path.
constexpr int kQueryNodes = 2048;
// Bounds the stack buffers of FindPath and Corners; a longer route is cut off and reported as
// partial.
constexpr int kMaxPathPolygons = 256;
} // namespace

// Takes ownership of the mesh, which the destructor frees with Detour's own function.
NavigationMesh::NavigationMesh(dtNavMesh* mesh, std::vector<NavMeshArea> areas, std::vector<Link> links,
                               const NavMeshBuildSettings& settings)
    : mesh_(mesh), query_(dtAllocNavMeshQuery()), areas_(std::move(areas)), links_(std::move(links)), settings_(settings)
{
    query_->init(mesh_, kQueryNodes);
}

NavigationMesh::~NavigationMesh()
{
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

int NavigationMesh::AreaIndex(const std::string& name) const
{
    for (std::size_t i = 0; i < areas_.size(); ++i)
        if (areas_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void NavigationMesh::SetAreaCost(int area, float cost)
{
    if (area < 0 || area >= static_cast<int>(areas_.size())) {
        Log::Warning("NavMesh: there is no area " + std::to_string(area) + "; its cost stays unset");
        return;
    }
    // Detour estimates the remaining way by straight distance, so a cost below 1 could make it
    // overestimate and miss the cheapest route. NaN is refused here as well.
    if (!(cost >= 1.0f)) {
        Log::Warning("NavMesh: an area cost must be at least 1; area " + std::to_string(area) + " keeps " +
                     std::to_string(areas_[static_cast<std::size_t>(area)].cost));
        return;
    }
    areas_[static_cast<std::size_t>(area)].cost = cost;
    ++revision_;
}

int NavigationMesh::polygonCount() const
{
    // The cast selects the public const overload of getTile. The mesh is a single tile, and its
    // off-mesh connections, which Detour stores as polygons, are subtracted.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
    return tile && tile->header ? tile->header->polyCount - tile->header->offMeshConCount : 0;
}

const NavigationMesh::Link* NavigationMesh::LinkOf(NavPolyRef ref) const
{
    // A link without a polygon has ref 0, so a query for 0 must not match it.
    for (const Link& link : links_)
        if (link.ref == ref && ref != 0)
            return &link;
    return nullptr;
}

void NavigationMesh::SetLinkActivated(int index, bool activated)
{
    if (index < 0 || index >= static_cast<int>(links_.size())) {
        Log::Warning("NavMesh: there is no off-mesh link " + std::to_string(index));
        return;
    }
    Link& link = links_[static_cast<std::size_t>(index)];
    // Returning early keeps the revision, so that existing paths do not turn stale for nothing.
    if (link.authored.activated == activated)
        return;
    link.authored.activated = activated;
    // Detour passes a polygon only if it shares a flag with the filter, so 0 shuts the link out
    // under every mask. Activating restores the area's bit, for example 4 for area 2.
    if (link.ref)
        mesh_->setPolyFlags(link.ref, activated ? static_cast<unsigned short>(1u << link.area) : 0);
    ++revision_;
}

void NavigationMesh::MakeFilter(int areaMask, dtQueryFilter& filter) const
{
    // A mask of -1 becomes 0xffff, which admits all 16 area bits.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    for (std::size_t i = 0; i < areas_.size(); ++i)
        filter.setAreaCost(static_cast<int>(i), areas_[i].cost);
}

bool NavigationMesh::FindNearest(const Vector3& point, const Vector3& halfExtents, int areaMask, NavPolyRef& ref,
                                 Vector3& nearest) const
{
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    float found[3] = {0, 0, 0};
    ref = 0;
    // Finding no polygon is not a failure to Detour; it leaves the reference at 0, hence the
    // second test.
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, found)) || ref == 0)
        return false;
    nearest = {found[0], found[1], found[2]};
    return true;
}

bool NavigationMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const
{
    hit = NavMeshHit{};
    if (!(maxDistance >= 0.0f) || !std::isfinite(source.x) || !std::isfinite(source.y) || !std::isfinite(source.z))
        return false;
    NavPolyRef ref = 0;
    Vector3 nearest;
    if (!FindNearest(source, {maxDistance, maxDistance, maxDistance}, areaMask, ref, nearest))
        return false;
    const float distance = Vector3::Distance(source, nearest);
    // The search box reaches further at its corners than maxDistance: with 1, a point off by 0.8
    // in both x and z lies inside the box but about 1.13 away, and is refused.
    if (distance > maxDistance)
        return false;
    unsigned char area = 0;
    mesh_->getPolyArea(ref, &area);
    hit = {nearest, distance, 1 << area, true};
    return true;
}

bool NavigationMesh::IsOnSurface(const Vector3& point, float radius, float climb) const
{
    NavPolyRef ref = 0;
    Vector3 nearest;
    if (!FindNearest(point, {radius, climb, radius}, -1, ref, nearest))
        return false;
    const float dx = nearest.x - point.x, dz = nearest.z - point.z;
    // Narrows the square box to a circle: with radius 0.3, offsets of 0.25 and 0.25 give 0.125,
    // above 0.09, so the point is off the surface.
    return dx * dx + dz * dz <= radius * radius;
}

NavPolygonPath NavigationMesh::FindPath(const Vector3& start, const Vector3& target, const Vector3& halfExtents,
                                        int areaMask) const
{
    NavPolygonPath path;
    NavPolyRef startRef = 0, endRef = 0;
    if (!FindNearest(start, halfExtents, areaMask, startRef, path.start) ||
        !FindNearest(target, halfExtents, areaMask, endRef, path.target))
        return path;
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    NavPolyRef polygons[kMaxPathPolygons];
    int count = 0;
    const float s[3] = {path.start.x, path.start.y, path.start.z};
    const float e[3] = {path.target.x, path.target.y, path.target.z};
    const dtStatus status = query_->findPath(startRef, endRef, s, e, &filter, polygons, &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0)
        return path;
    path.polygons.assign(polygons, polygons + count);
    path.status = NavMeshPathStatus::PathComplete;
    // Detour also succeeds when it cannot reach the target, ending at the best polygon it found.
    // The target then moves to that polygon's closest point, so that Corners ends on the path.
    if (polygons[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT)) {
        path.status = NavMeshPathStatus::PathPartial;
        float closest[3];
        if (dtStatusSucceed(query_->closestPointOnPoly(polygons[count - 1], e, closest, nullptr)))
            path.target = {closest[0], closest[1], closest[2]};
    }
    return path;
}

std::vector<Vector3> NavigationMesh::Corners(const NavPolygonPath& path) const
{
    std::vector<Vector3> corners;
    if (path.polygons.empty())
        return corners;
    const float s[3] = {path.start.x, path.start.y, path.start.z};
    const float e[3] = {path.target.x, path.target.y, path.target.z};
    float points[kMaxPathPolygons * 3];
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(s, e, path.polygons.data(), static_cast<int>(path.polygons.size()),
                                                points, nullptr, nullptr, &count, kMaxPathPolygons)))
        return corners;
    for (int i = 0; i < count; ++i)
        corners.push_back({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
    return corners;
}

} // namespace Engine
