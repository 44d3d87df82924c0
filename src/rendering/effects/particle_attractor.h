#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/rendering/particle_system.h"
#include "engine/tween/tween_ease.h"
#include "foundation/singletons/cached_component.h"

#include <optional>
#include <vector>

namespace Qor::EffectSystem::Attractor {

// Pulls the live particles of its object's particle system towards a target: each frame a
// particle covers the eased share of its way that the time since enabling gives, so at
// `duration` every particle sits on the target, and stays there.
class ParticleAttractor : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    Engine::Handle<Engine::Transform> target;
    float duration = 2.0f; // seconds
    Engine::TweenEaseType easeType = Engine::TweenEaseType::CubicInOut;

    Engine::Transform* Target() const { return target.Get(); }
    void SetTarget(Engine::Transform* value) { target = value; }
    // Used when there is no target transform; the object's own position without either.
    const std::optional<Engine::Vector3>& TargetPosition() const { return targetPosition; }
    void SetTargetPosition(const std::optional<Engine::Vector3>& value) { targetPosition = value; }

    float totalElapsedTime() const { return elapsedTime; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Vector3 TargetPoint();

    std::optional<Engine::Vector3> targetPosition;
    Engine::Handle<Engine::ParticleSystem> cachedParticleSystem;
    std::vector<Engine::Particle> particles;
    Engine::TweenEase::Function easeFunction;
    float elapsedTime = 0.0f;
};

} // namespace Qor::EffectSystem::Attractor
