/*
 * Freezes a rigid body by making it kinematic and putting it to sleep, and gives the saved state
 * back on Continue. Pause saves the kinematic flag and both velocities, Continue reads them back,
 * and isPaused keeps a second Pause from overwriting them with the frozen values.
 */
#include "rendering/physics/pausable_rigidbody.h"

#include "engine/core/scene_object.h"

namespace Qor::Physics {

void PausableRigidbody::Awake()
{
    CachedComponent::Awake();
    cachedRigidbody = sceneObject()->GetComponent<Engine::Rigidbody>();
}

Engine::Rigidbody* PausableRigidbody::Body()
{
    // Looked up again while the handle is empty, so a body added after wake is still found.
    if (!cachedRigidbody)
        cachedRigidbody = sceneObject()->GetComponent<Engine::Rigidbody>();
    return cachedRigidbody.Get();
}

bool PausableRigidbody::Pause()
{
    if (isPaused)
        return false;
    if (Engine::Rigidbody* body = Body()) {
        wasKinematic = body->isKinematic;
        lastVelocity = body->velocity;
        lastAngularVelocity = body->angularVelocity;
        // Comes after the saves above, which would otherwise record zeros.
        if (!body->isKinematic) {
            body->velocity = Engine::Vector3::zero;
            body->angularVelocity = Engine::Vector3::zero;
        }
        body->isKinematic = true;
        body->Sleep();
    }
    isPaused = true;
    return true;
}

bool PausableRigidbody::Continue()
{
    if (!isPaused)
        return false;
    if (Engine::Rigidbody* body = Body()) {
        // Restored before the velocities, so they are set on a body that is dynamic again. One
        // that was kinematic before the pause goes back to sleep instead.
        body->isKinematic = wasKinematic;
        if (body->isKinematic) {
            body->Sleep();
        } else {
            body->WakeUp();
            body->velocity = lastVelocity;
            body->angularVelocity = lastAngularVelocity;
        }
    }
    isPaused = false;
    return true;
}

void PausableRigidbody::DoReset()
{
    isPaused = false;
    lastVelocity = Engine::Vector3::zero;
    lastAngularVelocity = Engine::Vector3::zero;
    if (Engine::Rigidbody* body = Body()) {
        if (body->isKinematic) {
            body->Sleep();
        } else {
            body->WakeUp();
            body->velocity = Engine::Vector3::zero;
            body->angularVelocity = Engine::Vector3::zero;
        }
    }
}

} // namespace Qor::Physics
