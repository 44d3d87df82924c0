/*
 * Moves live particles towards a target by an eased share of their way, set by the time since
 * enabling. Awake looks up the particle system and the ease once, OnEnable restarts the clock, and
 * Update reads the particles, shifts them and writes them back.
 */
#include "rendering/effects/particle_attractor.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

#include <algorithm>

namespace Qor::EffectSystem::Attractor {

void ParticleAttractor::Awake()
{
    CachedComponent::Awake();
    InitializeCaches();
    cachedParticleSystem = sceneObject()->GetComponent<Engine::ParticleSystem>();
    // A negative maxParticles would turn into a huge size in the cast, so it is raised to 0 first.
    if (const Engine::ParticleSystem* system = cachedParticleSystem.Get())
        particles.reserve(static_cast<std::size_t>(std::max(0, system->maxParticles)));
    easeFunction = Engine::TweenEase::Get(easeType);
    elapsedTime = 0.0f;
}

void ParticleAttractor::OnEnable()
{
    CachedComponent::OnEnable();
    elapsedTime = 0.0f;
}

Engine::Vector3 ParticleAttractor::TargetPoint()
{
    if (const Engine::Transform* to = target.Get())
        return to->position();
    if (targetPosition)
        return *targetPosition;
    return cachedTransform()->position();
}

void ParticleAttractor::Update()
{
    Engine::ParticleSystem* system = cachedParticleSystem.Get();
    if (!system || !easeFunction)
        return;
    // Held at the duration: past it, in-out eases climb above 1 and the particles would
    // overshoot the target and fly off.
    elapsedTime = std::min(elapsedTime + Engine::Time::deltaTime(), std::max(duration, 0.0f));
    // The share applies to the way still left, so frames add up: with CubicInOut over 2 seconds
    // the factor after 1 second is 0.5, and a particle 8 units away is 4 away after that frame.
    const float factor = easeFunction(elapsedTime, 0.0f, 1.0f, duration);
    Engine::Vector3 point = TargetPoint();
    // Particles of local space live in the system's own coordinates.
    if (system->simulationSpace == Engine::ParticleSystemSimulationSpace::Local)
        point = system->transform()->InverseTransformPoint(point);

    particles = system->GetParticles();
    for (Engine::Particle& particle : particles)
        particle.position += (point - particle.position) * factor;
    system->SetParticles(particles);
}

} // namespace Qor::EffectSystem::Attractor
