/*
 * Keeps a GL copy of each drawn mesh in step with the engine's. Bind flattens the mesh into
 * scratch vectors, compares them with the entry's record of the last upload, and sends a buffer
 * only on a difference. The scratch and the record are then swapped, so both allocations stay in
 * use. SubMesh answers from the ranges the latest Bind left, so it is meaningful only after Bind
 * for the same mesh.
 */
#include "engine/platform/desktop/gl/gl_mesh_cache.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

namespace Engine::Desktop {
namespace {

constexpr int floatsPerVertex = 12; // position 3, normal 3, uv 2, colour 4

// The positions decide the vertex count. A shorter attribute array is padded with defaults vertex
// by vertex, and a longer one is cut off.
void Interleave(const Mesh& mesh, std::vector<float>& out)
{
    const std::vector<Vector3>& positions = mesh.vertices();
    const std::vector<Vector3>& normals = mesh.normals();
    const std::vector<Vector2>& uv = mesh.uv();
    const std::vector<Color>& colors = mesh.colors();
    out.clear();
    out.reserve(positions.size() * floatsPerVertex);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 n = i < normals.size() ? normals[i] : Vector3(0.0f, 0.0f, 1.0f);
        const Vector2 t = i < uv.size() ? uv[i] : Vector2(0.0f, 0.0f);
        const Color c = i < colors.size() ? colors[i] : Color::white;
        out.insert(out.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a});
    }
}

// Triangles with an index outside the vertices are left out whole.
void Triangles(const Mesh& mesh, std::vector<std::uint32_t>& out, std::vector<GlMeshCache::Range>& ranges)
{
    const auto vertexCount = static_cast<int>(mesh.vertices().size());
    out.clear();
    ranges.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int>& triangles = mesh.GetTriangles(s);
        const auto first = static_cast<GLsizei>(out.size());
        // A trailing one or two indices form no triangle and are ignored: seven indices give two
        // triangles.
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
            if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
                continue;
            out.insert(out.end(), {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)});
        }
        // A range is added even when it is empty, so that a range's position equals its sub-mesh
        // number. Sub-meshes of two triangles and one give {0, 6} and {6, 3}.
        ranges.push_back({first, static_cast<GLsizei>(out.size()) - first});
    }
}

} // namespace

// The source is left with zero names, so its destructor deletes nothing that now belongs here.
GlMeshCache::GlMesh::GlMesh(GlMesh&& other) noexcept
    : vertexArray(std::exchange(other.vertexArray, 0)), vertexBuffer(std::exchange(other.vertexBuffer, 0)),
      indexBuffer(std::exchange(other.indexBuffer, 0)), vertices(std::move(other.vertices)),
      indices(std::move(other.indices)), subMeshes(std::move(other.subMeshes))
{
}

// The GL names are swapped rather than overwritten: the old buffers pass to the other object,
// whose destructor frees them.
GlMeshCache::GlMesh& GlMeshCache::GlMesh::operator=(GlMesh&& other) noexcept
{
    std::swap(vertexArray, other.vertexArray);
    std::swap(vertexBuffer, other.vertexBuffer);
    std::swap(indexBuffer, other.indexBuffer);
    vertices = std::move(other.vertices);
    indices = std::move(other.indices);
    subMeshes = std::move(other.subMeshes);
    return *this;
}

// Needs the GL context that made the names to be current.
GlMeshCache::GlMesh::~GlMesh()
{
    if (indexBuffer)
        glDeleteBuffers(1, &indexBuffer);
    if (vertexBuffer)
        glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray)
        glDeleteVertexArrays(1, &vertexArray);
}

bool GlMeshCache::Bind(Mesh* mesh)
{
    // Checked before the lookup, so an empty mesh gets no entry and no GL objects.
    if (!mesh || mesh->vertices().empty() || mesh->triangles().empty())
        return false;
    GlMesh* entry = meshes_.Find(mesh);
    if (!entry) {
        GlMesh made;
        glGenVertexArrays(1, &made.vertexArray);
        glGenBuffers(1, &made.vertexBuffer);
        glGenBuffers(1, &made.indexBuffer);
        glBindVertexArray(made.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, made.vertexBuffer);
        // The vertex array records this binding, so binding the vertex array again later brings
        // the index buffer with it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made.indexBuffer);
        constexpr GLsizei stride = floatsPerVertex * sizeof(float);
        const GLint sizes[] = {3, 3, 2, 4};
        std::size_t offset = 0;
        for (GLuint attribute = 0; attribute < 4; ++attribute) {
            glEnableVertexAttribArray(attribute);
            // Each pointer captures the buffer bound to GL_ARRAY_BUFFER now, so that one has to be
            // bound before the loop. The attributes start at bytes 0, 12, 24 and 32 of a 48-byte
            // vertex.
            glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            offset += static_cast<std::size_t>(sizes[attribute]);
        }
        entry = &meshes_.Add(mesh, std::move(made));
    } else {
        glBindVertexArray(entry->vertexArray);
    }

    Interleave(*mesh, vertices_);
    if (vertices_ != entry->vertices) {
        // GL_ARRAY_BUFFER is not part of the vertex array's state, so it is bound again here for a
        // cached entry.
        glBindBuffer(GL_ARRAY_BUFFER, entry->vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                     GL_DYNAMIC_DRAW);
        std::swap(entry->vertices, vertices_);
    }
    Triangles(*mesh, indices_, subMeshes_);
    if (indices_ != entry->indices) {
        // No bind is needed: the current vertex array already supplies this entry's index buffer.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                     indices_.data(), GL_DYNAMIC_DRAW);
        std::swap(entry->indices, indices_);
    }
    // Swapped on every call, since the ranges can change while the joined index list stays equal,
    // as when a triangle moves from the end of one sub-mesh to the start of the next.
    std::swap(entry->subMeshes, subMeshes_);
    // False when every triangle was dropped for a bad index.
    return !entry->indices.empty();
}

GlMeshCache::Range GlMeshCache::SubMesh(const Mesh* mesh, int subMesh)
{
    const GlMesh* entry = mesh ? meshes_.Find(mesh) : nullptr;
    if (!entry || subMesh < 0 || static_cast<std::size_t>(subMesh) >= entry->subMeshes.size())
        return {};
    return entry->subMeshes[static_cast<std::size_t>(subMesh)];
}

} // namespace Engine::Desktop
