/*
 * Answers ray, line, swept-sphere and overlap questions about the scene's colliders by running
 * them on the runtime's one Bullet world. Each query rejects bad input, syncs the world with the
 * scene, lets a callback gather Bullet's raw results, then turns these into colliders and drops
 * those off the layer mask. Casts end up sorted nearest first, and the single-hit forms pick from
 * the full sorted list. The gravity and ignored-pair calls pass straight to the same world without
 * a sync.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {
namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The mask holds one bit per layer: a collider on layer 3 tests 1 << 3 = 8, so a mask of 8 or 12
// accepts it and 4 does not. The unsigned cast lets a mask of -1 stand for all 32 bits, the top
// one included.
bool OnLayers(const Collider& collider, int layerMask)
{
    return (static_cast<unsigned>(layerMask) & (1u << collider.layer())) != 0;
}

// One raw Bullet hit: the object, the child of its compound shape, how far along, where.
struct RawHit {
    const btCollisionObject* object;
    int child;
    // The share of the cast segment covered, from 0 at its start to 1 at its end; it becomes a
    // distance only once multiplied by that segment's length.
    btScalar fraction;
    btVector3 point;
    btVector3 normal;
};

// Bullet passes no shape info for an object with a single shape, and 0 then serves, since
// ColliderOf ignores the index there.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : 0; }

// Every hit along a ray, whichever comes first.
class AllRayHits : public btCollisionWorld::RayResultCallback {
public:
    // The ends are kept because Bullet hands over only a fraction, from which the hit point has to
    // be interpolated.
    AllRayHits(const btVector3& from, const btVector3& to) : from_(from), to_(to) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        // The base class's hasHit() looks at this member, so it must be set by hand in an
        // override.
        m_collisionObject = result.m_collisionObject;
        // A normal in the object's own space needs only the object's rotation; adding its position
        // would bend the direction.
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({result.m_collisionObject, ChildIndex(result.m_localShapeInfo), result.m_hitFraction,
                        from_.lerp(to_, result.m_hitFraction), normal});
        return m_closestHitFraction; // keep going: every hit is wanted
    }

    std::vector<RawHit> hits;

private:
    btVector3 from_, to_;
};

// Every first touch of a swept shape.
class AllSweepHits : public btCollisionWorld::ConvexResultCallback {
public:
    // The returned fraction is the limit Bullet clips later hits to. It stays at its starting
    // value of 1 here, so a near hit does not hide a farther one; for the same reason hasHit()
    // stays false and callers read the list instead.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Bullet reports the sweep's hit point in world space despite the member's name.
        hits.push_back({result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo), result.m_hitFraction,
                        result.m_hitPointLocal, normal});
        return m_closestHitFraction;
    }

    std::vector<RawHit> hits;
};

// Every object part touching or overlapping a probe object.
class Overlaps : public btCollisionWorld::ContactResultCallback {
public:
    explicit Overlaps(const btCollisionObject& probe) : probe_(probe) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override
    {
        // A positive distance is a gap between the two surfaces; zero (touching) and negative
        // (overlapping) count.
        if (point.getDistance() > 0.0f)
            return 0.0f;
        // Bullet may pass the probe as either side of the pair, so the other object and its child
        // index have to be picked together.
        const bool probeIsA = a->getCollisionObject() == &probe_;
        found.push_back({probeIsA ? b->getCollisionObject() : a->getCollisionObject(), probeIsA ? indexB : indexA});
        return 0.0f;
    }

    std::vector<std::pair<const btCollisionObject*, int>> found;

private:
    const btCollisionObject& probe_;
};

// The world, up to date for a query.
DynamicsWorld& SyncedWorld()
{
    // Sync may rebuild Bullet bodies, so raw object pointers gathered after it must be resolved to
    // colliders before the next one.
    DynamicsWorld& world = DynamicsWorld::Current();
    world.Sync();
    return world;
}

// A hit record for a raw hit on the mask's layers; false otherwise.
bool ToHit(const DynamicsWorld& world, const RawHit& raw, float length, int layerMask, RaycastHit& hit)
{
    // The length must be the one the cast's end point was built from: a fraction of 0.25 on a
    // segment of 8 gives a distance of 2. On false the hit is left untouched.
    Collider* collider = world.ColliderOf(raw.object, raw.child);
    if (!collider || !OnLayers(*collider, layerMask))
        return false;
    hit.collider = collider;
    hit.rigidbody = collider->sceneObject()->GetComponentInParent<Rigidbody>();
    hit.point = FromBullet(raw.point);
    hit.normal = FromBullet(raw.normal).Normalized();
    hit.distance = raw.fraction * length;
    return true;
}

// Nearest first; ties in the colliders' creation order.
void SortByDistance(std::vector<RaycastHit>& hits)
{
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        // Of two colliders at the same distance, id -4 goes before id -9, because it was created
        // earlier.
        return a.collider->GetInstanceID() > b.collider->GetInstanceID(); // ids count down
    });
}

bool CheckRay(const Ray& ray, const char* what)
{
    if (IsFinite(ray.origin()) && IsFinite(ray.direction()))
        return true;
    Log::Warning(std::string("Physics: ") + what + " from " + ray.origin().ToString() + " along " +
                 ray.direction().ToString() + " is not finite; it hits nothing");
    return false;
}

} // namespace

Transform* RaycastHit::transform() const
{
    if (rigidbody)
        return rigidbody->transform();
    return collider ? collider->transform() : nullptr;
}

Vector3 Physics::gravity() { return DynamicsWorld::Current().gravity(); }

void Physics::SetGravity(const Vector3& gravity) { DynamicsWorld::Current().SetGravity(gravity); }

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore)
{
    if (!a || !b) {
        Log::Warning("Physics: IgnoreCollision needs two colliders; nothing changes");
        return;
    }
    DynamicsWorld::Current().IgnoreCollision(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(Collider* a, Collider* b)
{
    // A missing collider gives false without a warning, unlike the setter.
    return a && b && DynamicsWorld::Current().GetIgnoreCollision(*a, *b);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask)
{
    std::vector<RaycastHit> hits;
    // Written as a negated comparison so that a NaN distance is turned away too. A zero direction
    // or distance gives an empty result silently; only non-finite rays are logged.
    if (!CheckRay(ray, "a ray") || !(maxDistance > 0.0f) || ray.direction() == Vector3::zero)
        return hits;
    DynamicsWorld& world = SyncedWorld();
    // Bullet casts segments: one that reaches past every collider stands for "unlimited".
    const float length = std::min(maxDistance, world.Reach(ray.origin()) + 1.0f);
    const btVector3 from = ToBullet(ray.origin());
    const btVector3 to = ToBullet(ray.GetPoint(length));
    AllRayHits result(from, to);
    // GJK lands on curved surfaces far closer than the default sub-simplex cast.
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world.collisionWorld().rayTest(from, to, result);
    for (const RawHit& raw : result.hits) {
        RaycastHit hit;
        if (ToHit(world, raw, length, layerMask, hit))
            hits.push_back(hit);
    }
    SortByDistance(hits);
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask)
{
    const auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      std::span<const Collider* const> skip)
{
    // Skipped colliders don't block the ray: the walk goes on to the next nearest hit. When all
    // are skipped, the caller's hit keeps its old value.
    for (const RaycastHit& candidate : RaycastAll(ray, maxDistance, layerMask)) {
        if (std::find(skip.begin(), skip.end(), candidate.collider) != skip.end())
            continue;
        hit = candidate;
        return true;
    }
    return false;
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask)
{
    if (!IsFinite(start) || !IsFinite(end)) {
        Log::Warning("Physics: a line from " + start.ToString() + " to " + end.ToString() +
                     " is not finite; it hits nothing");
        return false;
    }
    const Vector3 along = end - start;
    const float length = along.Magnitude();
    // Equal ends leave no direction to cast along, so they count as a miss, without a warning.
    if (!(length > 0.0f))
        return false;
    return Raycast(Ray(start, along), hit, length, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask)
{
    std::vector<RaycastHit> hits;
    if (!CheckRay(ray, "a sphere cast") || ray.direction() == Vector3::zero || !(maxDistance > 0.0f))
        return hits;
    if (!std::isfinite(radius) || radius < 0.0f) {
        Log::Warning("Physics: a sphere cast with the radius " + std::to_string(radius) + " hits nothing");
        return hits;
    }
    DynamicsWorld& world = SyncedWorld();
    // The radius is added because the sweep moves the sphere's centre. The resulting distance is
    // the centre's travel too: a sphere of radius 1 sent straight at a wall 10 away reports about
    // 9, while the hit point lies on the wall.
    const float length = std::min(maxDistance, world.Reach(ray.origin()) + radius + 1.0f);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin()));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.GetPoint(length)));
    AllSweepHits result;
    world.collisionWorld().convexSweepTest(&sphere, from, to, result);
    DynamicsWorld::IdMap<RaycastHit> first; // each collider's first touch
    for (const RawHit& raw : result.hits) {
        RaycastHit hit;
        // A fraction of 0 means the sphere already touches the collider where it starts, and such
        // touches are left out; OverlapSphere is the query that finds them.
        if (!(raw.fraction > 0.0f) || !ToHit(world, raw, length, layerMask, hit))
            continue;
        // One collider may be reported several times. The first report takes the slot, and a later
        // one replaces it only when it is nearer.
        auto [it, added] = first.emplace(hit.collider->GetInstanceID(), hit);
        if (!added && hit.distance < it->second.distance)
            it->second = hit;
    }
    for (const auto& [id, hit] : first)
        hits.push_back(hit);
    SortByDistance(hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask)
{
    std::vector<Collider*> colliders;
    if (!IsFinite(position) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Warning("Physics: a sphere at " + position.ToString() + " with the radius " + std::to_string(radius) +
                     " is not finite; it overlaps nothing");
        return colliders;
    }
    DynamicsWorld& world = SyncedWorld();
    btSphereShape sphere(radius);
    // The probe is never added to the world: it lives on the stack, borrows the sphere, and serves
    // this one contact test.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    Overlaps result(probe);
    world.collisionWorld().contactTest(&probe, result);
    // Several contact points can name the same collider; keying by id folds them into one entry.
    DynamicsWorld::IdMap<Collider*> found; // in creation order, once each
    for (const auto& [object, child] : result.found)
        if (Collider* collider = world.ColliderOf(object, child); collider && OnLayers(*collider, layerMask))
            found.emplace(collider->GetInstanceID(), collider);
    for (const auto& [id, collider] : found)
        colliders.push_back(collider);
    return colliders;
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask)
{
    return !OverlapSphere(position, radius, layerMask).empty();
}

} // namespace Engine
