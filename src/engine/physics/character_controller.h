#pragma once

#include "engine/physics/collider.h"

namespace Engine {

// Which sides of the capsule touched something during a move; combined as bits.
enum class CollisionFlags {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b)
{
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// An upright capsule that moves only when told to: it collides with the colliders of the
// dynamics world and slides along them, steps up ledges no higher than stepOffset, does not
// climb surfaces steeper than slopeLimit, and is never pushed by the simulation (it has no
// body). Trigger colliders do not stop it.
//
// The capsule stands on the object's position plus center, turned and scaled with the
// object's transform; its axis stays vertical. It keeps skinWidth between itself and what it
// touches; ground up to one and a half skin widths below counts as touched, so a controller
// at rest stays grounded. Moves run as convex sweeps of a
// Bullet capsule on the runtime's one dynamics world: first up by the step height, then along
// the motion with up to four slides, then down again, so the same scene and motions give
// bit-identical positions.
class CharacterController : public Collider {
    RTTR_ENABLE(Collider)
public:
    float height = 2.0f;
    float radius = 0.5f;
    Vector3 center = Vector3::zero;
    float slopeLimit = 45.0f; // degrees from the horizontal
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Moves the object by motion (world space), colliding and sliding; returns what the
    // capsule touched. A motion shorter than minMoveDistance does not move it and leaves the
    // last move's flags; a motion that is not finite is refused with a warning.
    CollisionFlags Move(const Vector3& motion);
    // Moves horizontally at speed (units per second, its y ignored) over the frame time, with
    // gravity accumulated while in the air; returns whether the controller is grounded.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    // The last move's displacement divided by its frame time.
    Vector3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return collisionFlags_; }

    Bounds bounds() const override;

private:
    struct Shape;
    struct Sweeper;

    Shape EffectiveShape() const;
    CollisionFlags MoveCapsule(const Vector3& motion, bool allowStep);

    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_ = Vector3::zero;
    Vector3 fallVelocity_ = Vector3::zero; // SimpleMove's gravity, gathered while airborne
};

} // namespace Engine
