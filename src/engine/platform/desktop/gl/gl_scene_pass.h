#pragma once

#include "engine/platform/desktop/gl/gl_drawer.h"
#include "engine/platform/desktop/gl/gl_resource_cache.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/renderer.h"

#include <vector>

namespace Engine::Desktop {

// What one camera sees: it clears its viewport as its clear flags say, then draws the
// renderers on the layers of its culling mask. Opaque geometry draws first with depth
// writes; transparent geometry (a material colour with alpha below 1, particles and their
// trails) draws after it, blended, by sorting layer, then sorting order, then from far to
// near. Particle systems draw as camera-facing quads baked for the camera, their trails as
// bands; line and trail renderers are meshes and draw as such.
class GlScenePass {
public:
    explicit GlScenePass(GlDrawer& drawer) : drawer_(drawer) {}

    void Render(const Camera& camera, int screenWidth, int screenHeight);
    void Prune() { particleMeshes_.Prune(); }

private:
    struct Queued {
        GlDrawItem item;
        int sortingLayer = 0;
        int sortingOrder = 0;
        float distance = 0.0f;
    };
    // A particle system's baked meshes, made for it and destroyed with it.
    struct ParticleMeshes {
        ParticleMeshes() = default;
        ParticleMeshes(ParticleMeshes&& other) noexcept = default;
        ParticleMeshes& operator=(ParticleMeshes&& other) noexcept = default;
        ~ParticleMeshes();
        Handle<Mesh> particles;
        Handle<Mesh> trails;
    };

    void Collect(const Camera& camera);
    void Queue(const Renderer& renderer, Mesh* mesh, const Camera& camera, const Matrix4x4& model, bool transparent);
    ParticleMeshes& MeshesOf(ParticleSystem& system);

    GlDrawer& drawer_;
    GlResourceCache<ParticleSystem, ParticleMeshes> particleMeshes_;
    std::vector<Queued> opaque_;
    std::vector<Queued> transparent_;
};

} // namespace Engine::Desktop
