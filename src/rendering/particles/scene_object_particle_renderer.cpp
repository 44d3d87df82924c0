/*
 * Mirrors live particles with pooled scene objects, pairing them by index. Awake finds the
 * particle system; LateUpdate then copies its particles, tops up the instances, builds one
 * Placement and applies it to the instances in use. Since the instances are children of this
 * object, PlacementOf converts particle coordinates to its local space and Place writes local
 * values.
 */
#include "rendering/particles/scene_object_particle_renderer.h"

#include "engine/core/log.h"
#include "engine/math/quaternion.h"
#include "foundation/pools/scene_object_pool.h"

#include <algorithm>

namespace Qor::Rendering {

void SceneObjectParticleRenderer::Awake()
{
    CachedComponent::Awake();
    cachedParticleSystem = cachedSceneObject()->GetComponent<Engine::ParticleSystem>();
    if (!cachedParticleSystem)
        Engine::Log::Warning("Scene object particle renderer on " + cachedSceneObject()->name() +
                                 " has no particle system to show.",
                             this);
}

void SceneObjectParticleRenderer::LateUpdate()
{
    const Engine::ParticleSystem* system = cachedParticleSystem.Get();
    if (!system)
        return;
    // A copy, so the cut below does not touch the system: of 300 live particles the first 256 are
    // kept and 44 go unshown.
    particles = system->GetParticles();
    if (particles.size() > static_cast<std::size_t>(kMaxParticles))
        particles.resize(static_cast<std::size_t>(kMaxParticles));

    // A copy destroyed from outside is replaced, not used.
    std::erase_if(particleInstances, [](const Engine::Handle<Engine::Transform>& t) { return !t; });
    // Runs after the erase, so destroyed copies are made up for: 3 instances left and 5 particles
    // take two more.
    while (particleInstances.size() < particles.size()) {
        Engine::SceneObject* instance = SceneObjectPool::Instantiate(sceneObjectTemplate.Get(), cachedSceneObject());
        if (!instance) {
            if (!warnedOfMissingTemplate_) {
                warnedOfMissingTemplate_ = true;
                Engine::Log::Warning("Scene object particle renderer on " + cachedSceneObject()->name() +
                                         " has no template to show its particles with.",
                                     this);
            }
            // Leaves fewer instances than particles. The loop below counts instances, so it stays
            // in range, and the next frame tries again without a second warning.
            break;
        }
        particleInstances.push_back(instance->transform());
    }

    const Placement placement = PlacementOf(*system);
    for (std::size_t i = 0; i < particleInstances.size(); ++i) {
        Engine::Transform* instance = particleInstances[i].Get();
        Engine::SceneObject* object = instance->sceneObject();
        if (i < particles.size()) {
            if (!object->activeSelf())
                object->SetActive(true);
            Place(*instance, particles[i], placement);
        } else if (object->activeSelf()) {
            // With 5 instances and 3 particles, indices 3 and 4 are switched off and wait for
            // reuse.
            object->SetActive(false);
        }
    }
}

SceneObjectParticleRenderer::Placement SceneObjectParticleRenderer::PlacementOf(const Engine::ParticleSystem& system)
{
    // Particles of local space are in the system's coordinates and turn with its object. Every
    // instance stays under this object, so its inverse is taken once a frame.
    const Engine::Transform* own = cachedTransform();
    // Enough for particles in world space: with this object unrotated and unscaled at (10, 0, 0),
    // a particle at (12, 0, 0) gets (2, 0, 0).
    Placement placement{own->worldToLocalMatrix(), Engine::Quaternion::Inverse(own->rotation())};
    if (system.simulationSpace == Engine::ParticleSystemSimulationSpace::Local) {
        const Engine::Transform* space = system.transform();
        // The right-hand factor applies first: system space to world, then world to this object.
        // When both are the same object, the two cancel out.
        placement.points = placement.points * space->localToWorldMatrix();
        placement.rotation = placement.rotation * space->rotation();
    }
    return placement;
}

void SceneObjectParticleRenderer::Place(Engine::Transform& instance, const Engine::Particle& particle,
                                        const Placement& placement) const
{
    const Engine::Vector3 position = placement.points.MultiplyPoint3x4(particle.position);
    const Engine::Quaternion rotation =
        placement.rotation * Engine::Quaternion::AngleAxis(particle.rotation, rotationAxis);
    instance.SetLocalPosition(position);
    instance.SetLocalRotation(rotation);
    // A local scale, so this object's own scale multiplies the particle's size.
    instance.SetLocalScale(Engine::Vector3::one * particle.size);
}

} // namespace Qor::Rendering
