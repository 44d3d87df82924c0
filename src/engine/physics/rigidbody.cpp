/*
 * Collects what code asks of a 3D body between physics steps and leaves the simulating to the
 * dynamics world. The force and torque calls end in Push, which either adds to the pending sums or
 * changes the velocity fields at once. Sleep and wake calls set request flags that the world picks
 * up. Enabling and disabling the component adds it to that world and removes it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/dynamics_world.h"

#include <cmath>

namespace Engine {
namespace {

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

// Only tests and reports; the caller has to return when the result is false.
bool Rigidbody::Accept(const Vector3& value, const char* what) const
{
    if (IsFinite(value))
        return true;
    Log::Warning(std::string("Rigidbody: ") + what + " " + value.ToString() + " on " + sceneObject()->name() +
                     " is not finite; it is refused",
                 this);
    return false;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { Push(force, mode, false, false); }

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { Push(force, mode, false, true); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) { Push(torque, mode, true, false); }

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { Push(torque, mode, true, true); }

void Rigidbody::Push(Vector3 amount, ForceMode mode, bool angular, bool relative)
{
    // Indexed by the two flags as 0 or 1: [1][0] is a torque in world space.
    static constexpr const char* kWhat[2][2] = {{"the force", "the relative force"},
                                                {"the torque", "the relative torque"}};
    // Checked before the turn to world space, so the warning shows the value the caller passed.
    if (!Accept(amount, kWhat[angular][relative]))
        return;
    if (relative)
        amount = transform()->TransformDirection(amount);
    Vector3& pendingForce = angular ? pending_.torque : pending_.force;
    Vector3& pendingAcceleration = angular ? pending_.angularAcceleration : pending_.acceleration;
    Vector3& speed = angular ? angularVelocity : velocity;
    // Force and Acceleration wait in the pending sums for the step; Impulse and VelocityChange
    // show in the velocity field right after the call. An impulse of 10 on a mass of 2 adds 5 m/s,
    // a velocity change of 10 adds 10.
    switch (mode) {
    case ForceMode::Force: pendingForce += amount; break;
    case ForceMode::Acceleration: pendingAcceleration += amount; break;
    case ForceMode::Impulse:
        // The linear case needs just the mass; the angular one asks the world, as the inertia
        // depends on the body's shape.
        speed += angular ? DynamicsWorld::Current().ApplyInverseInertia(*this, amount) : amount / mass;
        break;
    case ForceMode::VelocityChange: speed += amount; break;
    default:
        Log::Warning("Rigidbody: unknown force mode " + std::to_string(static_cast<int>(mode)) + "; the " +
                         (angular ? "torque" : "force") + " is ignored",
                     this);
        // Returns ahead of WakeUp, so an unknown mode leaves a sleeping body asleep.
        return;
    }
    WakeUp();
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode)
{
    // Both values are checked first, so a bad position cannot leave the force applied without its
    // torque.
    if (!Accept(force, "the force") || !Accept(position, "the force's position"))
        return;
    AddForce(force, mode);
    // A force (0, 0, 10) applied 1 m along x from the body's position gives the torque (0, -10,
    // 0).
    AddTorque(Vector3::Cross(position - this->position(), force), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode)
{
    if (!std::isfinite(explosionForce) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
        !Accept(position, "the explosion's position")) {
        if (IsFinite(position))
            Log::Warning("Rigidbody: an explosion with a force, radius or upwards modifier that is not finite on " +
                             sceneObject()->name() + " is refused",
                         this);
        return;
    }
    if (!(radius > 0.0f))
        return;
    const Vector3 centre = position - Vector3::up * upwardsModifier;
    const Vector3 closest = ClosestPointOnBounds(centre);
    const Vector3 offset = closest - centre;
    const float distance = offset.Magnitude();
    if (distance >= radius)
        return;
    // With distance 0 the offset has no direction to divide out, so the way to the body's position
    // is used; it is normalised below, or replaced by up if it is zero too.
    Vector3 direction = distance > 0.0f ? offset / distance : this->position() - centre;
    direction = direction.SqrMagnitude() > 0.0f ? direction.Normalized() : Vector3::up;
    // With a force of 100 and a radius of 4, a distance of 1 gives a strength of 75.
    AddForce(direction * (explosionForce * (1.0f - distance / radius)), mode);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const
{
    // Turning at 2 rad/s about z, a point 1 m along x gains 2 m/s along y.
    return velocity + Vector3::Cross(angularVelocity, worldPoint - position());
}

Vector3 Rigidbody::ClosestPointOnBounds(const Vector3& point) const
{
    bool any = false;
    Bounds bounds;
    for (Collider* collider : sceneObject()->GetComponentsInChildren<Collider>()) {
        // Skips colliders below a nested body, since the nearest Rigidbody above them is not this
        // one.
        if (!collider->isActiveAndEnabled() || collider->sceneObject()->GetComponentInParent<Rigidbody>() != this)
            continue;
        if (any) {
            bounds.Encapsulate(collider->bounds());
        } else {
            // The first box replaces the default bounds, which would otherwise count towards the
            // union.
            bounds = collider->bounds();
            any = true;
        }
    }
    if (!any)
        return position();
    // Clamps per axis: for a box from -1 to 1, the point (5, 0, 0) becomes (1, 0, 0).
    return Vector3::Min(Vector3::Max(point, bounds.min()), bounds.max());
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::MovePosition(const Vector3& position)
{
    if (Accept(position, "the position"))
        transform()->SetPosition(position);
}

void Rigidbody::Sleep()
{
    // IsSleeping changes at once, while the world learns of it through the request. Sleep and
    // WakeUp clear each other's request, so the last call before the step wins.
    sleeping_ = true;
    sleepRequest_ = true;
    wakeRequest_ = false;
    velocity = angularVelocity = Vector3::zero;
}

void Rigidbody::WakeUp()
{
    sleeping_ = false;
    wakeRequest_ = true;
    sleepRequest_ = false;
}

void Rigidbody::OnEnable() { DynamicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() { DynamicsWorld::Current().Remove(*this); }

} // namespace Engine
