#pragma once

#include "engine/core/asset.h"
#include "engine/math/vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class NavigationMesh;

// How Recast voxelizes the geometry and for which agent it erodes the walkable surface.
struct NavMeshBuildSettings {
    float cellSize = 0.2f;      // horizontal voxel size, world units
    float cellHeight = 0.1f;    // vertical voxel size
    float agentRadius = 0.3f;   // the surface keeps this far from walls and edges
    float agentHeight = 1.0f;   // free height above a walkable surface
    float agentClimb = 0.3f;    // highest step that still connects
    float agentSlope = 45.0f;   // steepest walkable slope, degrees
};

// An area of the table: its index is its place in the table (see NavMeshData::AreaTable).
struct NavMeshArea {
    std::string name{};
    float cost = 1.0f;
};

struct NavMeshTriangle {
    Vector3 a{}, b{}, c{};
    std::string area = "Walkable";
};

// An axis-aligned box, solid: its top is walkable unless its area is "Not Walkable".
struct NavMeshBox {
    Vector3 center{};
    Vector3 size = Vector3::one;
    std::string area = "Walkable";
};

// A connection between two points of the surface that the surface itself does not join.
struct NavMeshOffMeshLink {
    Vector3 start{};
    Vector3 end{};
    bool bidirectional = true;
    std::string area = "Jump";
    std::string linkType{}; // the authored type name, handed to agents on the link
    bool activated = true;
};

// The authored walkable geometry of a scene, its areas, off-mesh links and build settings
// (the file format is written down in content/resources/NavMeshes.md). Scenes refer to it
// through a NavMeshSurface; the mesh is built with Recast when that scene loads.
class NavMeshData : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    // Built-in areas, always at these indices before the authored ones.
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;
    static constexpr int JumpArea = 2;
    // Area masks are 16 bits wide in the path queries.
    static constexpr int MaxAreas = 16;

    NavMeshBuildSettings settings;
    std::vector<NavMeshArea> areas; // authored; naming a built-in sets its cost
    std::vector<NavMeshTriangle> triangles;
    std::vector<NavMeshBox> boxes;
    std::vector<NavMeshOffMeshLink> offMeshLinks;

    // "Walkable" 0, "Not Walkable" 1, "Jump" 2 (cost 2), all others cost 1.
    static std::vector<NavMeshArea> BuiltInAreas();
    // The built-in areas, then the authored ones in order.
    std::vector<NavMeshArea> AreaTable() const;
    // The index of the named area in the table; -1 when it has none.
    int AreaIndex(const std::string& name) const;

    // Builds the mesh from the current fields; null when the build fails or gives an empty
    // mesh (the reason then goes to `problems`). Links whose ends lie off the mesh are
    // reported in `problems` and left out.
    std::shared_ptr<NavigationMesh> Build(std::vector<std::string>* problems = nullptr) const;
    // The mesh built once from the loaded fields, shared by the scenes that use it.
    std::shared_ptr<NavigationMesh> BuiltMesh();

    // What makes the asset unusable as written: unknown area names, too many areas, bad
    // settings, and what its build reports (a failed or empty build, off-mesh link ends off
    // the mesh). Empty for a sound asset.
    std::vector<std::string> Problems();

    // Logs each problem as an error once the authored fields are read, so loading (and the
    // asset verifier, which reports what loading logs) names them.
    void OnAfterDeserialize();

private:
    std::vector<std::string> AuthoringProblems() const;

    std::shared_ptr<NavigationMesh> built_;
    std::vector<std::string> buildProblems_;
    bool buildTried_ = false;
};

} // namespace Engine
