/*
 * Applies forces, torques and settings to a rigid body, reads points from it, and works out a
 * launch velocity. The body is looked up at entry, and the actions on it ask Body() at every run
 * and do nothing when it gives null. GetTrajectoryVelocity needs no body: it uses its parameters
 * and the gravity of the physics world.
 */
#include "behaviour/actions/rigidbody_actions.h"

#include "behaviour/actions/scene_object_action.h"
#include "engine/physics/physics.h"

namespace StateMachine::Action::URigidbody {

void RigidbodyAction::OnEnter()
{
    rigidbody = EntryComponent<Engine::Rigidbody>(*this, sceneObject, "", "Rigidbody", kAddedInSameState);
}

void AddForce::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->AddForce(Read(force), mode);
}

void AddRelativeForce::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->AddRelativeForce(Read(force), mode);
}

void AddForceAtPosition::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->AddForceAtPosition(Read(force), Read(position), mode);
}

void AddTorque::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->AddTorque(Read(torque), mode);
}

void AddRelativeTorque::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->AddRelativeTorque(Read(torque), mode);
}

void AddExplosionForce::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->AddExplosionForce(Read(explosionForce), Read(position), Read(radius), Read(upwardsModifier), mode);
}

void SetVelocity::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->velocity = Read(velocity);
}

void SetMass::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->mass = Read(mass);
}

void SetDrag::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->drag = Read(drag);
}

void SetAngularDrag::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->angularDrag = Read(angularDrag);
}

void UseGravity::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->useGravity = Read(useGravity);
}

void SetKinematic::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->isKinematic = Read(value);
}

void GetClosestPointOnBounds::DoWork()
{
    // Without a body nothing is written, so `store` keeps its earlier value.
    if (const Engine::Rigidbody* body = Body())
        Write(store, body->ClosestPointOnBounds(Read(position)));
}

void GetPointVelocity::DoWork()
{
    if (const Engine::Rigidbody* body = Body())
        Write(store, body->GetPointVelocity(Read(worldPoint)));
}

void Sleep::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->Sleep();
}

void WakeUp::DoWork()
{
    if (Engine::Rigidbody* body = Body())
        body->WakeUp();
}

void GetTrajectoryVelocity::DoWork()
{
    const Engine::Vector3 from = Read(start);
    Engine::Vector3 to = Read(target);
    // Moves the aim point beyond the target, along the line from the start, by `multiplier` units:
    // from (0, 0, 0) to (3, 0, 4) with 5 gives (6, 0, 8).
    to = to + (to - from).Normalized() * Read(multiplier);
    Write(target, to);

    // Level speed over the ground and the rising speed that gravity has used up after t.
    const Engine::Vector3 d = to - from;
    const Engine::Vector3 level(d.x, 0.0f, d.z);
    // Both speeds are divided by the flight time, so it must not be 0.
    const float t = Read(time);
    // Only the strength of gravity is used; the arc takes its pull to be straight down y.
    const float g = Engine::Physics::gravity().Magnitude();
    Engine::Vector3 velocity = level.Normalized() * (level.Magnitude() / t);
    // With d = (6, 4, 8), t = 2 and g = 10, the level part is (3, 0, 4) and y is 2 + 10 = 12;
    // after 2 seconds the rise is 24 - 20 = 4, as wanted.
    velocity.y = d.y / t + 0.5f * g * t;
    Write(store, velocity);
}

} // namespace StateMachine::Action::URigidbody
