/*
 * Implements the Vector3 operations that need roots, trigonometry or text. Those that work the
 * same in two or four dimensions go to VectorCommon, while turning, projecting and measuring
 * angles are worked out here. RotateTowards builds on SlerpUnclamped and MoveTowards, and
 * ProjectOnPlane on Project, so a change to one of these shows in its callers.
 */
#include "engine/math/vector3.h"

#include <fmt/format.h>

#include "engine/math/fixed_format.h"

#include "engine/math/vector_common.h"

namespace Engine {

Vector3 Vector3::Normalized() const { return VectorCommon::Normalized(*this); }

std::string Vector3::ToString() const
{
    return fmt::format("({}, {}, {})", MathText::Fixed(x, 1), MathText::Fixed(y, 1), MathText::Fixed(z, 1));
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    // A vector this short has no usable direction to turn, so the blend is a straight line.
    if (lengthA < 1e-5f || lengthB < 1e-5f)
        return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float cosAngle = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    // The unit vector in the plane of a and b, perpendicular to a, towards b.
    Vector3 ortho = dirB - dirA * cosAngle;
    // The length of ortho is the sine of the angle, so it nearly vanishes for both equal and
    // opposite directions; the sign of cosAngle tells them apart.
    if (ortho.SqrMagnitude() < 1e-12f) {
        // For opposite directions the helper axis is right, or up when dirA lies near the x axis,
        // so the cross product cannot vanish: from (0, 0, 1) to (0, 0, -1) the turn passes through
        // (0, 1, 0).
        if (cosAngle > 0.0f)
            return LerpUnclamped(a, b, t);
        // Opposite directions: every great circle through both will do; pick one.
        ortho = Cross(dirA, std::fabs(dirA.x) < 0.9f ? Vector3::right : Vector3::up);
    }
    ortho.Normalize();
    const float angle = std::acos(cosAngle) * t;
    // From (1, 0, 0) to (0, 3, 0) at t = 0.5 the angle is 45 degrees and the length 2, giving
    // about (1.414, 1.414, 0).
    const Vector3 direction = dirA * std::cos(angle) + ortho * std::sin(angle);
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    return VectorCommon::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta)
{
    const float lengthCurrent = current.Magnitude();
    const float lengthTarget = target.Magnitude();
    // Without a direction only the length limit can apply, here as a distance; maxRadiansDelta is
    // ignored.
    if (lengthCurrent < 1e-5f || lengthTarget < 1e-5f)
        return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 from = current / lengthCurrent;
    const Vector3 to = target / lengthTarget;
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    // The step becomes a fraction of the angle: 30 degrees out of 90 is 1/3. The upper bound 1
    // stops at the target; the lower one, -1 in this example, lets a negative step turn away only
    // until it points opposite the target. Tiny angles skip the division.
    const Vector3 direction =
        angle > 1e-6f
            ? SlerpUnclamped(from, to, Mathf::Clamp(maxRadiansDelta / angle, (angle - Mathf::PI) / angle, 1.0f))
            : to;
    return direction * Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength)
{
    return VectorCommon::ClampMagnitude(v, maxLength);
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal)
{
    const float sqrMagnitude = onNormal.SqrMagnitude();
    if (sqrMagnitude < 1e-15f)
        return zero;
    // Dividing by the squared length lets onNormal have other than unit length: (3, 4, 0) onto (2,
    // 0, 0) is 6 / 4 = 1.5 times (2, 0, 0), or (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMagnitude);
}

// A near-zero planeNormal makes Project return zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

float Vector3::Angle(const Vector3& from, const Vector3& to)
{
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    // axis only picks the sign; the size is the full angle between the vectors, not one measured
    // around axis. From right to up the cross product is (0, 0, 1), so axis forward gives 90 and
    // back -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    return VectorCommon::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Engine
