#pragma once

#include "engine/platform/desktop/gl/gl_resource_cache.h"
#include "engine/rendering/mesh.h"

#include <cstdint>
#include <vector>

namespace Engine::Desktop {

// The GL buffers of the engine's meshes: interleaved vertices (position, normal, uv,
// colour; attributes 0..3) and the triangles of every sub-mesh in one index buffer.
// Meshes change in place (trails, particles, canvas graphics), so each draw compares the
// mesh with what was uploaded and uploads only when it differs. Missing normals, uvs or
// colours read (0, 0, 1), (0, 0) and white; indices outside the vertices are dropped.
class GlMeshCache {
public:
    struct Range {
        int first = 0; // in indices
        int count = 0;
    };

    // Binds the mesh's vertex array, current with the mesh; false when it has nothing to draw.
    bool Bind(Mesh* mesh);
    // The indices of the sub-mesh in the bound mesh's index buffer (empty out of range).
    Range SubMesh(const Mesh* mesh, int subMesh);
    void Prune() { meshes_.Prune(); }
    std::size_t size() const { return meshes_.size(); }

private:
    struct GlMesh {
        GlMesh() = default;
        GlMesh(GlMesh&& other) noexcept;
        GlMesh& operator=(GlMesh&& other) noexcept;
        ~GlMesh();
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        std::vector<float> vertices; // as uploaded
        std::vector<std::uint32_t> indices;
        std::vector<Range> subMeshes;
    };

    GlResourceCache<Mesh, GlMesh> meshes_;
    std::vector<float> vertices_; // scratch, kept to spare allocations
    std::vector<std::uint32_t> indices_;
    std::vector<Range> subMeshes_;
};

} // namespace Engine::Desktop
