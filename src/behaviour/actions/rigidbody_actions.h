#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/vector3_parameter.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/rigidbody.h"

// Forces, velocities and settings of the rigid body of a scene object, and the launch
// velocity that carries a body to a point.
namespace StateMachine::Action::URigidbody {

// An action on the rigid body of the scene object held in its own object parameter. Its
// entry looks the body up anew and switches the action off with a warning when the object or
// its body is missing; the run patterns above it then do nothing.
class RigidbodyAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<Engine::Rigidbody> rigidbody; // the body found at entry

    void OnEnter() override;

protected:
    // The body kept at entry; null once it is gone.
    Engine::Rigidbody* Body() const { return rigidbody.Get(); }
};

// Works on entry; with `everyFrame` repeats at every frame.
class StandardRigidbodyAction : public StandardOf<RigidbodyAction> {
    RTTR_ENABLE(RigidbodyAction)
};

// Works on entry; with `everyFrame` repeats in every physics step instead of every frame,
// so that a force is added once per step of the simulation.
class PhysicsStepRigidbodyAction : public StandardRigidbodyAction {
    RTTR_ENABLE(StandardRigidbodyAction)
public:
    void OnUpdate() override {}
    void OnFixedUpdate() override { Run(); }
};

class OnceUnfinishedRigidbodyAction : public OnceUnfinishedOf<RigidbodyAction> {
    RTTR_ENABLE(RigidbodyAction)
};

// `force` in world space.
class AddForce final : public PhysicsStepRigidbodyAction {
    RTTR_ENABLE(PhysicsStepRigidbodyAction)
public:
    Engine::Handle<Vector3Parameter> force;
    Engine::ForceMode mode = Engine::ForceMode::Force;

protected:
    void DoWork() override;
};

// `force` in the body's local space.
class AddRelativeForce final : public PhysicsStepRigidbodyAction {
    RTTR_ENABLE(PhysicsStepRigidbodyAction)
public:
    Engine::Handle<Vector3Parameter> force;
    Engine::ForceMode mode = Engine::ForceMode::Force;

protected:
    void DoWork() override;
};

// `force` at the world point `position`, which can also turn the body.
class AddForceAtPosition final : public PhysicsStepRigidbodyAction {
    RTTR_ENABLE(PhysicsStepRigidbodyAction)
public:
    Engine::Handle<Vector3Parameter> force;
    Engine::Handle<Vector3Parameter> position;
    Engine::ForceMode mode = Engine::ForceMode::Force;

protected:
    void DoWork() override;
};

// `torque` in world space.
class AddTorque final : public PhysicsStepRigidbodyAction {
    RTTR_ENABLE(PhysicsStepRigidbodyAction)
public:
    Engine::Handle<Vector3Parameter> torque;
    Engine::ForceMode mode = Engine::ForceMode::Force;

protected:
    void DoWork() override;
};

// `torque` in the body's local space.
class AddRelativeTorque final : public PhysicsStepRigidbodyAction {
    RTTR_ENABLE(PhysicsStepRigidbodyAction)
public:
    Engine::Handle<Vector3Parameter> torque;
    Engine::ForceMode mode = Engine::ForceMode::Force;

protected:
    void DoWork() override;
};

// The engine's explosion from `position` with `radius`, lifted by `upwardsModifier`.
class AddExplosionForce final : public PhysicsStepRigidbodyAction {
    RTTR_ENABLE(PhysicsStepRigidbodyAction)
public:
    Engine::Handle<FloatParameter> explosionForce;
    Engine::Handle<Vector3Parameter> position;
    Engine::Handle<FloatParameter> radius;
    Engine::Handle<FloatParameter> upwardsModifier;
    Engine::ForceMode mode = Engine::ForceMode::Force;

protected:
    void DoWork() override;
};

// The body's velocity = `velocity`; with `everyFrame` held in every physics step.
class SetVelocity final : public PhysicsStepRigidbodyAction {
    RTTR_ENABLE(PhysicsStepRigidbodyAction)
public:
    Engine::Handle<Vector3Parameter> velocity;

protected:
    void DoWork() override;
};

class SetMass final : public StandardRigidbodyAction {
    RTTR_ENABLE(StandardRigidbodyAction)
public:
    Engine::Handle<FloatParameter> mass;

protected:
    void DoWork() override;
};

// Linear drag.
class SetDrag final : public StandardRigidbodyAction {
    RTTR_ENABLE(StandardRigidbodyAction)
public:
    Engine::Handle<FloatParameter> drag;

protected:
    void DoWork() override;
};

class SetAngularDrag final : public StandardRigidbodyAction {
    RTTR_ENABLE(StandardRigidbodyAction)
public:
    Engine::Handle<FloatParameter> angularDrag;

protected:
    void DoWork() override;
};

// Whether gravity acts on the body.
class UseGravity final : public StandardRigidbodyAction {
    RTTR_ENABLE(StandardRigidbodyAction)
public:
    Engine::Handle<BoolParameter> useGravity;

protected:
    void DoWork() override;
};

// Whether the body is moved only by code, not by forces.
class SetKinematic final : public StandardRigidbodyAction {
    RTTR_ENABLE(StandardRigidbodyAction)
public:
    Engine::Handle<BoolParameter> value;

protected:
    void DoWork() override;
};

// `store` = the point of the body's bounds closest to `position`.
class GetClosestPointOnBounds final : public StandardRigidbodyAction {
    RTTR_ENABLE(StandardRigidbodyAction)
public:
    Engine::Handle<Vector3Parameter> position;
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override;
};

// `store` = the velocity of the body at the world point `worldPoint`.
class GetPointVelocity final : public StandardRigidbodyAction {
    RTTR_ENABLE(StandardRigidbodyAction)
public:
    Engine::Handle<Vector3Parameter> worldPoint;
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override;
};

// Puts the body to sleep on entry and stays unfinished.
class Sleep final : public OnceUnfinishedRigidbodyAction {
    RTTR_ENABLE(OnceUnfinishedRigidbodyAction)
protected:
    void DoWork() override;
};

// Wakes the body on entry and stays unfinished.
class WakeUp final : public OnceUnfinishedRigidbodyAction {
    RTTR_ENABLE(OnceUnfinishedRigidbodyAction)
protected:
    void DoWork() override;
};

// The velocity that carries a body from `start` to `target` in `time` seconds under the
// world's gravity, without drag, into `store`. First `target` itself is moved `multiplier`
// units further along the line from `start`, written back through its parameter, so a
// target kept in a lasting parameter moves again at every entry. A `time` of 0 gives
// infinite or undefined components, stored as they are; the bodies refuse them.
// Works on entry only: with `everyFrame` it merely stays unfinished.
class GetTrajectoryVelocity final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<Vector3Parameter> start;
    Engine::Handle<Vector3Parameter> target;
    Engine::Handle<FloatParameter> time;
    Engine::Handle<FloatParameter> multiplier;
    Engine::Handle<Vector3Parameter> store;

    void OnUpdate() override {}

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action::URigidbody
