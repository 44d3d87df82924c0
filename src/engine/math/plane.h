#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace Engine {

// The points p with Dot(normal, p) + distance == 0; normal is a unit vector.
struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through inPoint, facing along inNormal.
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    Plane(const Vector3& inNormal, float d);
    // Through three points, facing along Cross(b - a, c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }

    // True when the ray meets the plane ahead of its origin; enter is the distance along the
    // ray, negative when the plane lies behind and 0 when the ray runs parallel to it.
    bool Raycast(const Ray& ray, float& enter) const;
};

} // namespace Engine
