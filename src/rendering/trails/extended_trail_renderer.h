#pragma once

#include "engine/math/vector3.h"
#include "engine/rendering/camera.h"
#include "rendering/trails/trail_renderer.h"
#include "rendering/trails/trail_section.h"

namespace Qor::Rendering {

// A section of an ExtendedTrailRenderer: the ribbon turns about its direction.
class ExtendedTrailSection : public TrailSection {
public:
    static constexpr bool kHasNormal = false;
    Engine::Vector3 direction{1.0f, 0.0f, 0.0f};
    Engine::Vector3 perpendicular = Engine::Vector3::zero;

    void OnReturnedToPool() noexcept override
    {
        TrailSection::OnReturnedToPool();
        perpendicular = Engine::Vector3::zero;
        direction = {1.0f, 0.0f, 0.0f};
    }
};

// Ribbons behind a moving scene object that face a camera, or a fixed direction.
class ExtendedTrailRenderer : public TrailRenderer<ExtendedTrailSection> {
    RTTR_ENABLE(Qor::Rendering::TrailRenderer<ExtendedTrailSection>)
public:
    Engine::Handle<Engine::Camera> targetCamera; // the main camera when unset at wake
    Engine::Vector3 faces{0.0f, 0.0f, -1.0f};
    bool alwaysFaces = true; // false: face targetCamera, recomputed every update

    void Awake() override;

protected:
    // The section's direction is taken at its first build; the ribbon turns towards the
    // camera in every update, or about `faces` once.
    Engine::Vector3 Offset(Trail& trail, int k) override;
    void ApplyRendererSettings(Engine::MeshRenderer& renderer) override;
};

} // namespace Qor::Rendering
