#pragma once

#include "engine/math/vector3.h"
#include "rendering/trails/trail_renderer.h"
#include "rendering/trails/trail_section.h"

namespace Qor::Rendering {

// A section of an AdvancedTrailRenderer: the object's up and right axes at its emission.
class AdvancedTrailSection : public TrailSection {
public:
    static constexpr bool kHasNormal = true;
    Engine::Vector3 up = Engine::Vector3::zero;
    Engine::Vector3 normal = Engine::Vector3::zero;

    void OnReturnedToPool() noexcept override
    {
        TrailSection::OnReturnedToPool();
        up = Engine::Vector3::zero;
    }
};

// Ribbons that keep the object's own up axis of the moment each section was emitted, with
// normals; they always cast shadows and blend light probes.
class AdvancedTrailRenderer : public TrailRenderer<AdvancedTrailSection> {
    RTTR_ENABLE(Qor::Rendering::TrailRenderer<AdvancedTrailSection>)

protected:
    void OnEmit(AdvancedTrailSection& section) override;
    Engine::Vector3 Offset(Trail& trail, int k) override { return trail.sections[static_cast<std::size_t>(k)]->up; }
    void ApplyRendererSettings(Engine::MeshRenderer& renderer) override;
};

} // namespace Qor::Rendering
