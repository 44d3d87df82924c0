/*
 * Defines a three-component float value with operators, interpolation, projection, turning and
 * angle measurement. Functions return new values; only Normalize, the compound operators and the
 * velocity passed to SmoothDamp are updated in place. Angle and SignedAngle return degrees while
 * RotateTowards takes radians, so a value passed from one to the other must be converted.
 * Conversions to and from Vector2 are explicit, and equality is a tolerance test that is not
 * transitive.
 */
#pragma once

#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace Engine {

// x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out: Vector3(1, 2) is (1, 2, 0).
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // (x, y, 0).
    constexpr explicit Vector3(const Vector2& v) : x(v.x), y(v.y) {}
    // (x, y), dropping z.
    constexpr explicit operator Vector2() const { return {x, y}; }

    // The struct is incomplete at this point, so these are plain const declarations that gain
    // constexpr in their definitions below.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    // Enough for comparing lengths, and usable in constant expressions.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector in the same direction; zero when shorter than 1e-5.
    Vector3 Normalized() const;
    // A vector no longer than 1e-5 becomes zero and loses its direction, so unit length is not
    // guaranteed afterwards.
    void Normalize() { *this = Normalized(); }
    std::string ToString() const;

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b);
    static float Distance(const Vector3& a, const Vector3& b);
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // Direction interpolated along the great circle, length linearly.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // Lands exactly on target once it is within reach; a negative maxDistanceDelta moves away from
    // it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Turns current towards target by at most maxRadiansDelta and moves its length towards
    // target's by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // A vector within maxLength is returned as it is; a longer one is scaled down.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Projection onto the line of onNormal; zero for a (near) zero onNormal.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // Removes the part of v along planeNormal, which need not have unit length.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Unsigned angle in degrees, 0..180.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, positive when from × to points along axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b);
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b);
    // currentVelocity carries the motion from call to call. smoothTime and deltaTime share one
    // time unit, and maxSpeed is distance per that unit.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    // Also holds for v -= v, since each component reads only its own counterpart.
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // s is taken by value because a reference to one of the vector's own components would change
    // midway.
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
};

// inline lets several sources include these definitions without clashing at link time.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(const Vector3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, const Vector3& v) { return {v.x * s, v.y * s, v.z * s}; }
// Does not test s for zero; Normalized and SlerpUnclamped check the length before they divide.
constexpr Vector3 operator/(const Vector3& v, float s) { return {v.x / s, v.y / s, v.z / s}; }
// Equal when closer than 1e-5.
constexpr bool operator==(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

constexpr Vector3 Vector3::Cross(const Vector3& a, const Vector3& b)
{
    // The order of the arguments sets the sign: right × up is (0, 0, 1), up × right is (0, 0, -1).
    // Parallel vectors give zero.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// At t = 1 rounding may leave the result slightly off b, which is rebuilt from a + (b - a).
constexpr Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
constexpr Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
constexpr Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal)
{
    // normal must have unit length, as it enters twice: one of length 2 would subtract four times
    // as much.
    return direction - 2.0f * Dot(normal, direction) * normal;
}
constexpr Vector3 Vector3::Min(const Vector3& a, const Vector3& b)
{
    // Applied over a set of points, Min and Max give the two corners of its bounding box.
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
constexpr Vector3 Vector3::Max(const Vector3& a, const Vector3& b)
{
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

} // namespace Engine
