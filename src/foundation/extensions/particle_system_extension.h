#pragma once

#include "engine/rendering/particle_system.h"

namespace Qor::Extensions {

class ParticleSystemExtension {
public:
    ParticleSystemExtension() = delete;

    // Particles already emitted live on.
    static void EnableEmission(Engine::ParticleSystem* system, bool enable) { system->emissionEnabled = enable; }
    // Restarts the effect from empty: stop, time 0, clear, play.
    static void PlayOneShot(Engine::ParticleSystem* system, bool withChildren)
    {
        system->Stop(withChildren);
        system->SetTime(0.0f);
        system->Clear(withChildren);
        system->Play(withChildren);
    }
};

} // namespace Qor::Extensions
