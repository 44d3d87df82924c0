#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class NavMeshData;
class NavigationMesh;

// Recast's pipeline over the authored geometry (rasterize, filter, erode by the agent
// radius, regions, contours, polygons, detail) and Detour's mesh over its result, as one
// tile. The areas of the polygons are the indices of the asset's area table; the polygon
// flags carry the area's bit, so that area masks filter the queries.
class NavMeshBuilder {
public:
    // Null when the build fails or gives an empty mesh, with the reason in `problems`;
    // off-mesh links whose ends lie off the mesh are reported there too (Detour leaves
    // them unconnected).
    static std::shared_ptr<NavigationMesh> Build(const NavMeshData& data, std::vector<std::string>& problems);
};

} // namespace Engine
