#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

#include <limits>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    // The body the collider belongs to (on its object or an ancestor), or null.
    Rigidbody* rigidbody = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f; // from the ray's origin
    // The body's transform when the collider belongs to one, else the collider's.
    Transform* transform() const;
};

// Queries of the 3D colliders of the current runtime, on Bullet. Enabled box and sphere
// colliders on active objects take part, trigger colliders included; a ray that starts
// inside a collider does not hit it.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Every hit within maxDistance on the layers of layerMask, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // The nearest hit; false when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
};

} // namespace Engine
