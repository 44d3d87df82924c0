/*
 * Turns authored triangles, boxes and off-mesh links into a single-tile Detour mesh. Geometry
 * gathers the surfaces as plain triangles with an area id each; Build runs them through Recast's
 * stages, each feeding on the one before, and then gives the polygons and links to Detour. The
 * first stage that fails adds a message to `problems` and ends the build with null. Link ends off
 * the surface are reported there too, but the mesh is still returned, so the result, not the list,
 * tells whether the build succeeded.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/navigation_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace Engine {

// References pass between the engine and Detour without conversion, and Detour can be configured
// with a wider reference type; a mismatch has to stop the compilation.
static_assert(std::is_same_v<NavPolyRef, dtPolyRef>, "NavPolyRef must be Detour's polygon reference");

namespace {

// Recast's objects must go back through its own free functions. With these deleters in unique_ptr,
// every early return in Build releases what was allocated so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Recast's area ids: 0 is "no surface", so the table's index i is stored as i + 1 while
// rasterizing and turned back into i on the polygons.
unsigned char RecastArea(int areaIndex)
{
    // An unknown or not walkable area still enters the build as geometry: it carries no surface
    // but can block the space around it.
    if (areaIndex < 0 || areaIndex == NavMeshData::NotWalkableArea)
        return RC_NULL_AREA;
    return static_cast<unsigned char>(areaIndex + 1);
}

class Geometry {
public:
    // The smallest vertical share of a unit normal that still counts as walkable: a slope limit of
    // 60 degrees gives 0.5, and a limit of 0 gives 1, level ground only.
    explicit Geometry(float slopeDegrees) : minUp_(std::cos(slopeDegrees * 3.14159265f / 180.0f)) {}

    // Any winding: a face looking down is walkable as well as one looking up, since the
    // authored surfaces are meant to be walked on.
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area)
    {
        const Vector3 n = Vector3::Cross(b - a, c - a);
        const float length = n.Magnitude();
        // The length test comes first, so a triangle without area is marked unwalkable instead of
        // dividing by zero. Taking the absolute value makes the winding irrelevant.
        const bool flat = length > 0.0f && std::fabs(n.y) / length >= minUp_;
        Add(a, b, c, flat ? RecastArea(area) : RC_NULL_AREA);
    }

    // Only the top of a box is walkable.
    void AddBox(const NavMeshBox& box, int area)
    {
        // A box centred at height 1 with a height of 2 spans 0 to 2; corners 0 to 3 lie at the
        // bottom and 4 to 7 above them.
        const Vector3 h = box.size * 0.5f;
        const Vector3 lo = box.center - h, hi = box.center + h;
        const Vector3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                              {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
        const unsigned char top = RecastArea(area);
        Add(p[4], p[6], p[5], top);
        Add(p[4], p[7], p[6], top);
        // The bottom and the four sides, two triangles each, go in without a surface so that the
        // box is an obstacle as well as a platform.
        const int faces[5][4] = {{0, 1, 2, 3}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
        for (const auto& f : faces) {
            Add(p[f[0]], p[f[1]], p[f[2]], RC_NULL_AREA);
            Add(p[f[0]], p[f[2]], p[f[3]], RC_NULL_AREA);
        }
    }

    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<unsigned char>& areas() const { return areas_; }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int triangleCount() const { return static_cast<int>(areas_.size()); }

private:
    void Add(const Vector3& a, const Vector3& b, const Vector3& c, unsigned char area)
    {
        // Vertices are not shared: each triangle appends three, and vertexCount, read before the
        // insertion, is the index of the one being added.
        for (const Vector3* v : {&a, &b, &c}) {
            indices_.push_back(vertexCount());
            vertices_.insert(vertices_.end(), {v->x, v->y, v->z});
        }
        areas_.push_back(area);
    }

    float minUp_;
    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::vector<unsigned char> areas_;
};

} // namespace

std::shared_ptr<NavigationMesh> NavMeshBuilder::Build(const NavMeshData& data, std::vector<std::string>& problems)
{
    const NavMeshBuildSettings& s = data.settings;
    Geometry geometry(s.agentSlope);
    for (const NavMeshTriangle& t : data.triangles)
        geometry.AddTriangle(t.a, t.b, t.c, data.AreaIndex(t.area));
    for (const NavMeshBox& b : data.boxes)
        geometry.AddBox(b, data.AreaIndex(b.area));
    // Checked before the bounds are computed, since rcCalcBounds reads the first vertex
    // unconditionally.
    if (geometry.triangleCount() == 0) {
        problems.push_back("the build gives an empty mesh: there is no geometry");
        return nullptr;
    }
    // Written as a negated comparison so that NaN is refused too; the divisions below need
    // positive values.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) {
        problems.push_back("the build fails: the cell size and height must be positive");
        return nullptr;
    }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and the climb rounds down, so the agent is never taken for
    // smaller or more able than it is. With cells 0.2 high, a height of 1.9 becomes 10 cells and a
    // climb of 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Recast wants this in cells: 12 world units are 48 cells of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Both areas count cells, so their real size changes with cellSize: 64 cells of 0.25 cover 4
    // square units.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour's polygons have a fixed number of vertex slots, so Recast must not build larger ones.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(geometry.vertices().data(), geometry.vertexCount(), cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    constexpr int maxGrid = 4096; // cells per side; more would need tiles
    // Geometry narrower than half a cell along x or z, such as an upright wall along an axis,
    // rounds to 0 cells. With cells of 0.25 the upper limit is 1024 units a side.
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width > maxGrid || cfg.height > maxGrid) {
        problems.push_back("the build fails: the geometry spans " + std::to_string(cfg.width) + " x " +
                           std::to_string(cfg.height) + " cells (at most " + std::to_string(maxGrid) + " a side)");
        return nullptr;
    }

    rcContext ctx(false);
    // Returns nullptr, which converts to the empty result, so a stage can report and leave in one
    // statement.
    const auto fail = [&](const char* step) {
        problems.push_back(std::string("the build fails: ") + step);
        return nullptr;
    };
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("no height field");
    // The climb is also the merge threshold: where the tops of overlapping spans lie within it,
    // the higher area id wins, so the sides of a box, with id 0, do not erase its walkable top.
    if (!rcRasterizeTriangles(&ctx, geometry.vertices().data(), geometry.vertexCount(), geometry.indices().data(),
                              geometry.areas().data(), geometry.triangleCount(), *solid, cfg.walkableClimb))
        return fail("the geometry does not rasterize");
    // This filter adds walkable spans, such as low steps, and the next two remove them at ledges
    // and under low ceilings. Run after them, it could bring back what they removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return fail("no compact height field");
    // No later stage reads the height field, so its memory is released before the others allocate
    // theirs.
    solid.reset();
    // Pulls the walkable area in by the agent's radius, so that the mesh can be walked with the
    // agent's centre without its body entering a wall.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact))
        return fail("the walkable area does not erode");
    // rcBuildRegions grows its regions from the distance field, so the field must exist first. The
    // border size is 0 because there are no neighbouring tiles.
    if (!rcBuildDistanceField(&ctx, *compact) ||
        !rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("no regions");
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return fail("no contours");
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys))
        return fail("no polygons");
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return fail("no detail mesh");
    if (polys->npolys == 0) {
        problems.push_back("the build gives an empty mesh: no surface is walkable for the agent");
        return nullptr;
    }
    // Polygons store 16-bit vertex indexes, and 0xffff marks an unused slot.
    if (polys->nverts >= 0xffff)
        return fail("too many vertices for one tile");
    for (int i = 0; i < polys->npolys; ++i) {
        // Undoes the shift of RecastArea and gives the polygon its area's bit for the filters: a
        // stored 3 becomes area 2 with flag 4. The flags have 16 bits, enough for areas 0 to 15.
        const int area = polys->areas[i] - 1;
        polys->areas[i] = static_cast<unsigned char>(area);
        polys->flags[i] = static_cast<unsigned short>(1u << area);
    }

    // The links, as Detour takes them.
    std::vector<NavigationMesh::Link> links;
    std::vector<float> linkVerts, linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirs;
    std::vector<unsigned int> linkIds;
    for (std::size_t i = 0; i < data.offMeshLinks.size(); ++i) {
        const NavMeshOffMeshLink& l = data.offMeshLinks[i];
        const int area = data.AreaIndex(l.area);
        // A link with an unknown area becomes a jump; its polygon reference stays 0 until Detour
        // has built the tile.
        NavigationMesh::Link link{l, area < 0 ? NavMeshData::JumpArea : area, 0};
        linkVerts.insert(linkVerts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
        linkRadii.push_back(s.agentRadius);
        // A link that is not activated gets no flag, so no filter's include mask lets it through,
        // yet its polygon exists.
        linkFlags.push_back(l.activated ? static_cast<unsigned short>(1u << link.area) : 0);
        linkAreas.push_back(static_cast<unsigned char>(link.area));
        linkDirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back(static_cast<unsigned int>(i));
        links.push_back(link);
    }

    // The parameters only point into polys, detail and the link vectors, so these must stay alive
    // and unchanged until dtCreateNavMeshData has copied them.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.offMeshConVerts = linkVerts.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirs.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(links.size());
    // Detour takes the agent's sizes in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* tile = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tile, &tileSize))
        return fail("Detour refuses the polygons");
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the tile once init succeeds; before that it has to be
    // freed here, also when no mesh could be allocated.
    if (!mesh || dtStatusFailed(mesh->init(tile, tileSize, DT_TILE_FREE_DATA))) {
        dtFree(tile);
        dtFreeNavMesh(mesh);
        return fail("Detour cannot hold the mesh");
    }

    // Each link's polygon, by the id it was given.
    const dtMeshTile* built = static_cast<const dtNavMesh*>(mesh)->getTile(0);
    // The base reference has polygon index 0, so or-ing in an index gives that polygon's full
    // reference.
    const NavPolyRef base = mesh->getPolyRefBase(built);
    // Detour stores only the links that start within the tile, so position and index need not
    // match; userId leads back to the authored link, and one left out keeps the reference 0.
    for (int i = 0; i < built->header->offMeshConCount; ++i) {
        const dtOffMeshConnection& con = built->offMeshCons[i];
        if (con.userId < links.size())
            links[con.userId].ref = base | static_cast<NavPolyRef>(con.poly);
    }

    auto result = std::make_shared<NavigationMesh>(mesh, data.AreaTable(), std::move(links), s);
    // Read from the result, because `links` has been moved from.
    for (std::size_t i = 0; i < result->links().size(); ++i) {
        const NavigationMesh::Link& link = result->links()[i];
        const std::string name = "the off-mesh link " + std::to_string(i) +
                                 (link.authored.linkType.empty() ? "" : " ('" + link.authored.linkType + "')");
        // The agent's radius is allowed sideways because erosion has pulled the mesh's edge back
        // by about that much.
        if (!result->IsOnSurface(link.authored.start, s.agentRadius, s.agentClimb))
            problems.push_back(name + " starts off the mesh");
        if (!result->IsOnSurface(link.authored.end, s.agentRadius, s.agentClimb))
            problems.push_back(name + " ends off the mesh");
    }
    return result;
}

} // namespace Engine
