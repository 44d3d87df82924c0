#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace Engine {
namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The colliders of the runtime mirrored as Bullet collision objects. The mirror is brought
// up to date before each query: colliders move, change size and come and go freely, and a
// query touches each collider once either way.
class BulletWorld {
public:
    BulletWorld() = default;
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;
    ~BulletWorld()
    {
        for (auto& [id, body] : bodies_)
            world_.removeCollisionObject(body.object.get());
    }

    void Sync()
    {
        for (auto& [id, body] : bodies_)
            body.seen = false;
        for (Collider* collider : Runtime::Current().FindObjectsOfType<Collider>(true)) {
            if (collider->isActiveAndEnabled())
                Mirror(*collider);
        }
        std::erase_if(bodies_, [this](auto& entry) {
            if (entry.second.seen)
                return false;
            world_.removeCollisionObject(entry.second.object.get());
            return true;
        });
        world_.updateAabbs();
    }

    // The distance from the point to the farthest corner of all colliders' boxes; 0 when
    // there are none.
    float Reach(const Vector3& from) const
    {
        float reach = 0.0f;
        for (const auto& [id, body] : bodies_) {
            btVector3 min, max;
            body.object->getCollisionShape()->getAabb(body.object->getWorldTransform(), min, max);
            const Vector3 far = Vector3::Max(Abs(FromBullet(min) - from), Abs(FromBullet(max) - from));
            reach = std::max(reach, far.Magnitude());
        }
        return reach;
    }

    btCollisionWorld& world() { return world_; }

    Collider* ColliderOf(const btCollisionObject* object) const
    {
        const auto found = bodies_.find(object->getUserIndex());
        return found == bodies_.end() ? nullptr : found->second.collider.Get();
    }

private:
    struct Body {
        Handle<Collider> collider;
        std::unique_ptr<btCollisionShape> shape;
        Vector3 extents;
        std::unique_ptr<btCollisionObject> object;
        bool seen = false;
    };

    // The collider's shape at its world size, placed at its world centre.
    void Mirror(Collider& collider)
    {
        const Transform& t = *collider.transform();
        const Vector3 scale = Abs(t.lossyScale());
        const auto* box = dynamic_cast<const BoxCollider*>(&collider);
        const auto* sphere = dynamic_cast<const SphereCollider*>(&collider);
        Vector3 centre;
        Vector3 extents; // half sizes; for a sphere, its radius on every axis
        if (box) {
            centre = box->center;
            extents = Vector3::Scale(Abs(box->size) * 0.5f, scale);
        } else if (sphere) {
            centre = sphere->center;
            const float r = std::fabs(sphere->radius) * std::max({scale.x, scale.y, scale.z});
            extents = {r, r, r};
        } else {
            return; // a shape this backend does not model
        }
        const Vector3 position = t.TransformPoint(centre);
        if (!IsFinite(extents) || !IsFinite(position))
            return;

        Body& body = bodies_[collider.GetInstanceID()];
        if (!body.object) {
            body.collider = &collider;
            body.object = std::make_unique<btCollisionObject>();
            body.object->setUserIndex(collider.GetInstanceID());
        }
        if (!body.shape || !(body.extents == extents)) {
            if (body.object->getBroadphaseHandle())
                world_.removeCollisionObject(body.object.get());
            if (box) {
                body.shape = std::make_unique<btBoxShape>(ToBullet(extents));
                // The margin rounds the box's corners; keep it far below any size that matters.
                body.shape->setMargin(std::min({kBoxMargin, extents.x, extents.y, extents.z}));
            } else {
                body.shape = std::make_unique<btSphereShape>(extents.x);
            }
            body.extents = extents;
            body.object->setCollisionShape(body.shape.get());
            world_.addCollisionObject(body.object.get());
        }
        body.seen = true;
        const Quaternion q = t.rotation();
        body.object->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position)));
    }

    static constexpr float kBoxMargin = 0.001f;

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    std::unordered_map<int, Body> bodies_; // by the collider's instance id
};

} // namespace

Transform* RaycastHit::transform() const
{
    if (rigidbody)
        return rigidbody->transform();
    return collider ? collider->transform() : nullptr;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask)
{
    std::vector<RaycastHit> hits;
    if (!IsFinite(ray.origin()) || !IsFinite(ray.direction())) {
        Log::Warning("Physics: a ray from " + ray.origin().ToString() + " along " + ray.direction().ToString() +
                     " is not finite; it hits nothing");
        return hits;
    }
    if (!(maxDistance > 0.0f) || ray.direction() == Vector3::zero)
        return hits;
    auto& mirror = Runtime::Current().Service<BulletWorld>();
    mirror.Sync();
    // Bullet casts segments: one that reaches past every collider stands for "unlimited".
    const float length = std::min(maxDistance, mirror.Reach(ray.origin()) + 1.0f);
    const btVector3 from = ToBullet(ray.origin());
    const btVector3 to = ToBullet(ray.GetPoint(length));
    btCollisionWorld::AllHitsRayResultCallback result(from, to);
    // GJK lands on curved surfaces far closer than the default sub-simplex cast.
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    mirror.world().rayTest(from, to, result);
    for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
        Collider* collider = mirror.ColliderOf(result.m_collisionObjects[i]);
        if (!collider || !(static_cast<unsigned>(layerMask) & (1u << collider->layer())))
            continue;
        RaycastHit hit;
        hit.collider = collider;
        hit.rigidbody = collider->sceneObject()->GetComponentInParent<Rigidbody>();
        hit.point = FromBullet(result.m_hitPointWorld[i]);
        hit.normal = FromBullet(result.m_hitNormalWorld[i]).Normalized();
        hit.distance = result.m_hitFractions[i] * length;
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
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

} // namespace Engine
