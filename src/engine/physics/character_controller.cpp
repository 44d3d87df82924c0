#include "engine/physics/character_controller.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/dynamics_world.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace Engine {
namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

const btVector3 kUp(0, 1, 0);
constexpr int kSlides = 4;
// Below this a move or a slide's remainder is no motion at all.
constexpr float kTinyMove = 1e-6f;
// The least gap kept, so that a controller with no skin still finds the ground it rests on.
constexpr float kLeastSkin = 0.001f;
// How far beside a touching point the surface's own slope is read (Sweeper::WalkableBeside).
constexpr float kGroundProbeOffset = 0.05f;
constexpr float kGroundProbeReach = 0.1f;
// The least upward lean of a normal that can carry the capsule after a step.
constexpr float kLeastSupport = 0.2f;

} // namespace

// The capsule as it stands in the world: its centre, radius, half its full height, the gap.
struct CharacterController::Shape {
    btVector3 centre;
    float radius = 0.5f;
    float halfHeight = 1.0f;
    float skin = 0.08f;
    float stepOffset = 0.3f;
    float slopeCos = 0.70710677f; // the cosine of the slope limit: flatter normals are ground
};

// The closest first touch of the capsule swept through the world, ignoring triggers, the
// controller itself and surfaces it moves away from.
struct CharacterController::Sweeper {
    struct Hit {
        float fraction = 1.0f;
        btVector3 normal;
        btVector3 point;
    };

    class Closest : public btCollisionWorld::ConvexResultCallback {
    public:
        Closest(const Sweeper& sweeper, const btVector3& direction) : sweeper_(sweeper), direction_(direction) {}

        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return btCollisionWorld::ConvexResultCallback::needsCollision(proxy) && object->hasContactResponse();
        }

        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
        {
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
            if (sweeper_.world.ColliderOf(result.m_hitCollisionObject, child) == &sweeper_.self)
                return m_closestHitFraction;
            btVector3 normal = normalInWorldSpace
                                   ? result.m_hitNormalLocal
                                   : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            if (normal.fuzzyZero())
                return m_closestHitFraction;
            normal.normalize();
            if (normal.dot(direction_) > -1e-4f)
                return m_closestHitFraction; // leaving or grazing the surface
            if (!hit || result.m_hitFraction < hit->fraction) {
                // Bullet reports the sweep's hit point in world space despite the member's name.
                hit = Hit{result.m_hitFraction, normal, result.m_hitPointLocal};
                m_closestHitFraction = result.m_hitFraction;
            }
            return m_closestHitFraction;
        }

        std::optional<Hit> hit;

    private:
        const Sweeper& sweeper_;
        btVector3 direction_;
    };

    // The first hit of a ray, with the same filters as the sweep.
    class ClosestRay : public btCollisionWorld::ClosestRayResultCallback {
    public:
        ClosestRay(const Sweeper& sweeper, const btVector3& from, const btVector3& to)
            : btCollisionWorld::ClosestRayResultCallback(from, to), sweeper_(sweeper)
        {
        }

        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return btCollisionWorld::ClosestRayResultCallback::needsCollision(proxy) && object->hasContactResponse();
        }

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
        {
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
            if (sweeper_.world.ColliderOf(result.m_collisionObject, child) == &sweeper_.self)
                return m_closestHitFraction;
            return btCollisionWorld::ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
        }

    private:
        const Sweeper& sweeper_;
    };

    Sweeper(DynamicsWorld& world, const CharacterController& self, const Shape& shape)
        : world(world), self(self), capsule(shape.radius, 2.0f * (shape.halfHeight - shape.radius))
    {
    }

    std::optional<Hit> Sweep(const btVector3& from, const btVector3& to) const
    {
        const btVector3 delta = to - from;
        if (delta.length() < kTinyMove)
            return std::nullopt;
        Closest result(*this, delta.normalized());
        const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
        world.collisionWorld().convexSweepTest(&capsule, start, end, result);
        return result.hit;
    }

    std::optional<btVector3> RayNormal(const btVector3& from, const btVector3& to) const
    {
        ClosestRay result(*this, from, to);
        world.collisionWorld().rayTest(from, to, result);
        if (!result.hasHit())
            return std::nullopt;
        return result.m_hitNormalWorld.normalized();
    }

    // Whether the surface just below a touching point is walkable, read by a short vertical
    // ray beside it (towards side, horizontally). The normal Bullet gives at an edge leans
    // between the two faces, so it cannot tell a ledge's edge from a slope; the face beside
    // the point can. A point with no side reads the surface right under it.
    bool WalkableBeside(const btVector3& point, btVector3 side, float slopeCos) const
    {
        side.setY(0.0f);
        const btVector3 probe = side.length() > kTinyMove ? point + side.normalized() * kGroundProbeOffset : point;
        const auto normal = RayNormal(probe + kUp * kGroundProbeReach, probe - kUp * kGroundProbeReach);
        return normal && normal->y() >= slopeCos;
    }

    DynamicsWorld& world;
    const CharacterController& self;
    // Sweeps of this shape are only read, never added to the world.
    mutable btCapsuleShape capsule;
};

namespace {

// How far a sideways sweep of length along direction may go to stop skin short of the
// surface it hit, measured along the surface's normal, so that a slide keeps the same gap
// whatever its angle; never backwards.
template <class Hit>
float Approach(const Hit& hit, const btVector3& direction, float length, float skin)
{
    const float facing = std::max(-direction.dot(hit.normal), 0.1f);
    return std::max(hit.fraction * length - skin / facing, 0.0f);
}

} // namespace

CharacterController::Shape CharacterController::EffectiveShape() const
{
    const Transform& t = *transform();
    const Vector3 scale = t.lossyScale();
    Shape shape;
    shape.centre = ToBullet(t.TransformPoint(center));
    auto sane = [](float value) { return std::isfinite(value) ? std::fabs(value) : 0.0f; };
    shape.radius = std::max(sane(radius) * std::max(std::fabs(scale.x), std::fabs(scale.z)), kLeastSkin);
    shape.halfHeight = std::max(sane(height) * std::fabs(scale.y) * 0.5f, shape.radius);
    shape.skin = std::max(std::isfinite(skinWidth) ? skinWidth : 0.0f, kLeastSkin);
    shape.stepOffset = std::clamp(std::isfinite(stepOffset) ? stepOffset : 0.0f, 0.0f, 2.0f * shape.halfHeight);
    const float limit = std::isfinite(slopeLimit) ? std::clamp(slopeLimit, 0.0f, 90.0f) : 45.0f;
    shape.slopeCos = std::cos(limit * Mathf::Deg2Rad);
    return shape;
}

CollisionFlags CharacterController::Move(const Vector3& motion)
{
    if (!IsFinite(motion)) {
        Log::Warning("CharacterController: the motion " + motion.ToString() + " of " + sceneObject()->name() +
                         " is not finite; it is refused and the controller stays where it is",
                     this);
        return CollisionFlags::None;
    }
    if (motion.Magnitude() < minMoveDistance)
        return collisionFlags_;
    const Vector3 before = transform()->TransformPoint(center);
    collisionFlags_ = MoveCapsule(motion, true);
    const Vector3 displacement = transform()->TransformPoint(center) - before;
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? displacement / dt : Vector3::zero;
    return collisionFlags_;
}

CollisionFlags CharacterController::MoveCapsule(const Vector3& motion, bool allowStep)
{
    DynamicsWorld& world = DynamicsWorld::Current();
    world.Sync();
    const Shape shape = EffectiveShape();
    const Sweeper sweeper(world, *this, shape);
    CollisionFlags flags = CollisionFlags::None;
    btVector3 position = shape.centre;

    const float rise = std::max(motion.y, 0.0f);
    const float fall = std::max(-motion.y, 0.0f);
    const btVector3 sideways(motion.x, 0.0f, motion.z);
    // A ledge is stepped onto only from the ground and when moving sideways.
    const float step = allowStep && isGrounded() && sideways.length() >= kTinyMove ? shape.stepOffset : 0.0f;

    // Up: the motion's own rise plus the step height.
    float stepped = 0.0f;
    if (const float reach = rise + step; reach > 0.0f) {
        const auto hit = sweeper.Sweep(position, position + kUp * reach);
        const float moved = hit ? std::max(hit->fraction * reach - shape.skin, 0.0f) : reach;
        position += kUp * moved;
        if (hit && moved < rise)
            flags = flags | CollisionFlags::Above;
        stepped = std::max(moved - rise, 0.0f);
    }

    // Sideways: slide along what is met. Surfaces too steep to walk are walls, whose normals
    // are laid flat, so sliding never climbs them.
    btVector3 remaining = sideways;
    for (int slide = 0; slide < kSlides && remaining.length() >= kTinyMove; ++slide) {
        const float length = remaining.length();
        const btVector3 direction = remaining / length;
        // Swept one skin further, so that a surface the move would end too close to is met.
        const float reach = length + shape.skin;
        const auto hit = sweeper.Sweep(position, position + direction * reach);
        if (!hit) {
            position += remaining;
            break;
        }
        const float moved = std::min(Approach(*hit, direction, reach, shape.skin), length);
        position += direction * moved;
        btVector3 normal = hit->normal;
        if (normal.y() <= -shape.slopeCos) {
            flags = flags | CollisionFlags::Above;
        } else if (normal.y() > 0.0f && sweeper.WalkableBeside(hit->point, position - hit->point, shape.slopeCos)) {
            flags = flags | CollisionFlags::Below; // a walkable slope or a low edge: slide up over it
        } else {
            flags = flags | CollisionFlags::Sides;
            normal.setY(0.0f);
            if (normal.fuzzyZero())
                break;
            normal.normalize();
        }
        const btVector3 left = direction * (length - moved);
        remaining = left - normal * left.dot(normal);
        if (remaining.dot(sideways) <= 0.0f)
            break; // pushed back: stop rather than jitter in a corner
    }

    // Down: the step back and the motion's own fall. Ground within one and a half skins
    // of where the capsule stops counts as touched.
    const float drop = stepped + fall;
    const float reach = drop + 1.5f * shape.skin;
    if (const auto hit = sweeper.Sweep(position, position - kUp * reach)) {
        const float moved = std::min(std::max(hit->fraction * reach - shape.skin, 0.0f), drop);
        position -= kUp * moved;
        flags = flags | CollisionFlags::Below;
        if (stepped > 0.0f) {
            // A step must end on walkable ground, under the capsule: a ledge's edge touched
            // about level with the bottom sphere's centre holds nothing up. The sweep's
            // normal at an edge leans towards the capsule, so the slope is read just beyond
            // the touching point, on the far side from the capsule's axis.
            if (hit->normal.y() < kLeastSupport ||
                !sweeper.WalkableBeside(hit->point, hit->point - position, shape.slopeCos))
                return MoveCapsule(motion, false);
        }
    } else {
        position -= kUp * drop;
    }

    Transform& t = *transform();
    t.SetPosition(t.position() + FromBullet(position - shape.centre));
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed)
{
    if (!IsFinite(speed)) {
        Log::Warning("CharacterController: the speed " + speed.ToString() + " of " + sceneObject()->name() +
                         " is not finite; it is refused and the controller stays where it is",
                     this);
        return isGrounded();
    }
    const float dt = Time::deltaTime();
    if (isGrounded())
        fallVelocity_ = Vector3::zero;
    fallVelocity_ = fallVelocity_ + DynamicsWorld::Current().gravity() * dt;
    Move((Vector3(speed.x, 0.0f, speed.z) + fallVelocity_) * dt);
    return isGrounded();
}

Bounds CharacterController::bounds() const
{
    const Shape shape = EffectiveShape();
    return Bounds(FromBullet(shape.centre), Vector3(shape.radius, shape.halfHeight, shape.radius) * 2.0f);
}

} // namespace Engine
