#pragma once

#include "device/input/ireset.h"
#include "engine/core/object.h"
#include "engine/rendering/particle_system.h"
#include "foundation/jobs/ipausable.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Rendering {

// Lets the framework's pause hold the particle system on its object, children included, and
// let it go again. A system that was not playing when paused is left as it was on Continue.
class PauseableParticleSystem : public CachedComponent, public IPausable, public IReset {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    bool wasPlaying = false;
    Engine::Handle<Engine::ParticleSystem> cachedParticleSystem; // taken at wake

    void Awake() override;

    bool IsPaused() const override { return isPaused; }
    bool Pause() override;
    bool Continue() override;
    // Forgets the pause; the particle system is not touched.
    void DoReset() override { isPaused = false; }

private:
    bool isPaused = false;
};

} // namespace Qor::Rendering
