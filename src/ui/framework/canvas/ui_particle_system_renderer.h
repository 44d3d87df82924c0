#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/math/matrix4x4.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/particle_system_renderer.h"
#include "engine/ui/maskable_graphic.h"

namespace Qor::UI::Canvas {

// Draws the particle system of its object as a canvas graphic, so that its particles sort,
// mask and clip like any other canvas element: once a frame, just before the canvases are
// drawn, it bakes the particles (or, as a trail renderer, their trails) into its own mesh in
// the object's space and hands that to the canvas renderer; the system's own renderer is
// switched off in play. A system with trails gets a hidden child renderer for them.
class UIParticleSystemRenderer : public Engine::MaskableGraphic {
    RTTR_ENABLE(Engine::MaskableGraphic)
public:
    Engine::Handle<Engine::ParticleSystem> cachedParticleSystem;
    Engine::Handle<Engine::ParticleSystemRenderer> cachedParticleSystemRenderer;
    Engine::Handle<UIParticleSystemRenderer> trailParticleSystemRenderer;
    bool isTrail = false;

    // The name of the child that draws the trails.
    static constexpr const char* trailObjectName = "[UIParticle] Trail";

    // The baked mesh; there while the renderer is enabled.
    Engine::Mesh* particlesMesh() const { return particlesMesh_.Get(); }

    // The first sprite of a sprite sheet, else the main texture of the particle renderer's
    // material (its trail material for trails; outside play its shared material), else the
    // plain white texture.
    Engine::Texture* mainTexture() const override;
    // The particle renderer's shared material, when it has one, masked as the base does.
    Engine::Material* GetModifiedMaterial(Engine::Material* baseMaterial) const override;

    // Switches the trail child on while this particle renderer is active and the system's
    // trails are on, making it on first need; off otherwise.
    void CheckTrail();
    // Bakes the mesh and hands it to the canvas renderer; the will-render notice runs it.
    void UpdateParticlesMesh();
    // Where the baked vertices are taken into the object's space, by simulation space.
    static Engine::Matrix4x4 BakeToLocal(const Engine::ParticleSystem& system, bool& useTransform);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The mesh comes from the bake instead.
    void UpdateGeometry() override {}

private:
    void Unregister();

    Engine::Handle<Engine::Mesh> particlesMesh_;
    Engine::CallbackId willRenderId_ = 0;
};

} // namespace Qor::UI::Canvas
