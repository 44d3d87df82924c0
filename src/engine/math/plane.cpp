/*
 * Builds planes with a normalised normal and intersects them with rays. The point-based
 * constructors compute distance from normal, so normal must stay declared first.
 */
#include "engine/math/plane.h"

namespace Engine {

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint))
{
}

Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a))
{
}

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    const float along = Vector3::Dot(ray.direction(), normal);
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // Height over approach rate: 2 above the plane with along -0.5 gives 4.
    enter = -GetDistanceToPoint(ray.origin()) / along;
    return enter > 0.0f;
}

} // namespace Engine
