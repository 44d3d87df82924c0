#pragma once

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <span>
#include <utility>
#include <vector>

namespace Engine {

class Mesh;

// One mesh of a combination, placed by a matrix.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform = Matrix4x4::identity;
    int subMeshIndex = 0; // used when the sub-meshes are not merged
};

// Geometry shared by renderers: vertices with their local bounds, which follow the
// vertices, one normal, one uv and one colour per vertex, and sub-meshes of three vertex
// indices per triangle.
class Mesh : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const Bounds& bounds() const { return bounds_; }
    // Fits the bounds to the vertices again.
    void RecalculateBounds();
    // The triangles of every sub-mesh, in sub-mesh order.
    const std::vector<int>& triangles() const { return triangles_; }
    // Makes the mesh one sub-mesh of these triangles.
    void SetTriangles(std::vector<int> triangles);
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Grows or shrinks the list of sub-meshes; new ones are empty.
    void SetSubMeshCount(int count);
    // The triangles of one sub-mesh; empty for an index out of range.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Out of range: logged and ignored.
    void SetTriangles(std::vector<int> triangles, int subMesh);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    // Each vertex gets the normalized sum of the area-weighted normals of its triangles.
    void RecalculateNormals();
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    // Empties every array and leaves no sub-mesh.
    void Clear();

    // Replaces this mesh by the given ones, each moved by its matrix when useMatrices is
    // set (normals turned by it), as one sub-mesh when mergeSubMeshes is set or one per
    // instance (its sub-mesh subMeshIndex) otherwise. Normals, uvs and colours are kept
    // when every instance has them. Missing meshes are skipped.
    void CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    // A new mesh with the same data, named "<name>(Clone)".
    Mesh* Copy() const;

private:
    void JoinTriangles();

    std::vector<Vector3> vertices_;
    Bounds bounds_;
    std::vector<std::vector<int>> subMeshes_;
    std::vector<int> triangles_; // every sub-mesh's, in order
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
};

// The mesh a renderer on the same object draws.
class MeshFilter : public Component {
    RTTR_ENABLE(Component)
public:
    Handle<Mesh> sharedMesh;

    // While playing: the filter's own copy of the shared mesh, made on first use (and again
    // when the copy was destroyed) and used as the shared mesh from then on; the filter
    // destroys it with itself. Outside play: the shared mesh. Null without a mesh.
    Mesh* mesh();
    void OnDestroy() override;

private:
    Handle<Mesh> ownMesh_;
};

} // namespace Engine
