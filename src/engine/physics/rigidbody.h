#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/rigidbody_constraints.h"

namespace Engine {

// A 3D rigid body, simulated by the runtime's dynamics world (dynamics_world.h). The
// colliders on its object and on descendants without a body of their own make up its shape.
// The centre of mass is the object's origin; the shape's inertia is scaled to the mass.
//
// Dynamic bodies are moved by the simulation, which writes their pose back to the transform
// after each physics step; a transform moved by code teleports the body. Kinematic bodies
// follow their transform and push dynamic ones, but forces do not move them.
//
// The fields are read by the world before each step and queries. A velocity or angular
// velocity that is not finite is refused there with a warning (the field gets the body's last
// value back), as is a mass that is not positive and finite, or a drag that is negative or not
// finite; so is a transform pose that is not finite (the transform is put back where the body
// is). Forces, torques and positions given to the calls below are refused at the call.
class Rigidbody : public Component {
    RTTR_ENABLE(Component)
public:
    float mass = 1.0f;            // kilograms, > 0
    float drag = 0.0f;            // each step the velocity is divided by (1 + drag · Δt)
    float angularDrag = 0.05f;    // the same for the angular velocity
    bool useGravity = true;       // whether Physics::gravity acts on the body
    bool isKinematic = false;
    Vector3 velocity = Vector3::zero;        // metres per second, world space
    Vector3 angularVelocity = Vector3::zero; // radians per second, world space
    // The motions the simulation holds still, per world axis; a frozen axis keeps no
    // velocity from forces, contacts, joints or code.
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // Forces in world space through the centre of mass, or in the body's local space.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Torques in world or local space; Force and Impulse go through the inverse inertia.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force through the centre of mass plus the torque
    // (position − centre of mass) × force.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // An explosion at position, defined as follows:
    // - the explosion point is position lowered by upwardsModifier along the world up axis
    //   (so a positive modifier lifts the body);
    // - the distance d is from that point to ClosestPointOnBounds of it;
    // - the strength is explosionForce · (1 − d / radius), falling linearly to 0 at the
    //   radius; at d ≥ radius, or with a radius that is not positive, nothing happens;
    // - the direction is from the explosion point to that closest point; when the point lies
    //   inside the bounds (d = 0), from it to the centre of mass, else straight up;
    // - the force goes through the centre of mass (it does not turn the body), with mode.
    void AddExplosionForce(float explosionForce, const Vector3& position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // The velocity of the body's material at a world point: v + ω × (point − centre of mass).
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    // The point of the body's bounds (the box around its enabled colliders) closest to
    // position; position itself when it lies inside; the body's position without colliders.
    Vector3 ClosestPointOnBounds(const Vector3& position) const;

    // The body's world position (its transform's); MovePosition teleports it there.
    Vector3 position() const;
    void MovePosition(const Vector3& position);

    // A sleeping body is not simulated until woken: by WakeUp, a force, a velocity or a
    // contact. The simulation puts bodies to sleep that have rested for a while.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const { return sleeping_; }

    void OnEnable() override;
    void OnDisable() override;

    // What the forces of the coming step add up to, for the dynamics world.
    struct PendingForces {
        Vector3 force = Vector3::zero;               // newtons
        Vector3 acceleration = Vector3::zero;        // m/s²
        Vector3 torque = Vector3::zero;              // newton-metres
        Vector3 angularAcceleration = Vector3::zero; // rad/s²
    };
    PendingForces& pendingForces() { return pending_; }
    // Whether a Sleep or WakeUp waits for the world; cleared by the world.
    bool sleepRequested() const { return sleepRequest_; }
    bool wakeRequested() const { return wakeRequest_; }
    void ClearSleepRequests() { sleepRequest_ = wakeRequest_ = false; }
    void SetSleeping(bool sleeping) { sleeping_ = sleeping; }

private:
    // Refuses a value that is not finite with a warning naming the call.
    bool Accept(const Vector3& value, const char* what) const;
    // Every force and torque call: refused when not finite, turned to world space when
    // relative, then added as the mode says.
    void Push(Vector3 amount, ForceMode mode, bool angular, bool relative);

    PendingForces pending_;
    bool sleeping_ = false;
    bool sleepRequest_ = false;
    bool wakeRequest_ = false;
};

} // namespace Engine
