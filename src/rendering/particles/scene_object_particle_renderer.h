#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/rendering/particle_system.h"
#include "foundation/singletons/cached_component.h"

#include <vector>

namespace Qor::Rendering {

// Shows a pooled copy of a template at the place of every live particle of the particle system
// on its object, turned by the particle's rotation and scaled by its size, after every frame.
// At most kMaxParticles are shown. Copies are kept once taken: those without a particle are
// only deactivated.
class SceneObjectParticleRenderer : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static constexpr int kMaxParticles = 256;

    Engine::Handle<Engine::SceneObject> sceneObjectTemplate;
    Engine::Vector3 rotationAxis{0.0f, 0.0f, 1.0f};
    Engine::Handle<Engine::ParticleSystem> cachedParticleSystem; // the object's, taken at wake
    std::vector<Engine::Handle<Engine::Transform>> particleInstances;
    std::vector<Engine::Particle> particles; // the live particles of the last update

    void Awake() override;
    void LateUpdate() override;

private:
    // From the particles' space to the space of the instances under this object.
    struct Placement {
        Engine::Matrix4x4 points;
        Engine::Quaternion rotation;
    };
    Placement PlacementOf(const Engine::ParticleSystem& system);
    void Place(Engine::Transform& instance, const Engine::Particle& particle, const Placement& placement) const;

    bool warnedOfMissingTemplate_ = false;
};

} // namespace Qor::Rendering
