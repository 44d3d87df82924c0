#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

#include <limits>
#include <span>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// Where a ray or a swept shape met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    // The body the collider belongs to (on its object or an ancestor), or null.
    Rigidbody* rigidbody = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f; // from the ray's origin (for a sweep, how far the sphere travelled)
    // The body's transform when the collider belongs to one, else the collider's.
    Transform* transform() const;
};

// The current runtime's 3D physics: its gravity and queries on its dynamics world
// (dynamics_world.h). In every query, enabled box, sphere and mesh colliders on active objects
// take part, trigger colliders included, when their object's layer is in layerMask; the world
// is brought up to date with the scene first, so colliders moved, resized, disabled or
// destroyed since are seen as they are now. A ray, segment or sphere that is not finite hits
// nothing, with a warning.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The acceleration of every body that uses gravity; (0, −9.81, 0) by default. A value that
    // is not finite is refused with a warning.
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    // Makes the simulation let the two colliders pass through each other (ignore true) or
    // collide again (false); the queries are not affected. The pairing is between the bodies
    // (or static objects) the colliders belong to, and it ends when either collider is
    // disabled, deactivated or destroyed. A null collider is refused with a warning.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider* a, Collider* b);

    // Every collider the ray meets within maxDistance, nearest first. A ray that starts inside
    // a collider does not hit that collider; a zero direction or a non-positive distance hits
    // nothing.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // The nearest hit of RaycastAll; false (and hit untouched) when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    // The nearest hit of RaycastAll on a collider that is not among `skip` (a body's own
    // colliders, say); false (and hit untouched) when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                        std::span<const Collider* const> skip);
    // Raycast along the segment from start to end: the hit nearest to start; false (and hit
    // untouched) when the segment meets nothing or start equals end.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = DefaultRaycastLayers);
    // Sweeps a sphere of radius from the ray's origin along its direction up to maxDistance:
    // every collider it meets, once each, in hit order (by how far the sphere travelled,
    // then by the colliders' creation order). The point and normal are those of the first
    // touch. Colliders the sphere already overlaps at its origin are not reported.
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Infinity,
                                                 int layerMask = DefaultRaycastLayers);
    // Every collider that overlaps or touches the sphere, in the colliders' creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int layerMask = AllLayers);
    // Whether any collider overlaps or touches the sphere.
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers);
};

} // namespace Engine
