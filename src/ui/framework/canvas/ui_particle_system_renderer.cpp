/*
 * Draws a particle system as a canvas graphic by baking its particles into a mesh. OnEnable finds
 * the system, creates the mesh and registers a callback that runs UpdateParticlesMesh before
 * canvases render; each run bakes, moves the vertices into local space and hands mesh and texture
 * to the canvas renderer. Trails need a mesh of their own, so CheckTrail keeps a hidden child with
 * a second instance of this class, marked isTrail. OnDisable undoes the callback and the mesh, and
 * OnDestroy removes the child.
 */
#include "ui/framework/canvas/ui_particle_system_renderer.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_render_phase.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/pools/cached_list.h"

#include <exception>

namespace Qor::UI::Canvas {

using Engine::Handle;
using Engine::Matrix4x4;
using Engine::ParticleSystem;
using Engine::ParticleSystemSimulationSpace;
using Engine::Vector3;

namespace {

// What a particle graphic shows when its materials give no texture.
struct WhiteTexture {
    Handle<Engine::Texture2D> texture;
};

Engine::Texture* PlainWhite()
{
    // The texture belongs to the current runtime's services and is created on first use, so the
    // graphics of one runtime share it.
    WhiteTexture& state = Engine::Runtime::Current().Service<WhiteTexture>();
    if (!state.texture) {
        Engine::Texture2D* white = Engine::Texture2D::Create(1, 1);
        white->SetName("UI White Texture");
        white->SetPixel(0, 0, Engine::Color::white);
        white->Apply();
        state.texture = Handle<Engine::Texture2D>(white);
    }
    return state.texture.Get();
}

void ClearMesh(Engine::Mesh& mesh)
{
    // Triangles go first, so that no index points at a vertex already removed.
    mesh.SetTriangles({});
    mesh.SetVertices({});
    mesh.SetUv({});
    mesh.SetColors({});
}

// A zero scale has no inverse; it keeps the mesh collapsed instead of filling it with
// numbers that are none.
float Inverse(float scale) { return scale != 0.0f ? 1.0f / scale : 0.0f; }

} // namespace

// Tries the sources in order: the first sprite of an enabled sprite sheet, then the main texture
// of the material, then plain white. A trail skips the sheet and reads the trail material.
Engine::Texture* UIParticleSystemRenderer::mainTexture() const
{
    const ParticleSystem* system = cachedParticleSystem.Get();
    if (!isTrail && system) {
        const auto& sheet = system->textureSheetAnimation;
        if (sheet.enabled && sheet.mode == Engine::ParticleSystemAnimationMode::Sprites && !sheet.sprites.empty())
            if (const Engine::Sprite* first = sheet.sprites.front().Get(); first && first->texture())
                return first->texture();
    }
    if (Engine::ParticleSystemRenderer* renderer = cachedParticleSystemRenderer.Get()) {
        const Engine::Material* material = isTrail                        ? renderer->trailMaterial.Get()
                                           : Engine::Application::isPlaying() ? renderer->material()
                                                                              : renderer->sharedMaterial();
        if (material && material->HasProperty(Engine::Material::mainTextureProperty))
            if (Engine::Texture* texture = material->mainTexture())
                return texture;
    }
    return PlainWhite();
}

Engine::Material* UIParticleSystemRenderer::GetModifiedMaterial(Engine::Material* baseMaterial) const
{
    // The particle renderer's shared material replaces the one passed in before the base class
    // makes its changes, so those apply to the particle material.
    if (const Engine::ParticleSystemRenderer* renderer = cachedParticleSystemRenderer.Get())
        if (Engine::Material* shared = renderer->sharedMaterial())
            baseMaterial = shared;
    return MaskableGraphic::GetModifiedMaterial(baseMaterial);
}

// Runs on enable, on disable and before each bake, so switching trails on or off in the particle
// system takes effect at the next canvas render. The child is made on first need and afterwards
// only enabled or disabled.
void UIParticleSystemRenderer::CheckTrail()
{
    const ParticleSystem* system = cachedParticleSystem.Get();
    if (!(isActiveAndEnabled() && !isTrail && system && system->trails.enabled)) {
        if (UIParticleSystemRenderer* trail = trailParticleSystemRenderer.Get())
            trail->SetEnabled(false);
        return;
    }
    if (!trailParticleSystemRenderer) {
        Engine::RectTransform* rect = Engine::RectTransform::CreateObject(trailObjectName, transform());
        Engine::SceneObject* child = rect->sceneObject();
        child->SetHideFlags(Engine::HideAndDontSave);
        rect->SetLocalPosition(Vector3::zero);
        rect->SetLocalRotation(Engine::Quaternion::identity);
        rect->SetLocalScale(Vector3::one);
        auto* trail = child->AddComponent<UIParticleSystemRenderer>();
        trail->cachedParticleSystem = cachedParticleSystem;
        trail->cachedParticleSystemRenderer = cachedParticleSystemRenderer;
        // Makes the child bake trails instead of particles, and stops it from creating a trail
        // child of its own.
        trail->isTrail = true;
        trailParticleSystemRenderer = Handle<UIParticleSystemRenderer>(trail);
    }
    trailParticleSystemRenderer->SetEnabled(true);
}

// Returns the matrix that brings baked vertices into the system's local space, and tells the
// caller through useTransform how to bake. The two belong together: a matrix used with the other
// flag would misplace the particles.
Matrix4x4 UIParticleSystemRenderer::BakeToLocal(const ParticleSystem& system, bool& useTransform)
{
    const Engine::Transform* transform = system.transform();
    switch (system.simulationSpace) {
    case ParticleSystemSimulationSpace::Local: {
        useTransform = true;
        const Vector3 scale = transform->lossyScale();
        // The bake turned the scaled particles; undone in the reverse order.
        return Matrix4x4::Scale({Inverse(scale.x), Inverse(scale.y), Inverse(scale.z)}) *
               Matrix4x4::Rotate(Engine::Quaternion::Inverse(transform->rotation()));
    }
    case ParticleSystemSimulationSpace::World:
        useTransform = false;
        return transform->worldToLocalMatrix();
    case ParticleSystemSimulationSpace::Custom:
        break;
    }
    // Without a space of its own to take the particles from, they are drawn as they stand.
    useTransform = false;
    return Matrix4x4::identity;
}

void UIParticleSystemRenderer::UpdateParticlesMesh()
{
    // This runs inside the canvas render callback, so an exception is logged here instead of
    // escaping into the render phase.
    try {
        CheckTrail();
        const ParticleSystem* system = cachedParticleSystem.Get();
        Engine::Mesh* mesh = particlesMesh_.Get();
        if (!system || !mesh)
            return;
        // While playing, the system's own renderer is switched off, or the particles would be
        // drawn twice. Repeating this on each update also undoes a later re-enabling.
        if (Engine::Application::isPlaying())
            if (Engine::ParticleSystemRenderer* own = cachedParticleSystemRenderer.Get())
                own->SetEnabled(false);

        const Engine::Canvas* drawnIn = canvas();
        const Engine::Camera* camera = drawnIn && drawnIn->worldCamera ? drawnIn->worldCamera.Get() : nullptr;
        if (!camera)
            camera = Engine::Camera::main();

        bool useTransform = false;
        const Matrix4x4 toLocal = BakeToLocal(*system, useTransform);
        // Cleared even when no particles are left, so the last ones do not stay on screen.
        ClearMesh(*mesh);
        if (system->particleCount() > 0) {
            if (isTrail)
                system->BakeTrailMesh(mesh, camera, useTransform);
            else
                system->BakeMesh(mesh, camera, useTransform);
            auto vertices = CachedList<Vector3>::Get();
            vertices->assign(mesh->vertices().begin(), mesh->vertices().end());
            for (Vector3& vertex : *vertices)
                vertex = toLocal.MultiplyPoint3x4(vertex);
            mesh->SetVertices(std::vector<Vector3>(vertices->begin(), vertices->end()));
        }
        Engine::CanvasRenderer* renderer = canvasRenderer();
        renderer->SetMesh(mesh);
        renderer->SetTexture(mainTexture());
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, this);
    }
}

void UIParticleSystemRenderer::OnEnable()
{
    // A trail renderer was given its system by its maker; its own object has none.
    if (!cachedParticleSystem)
        cachedParticleSystem = Handle<ParticleSystem>(sceneObject()->GetComponent<ParticleSystem>());
    if (!cachedParticleSystemRenderer)
        cachedParticleSystemRenderer =
            Handle<Engine::ParticleSystemRenderer>(sceneObject()->GetComponent<Engine::ParticleSystemRenderer>());
    // Each enable makes a new mesh, which OnDisable destroys; the two must stay paired or meshes
    // pile up.
    Engine::Mesh* mesh = Engine::DataAsset::Create<Engine::Mesh>();
    mesh->SetName("UI Particles");
    particlesMesh_ = Handle<Engine::Mesh>(mesh);
    CheckTrail();
    MaskableGraphic::OnEnable();
    // Drops an earlier registration first, so that the callback is not held twice.
    Unregister();
    const Handle<UIParticleSystemRenderer> self(this);
    willRenderId_ = Engine::CanvasRenderPhase::willRenderCanvases().Add(
        Engine::CallbackKey{this, "UpdateParticlesMesh"}, [self] {
            if (UIParticleSystemRenderer* renderer = self.Get(); renderer && !renderer->IsDestroyRequested())
                renderer->UpdateParticlesMesh();
        });
}

void UIParticleSystemRenderer::OnDisable()
{
    // The callback goes before the mesh it fills.
    Unregister();
    if (Engine::Mesh* mesh = particlesMesh_.Get()) {
        // The canvas renderer lets go of the mesh before it is destroyed, but only if it still
        // shows this one; a mesh set by other code stays.
        if (Engine::CanvasRenderer* renderer = sceneObject()->GetComponent<Engine::CanvasRenderer>();
            renderer && renderer->GetMesh() == mesh)
            renderer->SetMesh(nullptr);
        Engine::Object::DestroyImmediate(mesh);
    }
    particlesMesh_ = {};
    CheckTrail();
    MaskableGraphic::OnDisable();
}

void UIParticleSystemRenderer::OnDestroy()
{
    // Does nothing when OnDisable has already unregistered.
    Unregister();
    // The hidden trail child is this renderer's; nobody else would ever remove it.
    if (UIParticleSystemRenderer* trail = trailParticleSystemRenderer.Get(); trail && !trail->IsDestroyRequested())
        Engine::Object::Destroy(trail->sceneObject());
    MaskableGraphic::OnDestroy();
}

void UIParticleSystemRenderer::Unregister()
{
    // An id of 0 means not registered, which makes repeated calls harmless.
    if (willRenderId_ != 0)
        Engine::CanvasRenderPhase::willRenderCanvases().Remove(willRenderId_);
    willRenderId_ = 0;
}

} // namespace Qor::UI::Canvas
