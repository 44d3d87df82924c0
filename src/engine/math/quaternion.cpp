/*
 * Builds, converts and interpolates rotations stored as quaternions. Products apply the right-hand
 * factor first, and angles are in degrees at the interface but halved radians inside. q and -q
 * stand for the same rotation, so Angle and the interpolations look at the sign of the dot product
 * to take the shorter arc. Most results are normalised again, because the matrix and angle
 * formulas hold only for unit quaternions.
 */
#include "engine/math/quaternion.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/math/fixed_format.h"

namespace Engine {
namespace {

// A plain weighted sum whose length is generally not 1, so the callers normalise it.
Quaternion Blend(const Quaternion& a, float wa, const Quaternion& b, float wb)
{
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// The rotation whose matrix has the given orthonormal columns.
Quaternion FromRotationColumns(const Vector3& c0, const Vector3& c1, const Vector3& c2)
{
    // The trace is 4w² - 1 for a rotation, so a positive one means w is large enough to divide by.
    // Otherwise the largest diagonal entry picks the largest of x, y and z, which keeps s away
    // from 0. Half a turn about x has trace -1 and c0.x = 1, giving s = 4 and x = 1.
    const float trace = c0.x + c1.y + c2.z;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f; // 4w
        q = {(c1.z - c2.y) / s, (c2.x - c0.z) / s, (c0.y - c1.x) / s, 0.25f * s};
    } else if (c0.x > c1.y && c0.x > c2.z) {
        const float s = std::sqrt(1.0f + c0.x - c1.y - c2.z) * 2.0f; // 4x
        q = {0.25f * s, (c1.x + c0.y) / s, (c2.x + c0.z) / s, (c1.z - c2.y) / s};
    } else if (c1.y > c2.z) {
        const float s = std::sqrt(1.0f + c1.y - c0.x - c2.z) * 2.0f; // 4y
        q = {(c1.x + c0.y) / s, 0.25f * s, (c2.y + c1.z) / s, (c2.x - c0.z) / s};
    } else {
        const float s = std::sqrt(1.0f + c2.z - c0.x - c1.y) * 2.0f; // 4z
        q = {(c2.x + c0.z) / s, (c2.y + c1.z) / s, 0.25f * s, (c0.y - c1.x) / s};
    }
    return q.Normalized();
}

// Radians to degrees in [0, 360), without a negative zero.
float WrapDegrees(float radians)
{
    float degrees = radians * Mathf::Rad2Deg;
    if (degrees < 0.0f)
        degrees += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, which becomes 0. Adding 0.0f turns
    // -0 into 0.
    return degrees >= 360.0f ? 0.0f : degrees + 0.0f;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z)
{
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion pitch{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion yaw{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion roll{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // Roll about z acts first, then pitch about x, then yaw about y. EulerAngles takes the matrix
    // apart in this same order, so the two must change together.
    return yaw * pitch * roll;
}

Vector3 Quaternion::EulerAngles() const
{
    // Entries of the rotation matrix R = Ry(yaw) Rx(pitch) Rz(roll).
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m12 = 2.0f * (y * z - w * x);
    // m10 and m11 are the cosine of pitch times the sine and cosine of roll, so this root is never
    // negative. Pitch therefore lies in -90..90 before wrapping, and -30 is reported as 330.
    const float cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const float pitch = std::atan2(-m12, cosPitch);
    if (cosPitch > 1e-4f)
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
    // Looking straight up or down only yaw and roll together are defined: put it all in yaw.
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    // With pitch at 90, only yaw minus roll can be recovered: yaw 50 and roll 20 come back as yaw
    // 30 and roll 0.
    const float m20 = 2.0f * (x * z - w * y);
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis)
{
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f)
        return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    // A quaternion holds half the angle: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    const Quaternion q = Normalized();
    // Rounding can push w just past 1, where acos and the root below would give NaN.
    const float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
    const float sinHalf = std::sqrt(1.0f - cosHalf * cosHalf);
    // With almost no turn the axis is undefined and the division would blow up, so a fixed axis is
    // returned.
    axis = sinHalf < 1e-6f ? Vector3::right : Vector3{q.x, q.y, q.z} / sinHalf;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up)
{
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f)
        return identity;
    Vector3 r = Vector3::Cross(up, f);
    // up is parallel to forward, or zero, so it cannot fix the roll. The shortest turn onto f is
    // used instead.
    if (r.SqrMagnitude() < 1e-12f)
        return FromToRotation(Vector3::forward, f);
    r.Normalize();
    return FromRotationColumns(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f)
        return identity;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f)
        return identity;
    // Near half a turn both the cross product and 1 + d vanish, so the general formula below would
    // have nothing to normalise.
    if (d <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // from lies along x, which leaves no usable cross product with right; up is then
        // perpendicular enough.
        if (axis.SqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and d is cos of the full angle, so (c, 1 + d) is a multiple
    // of the half-angle quaternion. At 90 degrees it is (axis, 1), which normalises to 0.7071
    // each.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Turns below about 0.16 degrees count as 0, which also makes RotateTowards finish on its
    // target.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    float d = Dot(a, b);
    float sign = 1.0f;
    // A negative dot means b lies on the far side; flipping its sign gives the same rotation by
    // the shorter arc.
    if (d < 0.0f) {
        d = -d;
        sign = -1.0f;
    }
    if (d > 0.9995f) // nearly the same rotation: the sines below lose precision
        return Blend(a, 1.0f - t, b, sign * t).Normalized();
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    return Blend(a, std::sin((1.0f - t) * theta) / sinTheta, b, sign * std::sin(t * theta) / sinTheta).Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Blend(a, 1.0f - t, b, sign * t).Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    // Only the upper end is capped, so a negative maxDegreesDelta turns away from the target. With
    // 90 degrees between them, a step of 30 gives t = 1/3.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalized() const
{
    const float magnitude = std::sqrt(Dot(*this, *this));
    // Epsilon is the smallest positive float, so only a magnitude of 0 falls back to identity.
    if (magnitude < Mathf::Epsilon)
        return identity;
    return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

std::string Quaternion::ToString() const
{
    return fmt::format("({}, {}, {}, {})", MathText::Fixed(x, 1), MathText::Fixed(y, 1), MathText::Fixed(z, 1),
                       MathText::Fixed(w, 1));
}

} // namespace Engine
