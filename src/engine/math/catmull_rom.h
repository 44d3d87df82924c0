#pragma once

#include "engine/math/vector3.h"

namespace Engine {

// The point at t (0..1) of the uniform Catmull-Rom segment from p1 (t = 0) to p2 (t = 1),
// p0 and p3 being its neighbours on the curve.
inline Vector3 CatmullRomPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((-t3 + 2.0f * t2 - t) * p0 + (3.0f * t3 - 5.0f * t2 + 2.0f) * p1 +
                   (-3.0f * t3 + 4.0f * t2 + t) * p2 + (t3 - t2) * p3);
}

// The derivative of CatmullRomPoint by t: the segment's velocity at t.
inline Vector3 CatmullRomVelocity(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t)
{
    return 0.5f * ((p2 - p0) + 2.0f * t * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) +
                   3.0f * t * t * (-p0 + 3.0f * p1 - 3.0f * p2 + p3));
}

// The second derivative of CatmullRomPoint by t: the segment's acceleration at t.
inline Vector3 CatmullRomAcceleration(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                      float t)
{
    return 0.5f * (2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) + 6.0f * t * (-p0 + 3.0f * p1 - 3.0f * p2 + p3));
}

} // namespace Engine
