/*
 * Stores geometry and keeps two derived values in step with it: the bounds follow the vertices,
 * and triangles_ is the joined list of all sub-meshes. Methods that change subMeshes_ must
 * therefore end with JoinTriangles, unless they set both lists themselves as Clear and Copy do.
 * CombineMeshes builds its result in local buffers before replacing the mesh. MeshFilter uses Copy
 * to give itself a private mesh during play, so that edits do not reach the shared one.
 */
#include "engine/rendering/mesh.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

#include <algorithm>

namespace Engine {

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::RecalculateBounds()
{
    bounds_ = Bounds();
    if (vertices_.empty())
        return;
    // Starts as a point at the first vertex, so the origin is not drawn into the box: vertices at
    // x = 1 and x = 3 give a box from 1 to 3.
    bounds_ = Bounds(vertices_.front(), Vector3::zero);
    for (const Vector3& v : vertices_)
        bounds_.Encapsulate(v);
}

void Mesh::SetTriangles(std::vector<int> triangles)
{
    subMeshes_.assign(1, std::move(triangles));
    JoinTriangles();
}

void Mesh::SetSubMeshCount(int count)
{
    // A negative count is treated as 0. Shrinking drops the last sub-meshes, so the joined list
    // has to be rebuilt.
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 0)));
    JoinTriangles();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount())
        return none;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh)
{
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh " + name() + ": no sub-mesh " + std::to_string(subMesh) + " to set triangles on.", this);
        return;
    }
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    JoinTriangles();
}

void Mesh::JoinTriangles()
{
    triangles_.clear();
    for (const auto& subMesh : subMeshes_)
        triangles_.insert(triangles_.end(), subMesh.begin(), subMesh.end());
}

void Mesh::RecalculateNormals()
{
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero);
    const auto count = static_cast<int>(vertices_.size());
    // Adding 2 to i, rather than subtracting 2 from the unsigned size, avoids wrapping on an empty
    // list. Leftover indices are ignored: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Indices are not checked when they are set, so a triangle naming a vertex that does not
        // exist is skipped here before it is used for access.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        // The cross product's length is twice the area: larger faces weigh more.
        const Vector3 face = Vector3::Cross(vertices_[static_cast<std::size_t>(b)] - vertices_[static_cast<std::size_t>(a)],
                                            vertices_[static_cast<std::size_t>(c)] - vertices_[static_cast<std::size_t>(a)]);
        for (const int v : {a, b, c})
            sums[static_cast<std::size_t>(v)] += face;
    }
    for (Vector3& n : sums)
        n = n.Normalized();
    normals_ = std::move(sums);
}

void Mesh::Clear()
{
    vertices_.clear();
    bounds_ = Bounds();
    subMeshes_.clear();
    triangles_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
}

void Mesh::CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes, bool useMatrices)
{
    // Each flag stays true only if every live mesh has exactly one entry per vertex; otherwise
    // that array is left out of the result, since it would no longer line up with the vertices.
    bool withNormals = true, withUv = true, withColors = true;
    for (const CombineInstance& instance : instances) {
        if (!Engine::IsAlive(instance.mesh))
            continue;
        const std::size_t n = instance.mesh->vertices_.size();
        withNormals = withNormals && instance.mesh->normals_.size() == n;
        withUv = withUv && instance.mesh->uv_.size() == n;
        withColors = withColors && instance.mesh->colors_.size() == n;
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::vector<int>> subMeshes;
    if (mergeSubMeshes)
        subMeshes.emplace_back();
    for (const CombineInstance& instance : instances) {
        if (!Engine::IsAlive(instance.mesh))
            continue;
        const Mesh& mesh = *instance.mesh;
        // Taken before this mesh's vertices are appended. If 4 vertices are already there, index 1
        // of this mesh becomes 5.
        const int offset = static_cast<int>(vertices.size());
        for (const Vector3& v : mesh.vertices_)
            vertices.push_back(useMatrices ? instance.transform.MultiplyPoint3x4(v) : v);
        if (withNormals)
            for (const Vector3& n : mesh.normals_)
                normals.push_back(useMatrices ? instance.transform.MultiplyVector(n).Normalized() : n);
        if (withUv)
            uv.insert(uv.end(), mesh.uv_.begin(), mesh.uv_.end());
        if (withColors)
            colors.insert(colors.end(), mesh.colors_.begin(), mesh.colors_.end());
        // A skipped mesh adds no sub-mesh, so later results move down. An instance whose
        // subMeshIndex is out of range still adds an empty one.
        if (!mergeSubMeshes)
            subMeshes.emplace_back();
        std::vector<int>& target = subMeshes.back();
        const std::vector<int>& source = mergeSubMeshes ? mesh.triangles_ : mesh.GetTriangles(instance.subMeshIndex);
        for (const int index : source)
            target.push_back(index + offset);
    }
    // Cleared only after all sources were read, so this mesh may itself be among the instances.
    Clear();
    SetVertices(std::move(vertices));
    normals_ = std::move(normals);
    uv_ = std::move(uv);
    colors_ = std::move(colors);
    subMeshes_ = std::move(subMeshes);
    JoinTriangles();
}

Mesh* Mesh::Copy() const
{
    Mesh* copy = DataAsset::Create<Mesh>();
    copy->SetName(name() + "(Clone)");
    copy->vertices_ = vertices_;
    copy->bounds_ = bounds_;
    copy->subMeshes_ = subMeshes_;
    copy->triangles_ = triangles_;
    copy->normals_ = normals_;
    copy->uv_ = uv_;
    copy->colors_ = colors_;
    return copy;
}

Mesh* MeshFilter::mesh()
{
    if (!Application::isPlaying())
        return sharedMesh.Get();
    // The copy is already in use, so it is returned with the edits made to it earlier.
    if (ownMesh_ && sharedMesh == ownMesh_)
        return ownMesh_.Get();
    const Mesh* shared = sharedMesh.Get();
    if (!shared)
        return nullptr;
    ownMesh_ = shared->Copy();
    // Points the filter at the copy, so readers of sharedMesh see the edits made through the
    // returned pointer.
    sharedMesh = ownMesh_;
    return ownMesh_.Get();
}

void MeshFilter::OnDestroy()
{
    // Destroys the private copy only; a shared mesh that was never copied may still be used by
    // other filters.
    if (Mesh* own = ownMesh_.Get())
        Object::Destroy(own);
    Component::OnDestroy();
}

} // namespace Engine
