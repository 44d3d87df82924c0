/*
 * Pauses and resumes a particle system once per request: isPaused makes a repeated Pause or
 * Continue return false, and wasPlaying carries the system's state from one to the other.
 */
#include "rendering/particles/pauseable_particle_system.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Qor::Rendering {

void PauseableParticleSystem::Awake()
{
    CachedComponent::Awake();
    cachedParticleSystem = cachedSceneObject()->GetComponent<Engine::ParticleSystem>();
    if (!cachedParticleSystem)
        Engine::Log::Warning("Pauseable particle system on " + cachedSceneObject()->name() +
                                 " has no particle system to pause.",
                             this);
}

bool PauseableParticleSystem::Pause()
{
    if (isPaused)
        return false;
    Engine::ParticleSystem* system = cachedParticleSystem.Get();
    // Read before Pause(true), which would change the answer; false without a system.
    wasPlaying = system && system->isPlaying();
    if (system)
        system->Pause(true);
    // Set even without a system, so Pause and Continue still pair up.
    isPaused = true;
    return true;
}

bool PauseableParticleSystem::Continue()
{
    if (!isPaused)
        return false;
    isPaused = false;
    if (Engine::ParticleSystem* system = cachedParticleSystem.Get(); system && wasPlaying)
        system->Play(true);
    return true;
}

} // namespace Qor::Rendering
