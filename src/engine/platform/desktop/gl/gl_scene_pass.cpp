/*
 * Draws one camera's view in a fixed order: it cuts the viewport to the screen, clears it,
 * collects the visible renderers into two queues, then sends the opaque queue and the blended one
 * through the shared GlDrawer. The queues are refilled for each camera drawn. Particle meshes stay
 * cached per system between frames, but are baked again for each camera. Depth writes and the
 * scissor test are put back at the end, because later clears obey both.
 */
#include "engine/platform/desktop/gl/gl_scene_pass.h"

#include <epoxy/gl.h>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/particle_system_renderer.h"
#include "engine/rendering/renderer.h"

#include <algorithm>
#include <cmath>

namespace Engine::Desktop {
namespace {

const std::string colorProperty = "_Color";

// The viewport cut to the screen, in whole pixels.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

PixelBox Viewport(const Camera& camera, int screenWidth, int screenHeight)
{
    const Rect r = camera.pixelRect();
    // The edges are rounded, not the width, so that neighbouring viewports meet without a gap or
    // overlap: on a 101 pixel wide screen, halves split at 50.5 become 0 to 51 and 51 to 101. A
    // viewport wholly off the screen clamps to an empty box.
    const int x0 = std::clamp(static_cast<int>(std::lround(r.x)), 0, screenWidth);
    const int y0 = std::clamp(static_cast<int>(std::lround(r.y)), 0, screenHeight);
    const int x1 = std::clamp(static_cast<int>(std::lround(r.x + r.width)), 0, screenWidth);
    const int y1 = std::clamp(static_cast<int>(std::lround(r.y + r.height)), 0, screenHeight);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Clear(const Camera& camera)
{
    switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                     camera.backgroundColor.a);
        // glClear obeys the depth mask, so with writes off the old depth would survive the clear.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
}

bool Drawn(const Renderer& renderer, const Camera& camera)
{
    if (!renderer.isActiveAndEnabled() || renderer.IsDestroyRequested())
        return false;
    const int layer = renderer.sceneObject()->layer();
    // The range is tested before the shift, which is undefined for a negative count or one of 32
    // and up. Layer 3 tests the mask's bit of value 8.
    return layer >= 0 && layer < 32 && (camera.cullingMask & (1 << layer)) != 0;
}

GlDrawItem ItemOf(GlShaderLibrary& shaders, Mesh* mesh, int subMesh, const Material* material, const Matrix4x4& model)
{
    GlDrawItem item;
    item.mesh = mesh;
    item.subMesh = subMesh;
    item.model = model;
    if (material) {
        item.shading = shaders.ShadingOf(material->shaderName());
        item.color = material->GetColor(colorProperty);
        item.texture = material->mainTexture();
        const Vector2 scale = material->GetTextureScale(Material::mainTextureProperty);
        const Vector2 offset = material->GetTextureOffset(Material::mainTextureProperty);
        item.textureScaleOffset = {scale.x, scale.y, offset.x, offset.y};
    }
    return item;
}

} // namespace

GlScenePass::ParticleMeshes::~ParticleMeshes()
{
    // Outside a runtime (torn down before the renderer) the meshes went with it.
    if (!Runtime::TryCurrent())
        return;
    if (Mesh* mesh = particles.Get())
        Object::Destroy(mesh);
    if (Mesh* mesh = trails.Get())
        Object::Destroy(mesh);
}

GlScenePass::ParticleMeshes& GlScenePass::MeshesOf(ParticleSystem& system)
{
    ParticleMeshes* meshes = particleMeshes_.Find(&system);
    // The entry is added with empty handles and filled in place below, so it is not moved once it
    // refers to a mesh.
    if (!meshes)
        meshes = &particleMeshes_.Add(&system, ParticleMeshes{});
    for (Handle<Mesh>* mesh : {&meshes->particles, &meshes->trails})
        if (!*mesh) {
            *mesh = Handle<Mesh>(DataAsset::Create<Mesh>());
            (*mesh)->SetName(system.sceneObject()->name() + " (drawn)");
        }
    return *meshes;
}

void GlScenePass::Queue(const Renderer& renderer, Mesh* mesh, const Camera& camera, const Matrix4x4& model,
                        bool transparent)
{
    // One distance, to the centre of the renderer's bounds, serves all its sub-meshes; the stable
    // sort then keeps them in their own order.
    const float distance = Vector3::Distance(renderer.bounds().center, camera.transform()->position());
    // A mesh that reports no sub-meshes is still queued once, as sub-mesh 0.
    const int subMeshes = std::max(mesh->subMeshCount(), 1);
    for (int s = 0; s < subMeshes; ++s) {
        // Sub-meshes past the materials are not drawn; a renderer without any draws white.
        const Material* material = nullptr;
        if (!renderer.sharedMaterials.empty()) {
            // With 3 sub-meshes and 2 materials, sub-meshes 0 and 1 are queued and the loop ends.
            if (static_cast<std::size_t>(s) >= renderer.sharedMaterials.size())
                break;
            material = renderer.sharedMaterials[static_cast<std::size_t>(s)].Get();
        }
        // The item's colour is resolved first because its alpha helps choose the queue: a mesh
        // whose material has alpha 0.5 is blended even when the caller passes false.
        Queued queued{ItemOf(drawer_.shaders(), mesh, s, material, model), renderer.sortingLayerValue(),
                      renderer.sortingOrder, distance};
        (transparent || queued.item.color.a < 1.0f ? transparent_ : opaque_).push_back(queued);
    }
}

void GlScenePass::Collect(const Camera& camera)
{
    opaque_.clear();
    transparent_.clear();
    for (Renderer* renderer : Runtime::Current().FindObjectsOfType<Renderer>()) {
        if (!Drawn(*renderer, camera))
            continue;
        if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(renderer)) {
            auto* system = particles->sceneObject()->GetComponent<ParticleSystem>();
            if (!system || system->particleCount() == 0)
                continue;
            ParticleMeshes& meshes = MeshesOf(*system);
            const Matrix4x4 model = Matrix4x4::Translate(system->transform()->position());
            // The bake overwrites the mesh made for the previous camera, so a queue must be drawn
            // before the next Collect; Render does so before it returns.
            system->BakeMesh(meshes.particles.Get(), &camera, true);
            Queue(*renderer, meshes.particles.Get(), camera, model, true);
            if (system->trails.enabled && particles->trailMaterial) {
                system->BakeTrailMesh(meshes.trails.Get(), &camera, true);
                // Trails bypass Queue: they have a material of their own, and their distance is
                // taken from the system's position instead of the renderer's bounds.
                Queued queued{ItemOf(drawer_.shaders(), meshes.trails.Get(), -1, particles->trailMaterial.Get(), model),
                              renderer->sortingLayerValue(), renderer->sortingOrder, 0.0f};
                queued.distance = Vector3::Distance(system->transform()->position(), camera.transform()->position());
                transparent_.push_back(queued);
            }
            continue;
        }
        const auto* filter = renderer->sceneObject()->GetComponent<MeshFilter>();
        Mesh* mesh = filter ? filter->sharedMesh.Get() : nullptr;
        if (!mesh)
            continue;
        Queue(*renderer, mesh, camera, renderer->transform()->localToWorldMatrix(), false);
    }
    // Only blended items need an order, as the depth test settles opaque ones. Layer 0 with order
    // 5 draws before layer 1 with order 0; when both are equal, distance 10 draws before distance
    // 2.
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const Queued& a, const Queued& b) {
        if (a.sortingLayer != b.sortingLayer)
            return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}

void GlScenePass::Render(const Camera& camera, int screenWidth, int screenHeight)
{
    const PixelBox box = Viewport(camera, screenWidth, screenHeight);
    // An empty box returns before any GL state is touched.
    if (box.width <= 0 || box.height <= 0)
        return;
    glViewport(box.x, box.y, box.width, box.height);
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera covering half
    // the screen would wipe the other half too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    Clear(camera);

    Collect(camera);
    drawer_.SetViewProjection(camera.projectionMatrix() * camera.worldToCameraMatrix());
    glDisable(GL_CULL_FACE); // the engine's meshes are wound either way, trails and quads seen from both sides
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const Queued& queued : opaque_)
        drawer_.Draw(queued.item);

    // Blended items are still hidden by opaque ones in front, but leave no depth themselves. A
    // near item drawn early because of its sorting layer therefore does not cut out a farther one
    // drawn later.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1.0 gives
    // 0.5 + 0.5 = 1.0, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Queued& queued : transparent_)
        drawer_.Draw(queued.item);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Engine::Desktop
