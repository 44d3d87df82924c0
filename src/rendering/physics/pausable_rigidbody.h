#pragma once

#include "device/input/ireset.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "foundation/jobs/ipausable.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Physics {

// Holds the rigid body on its object still and lets it go again with the motion it had.
class PausableRigidbody : public CachedComponent, public IPausable, public IReset {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    Engine::Handle<Engine::Rigidbody> cachedRigidbody; // taken at wake
    Engine::Vector3 lastVelocity = Engine::Vector3::zero;
    Engine::Vector3 lastAngularVelocity = Engine::Vector3::zero;
    bool wasKinematic = false;

    void Awake() override;

    bool IsPaused() const override { return isPaused; }
    bool Pause() override;
    bool Continue() override;
    // Running again, with the remembered motion dropped.
    void DoReset() override;

private:
    Engine::Rigidbody* Body();

    bool isPaused = false;
};

} // namespace Qor::Physics
