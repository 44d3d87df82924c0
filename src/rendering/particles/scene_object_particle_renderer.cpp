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
    particles = system->GetParticles();
    if (particles.size() > static_cast<std::size_t>(kMaxParticles))
        particles.resize(static_cast<std::size_t>(kMaxParticles));

    // A copy destroyed from outside is replaced, not used.
    std::erase_if(particleInstances, [](const Engine::Handle<Engine::Transform>& t) { return !t; });
    while (particleInstances.size() < particles.size()) {
        Engine::SceneObject* instance = SceneObjectPool::Instantiate(sceneObjectTemplate.Get(), cachedSceneObject());
        if (!instance) {
            if (!warnedOfMissingTemplate_) {
                warnedOfMissingTemplate_ = true;
                Engine::Log::Warning("Scene object particle renderer on " + cachedSceneObject()->name() +
                                         " has no template to show its particles with.",
                                     this);
            }
            break;
        }
        particleInstances.push_back(instance->transform());
    }

    for (std::size_t i = 0; i < particleInstances.size(); ++i) {
        Engine::Transform* instance = particleInstances[i].Get();
        Engine::SceneObject* object = instance->sceneObject();
        if (i < particles.size()) {
            if (!object->activeSelf())
                object->SetActive(true);
            Place(*instance, particles[i], *system);
        } else if (object->activeSelf()) {
            object->SetActive(false);
        }
    }
}

void SceneObjectParticleRenderer::Place(Engine::Transform& instance, const Engine::Particle& particle,
                                        const Engine::ParticleSystem& system) const
{
    // Particles of local space are in the system's coordinates and turn with its object.
    const Engine::Quaternion spin = Engine::Quaternion::AngleAxis(particle.rotation, rotationAxis);
    if (system.simulationSpace == Engine::ParticleSystemSimulationSpace::Local) {
        const Engine::Transform* space = system.transform();
        instance.SetPositionAndRotation(space->TransformPoint(particle.position), space->rotation() * spin);
    } else {
        instance.SetPositionAndRotation(particle.position, spin);
    }
    instance.SetLocalScale(Engine::Vector3::one * particle.size);
}

} // namespace Qor::Rendering
