#pragma once

#include "engine/math/vector3.h"

namespace Engine {

// A half line from origin along a unit direction.
class Ray {
public:
    constexpr Ray() = default;
    // direction is normalized; a zero direction stays zero.
    Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction.Normalized()) {}

    const Vector3& origin() const { return origin_; }
    const Vector3& direction() const { return direction_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    void SetDirection(const Vector3& direction) { direction_ = direction.Normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward;
};

} // namespace Engine
