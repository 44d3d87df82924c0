#pragma once

#include "engine/math/vector3.h"

namespace Engine {

// An axis-aligned box given by its centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max)
    {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows the box to hold the point.
    constexpr void Encapsulate(const Vector3& point)
    {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    // Grows the box to hold the other box.
    constexpr void Encapsulate(const Bounds& other)
    {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    // Grows the size by amount along every axis.
    constexpr void Expand(float amount) { Expand(Vector3{amount, amount, amount}); }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    // The faces belong to the box.
    constexpr bool Contains(const Vector3& point) const
    {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // True when the boxes overlap or touch.
    constexpr bool Intersects(const Bounds& other) const
    {
        const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
               hi.z >= otherLo.z;
    }
    // The point of the box nearest to point; point itself when inside.
    constexpr Vector3 ClosestPoint(const Vector3& point) const
    {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    // Squared distance from point to the box; 0 inside.
    constexpr float SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b)
    {
        return a.center == b.center && a.extents == b.extents;
    }
};

} // namespace Engine
