/*
 * Defines a four-component float value with arithmetic, interpolation and length functions. w has
 * no special role: it enters lengths, dot products and equality just as x, y and z do, so
 * extending a shorter vector with zeros keeps its length. Vector2 and Vector3 convert in and out
 * only explicitly, which keeps a component from being dropped unnoticed.
 */
#pragma once

#include <cmath>
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // w defaults to 0, so a homogeneous point needs an explicit 1.
    constexpr Vector4(float x, float y, float z, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
    // (x, y, z, 0) and (x, y, 0, 0).
    constexpr explicit Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    constexpr explicit Vector4(const Vector2& v) : x(v.x), y(v.y) {}
    // Dropping the trailing components.
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    // Cuts off z and w without dividing by w: (2, 4, 6, 2) becomes (2, 4).
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector4 zero;
    static const Vector4 one;

    // Includes w: (1, 1, 1, 1) has squared length 4, so Normalized turns it into 0.5 in each
    // component.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The unit vector in the same direction; zero when shorter than 1e-5.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }
    std::string ToString() const;

    static constexpr float Dot(const Vector4& a, const Vector4& b)
    {
        // With w = 0 in either vector this equals the Vector3 dot product.
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b)
    {
        // Multiplies component by component; the operators in this header multiply only by a
        // float.
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b);

    constexpr Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    // s is a copy, so dividing by one of the vector's own components uses its old value
    // throughout.
    constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }
};

// Defined after the struct because constexpr needs the complete type.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
// Equal when closer than 1e-5.
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }

// Negative t steps back beyond a and t above 1 goes past b; Lerp limits t first.
constexpr Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
constexpr Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
constexpr Vector4 Vector4::Min(const Vector4& a, const Vector4& b)
{
    // The components may come from different inputs: (1, 5, 0, 2) and (3, 2, 0, 4) give (1, 2, 0,
    // 2).
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}
constexpr Vector4 Vector4::Max(const Vector4& a, const Vector4& b)
{
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

} // namespace Engine
