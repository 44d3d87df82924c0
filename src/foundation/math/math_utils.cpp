/*
 * Computes segment geometry, quaternion interpolation and easing, with no state kept between
 * calls. The quaternion functions build on each other: GetSquadIntermediate derives a control
 * point through GetQuatLog and GetQuatExp, and GetQuatSquad blends such points with three Slerp
 * calls. Unit quaternions are expected there, since w and dot products go into an arc cosine and
 * the conjugate stands in for the inverse.
 */
#include "foundation/math/math_utils.h"

#include "engine/math/mathf.h"

#include <cmath>

namespace Qor::Math {

using Engine::Quaternion;
using Engine::Vector2;

namespace {

constexpr float Pi = 3.1415927f;

constexpr Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
constexpr Quaternion Sum(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

} // namespace

bool MathUtils::IsValid(float f) { return std::isfinite(f); }
bool MathUtils::IsValid(const Vector2& v) { return IsValid(v.x) && IsValid(v.y); }
float MathUtils::GetAngle(const Vector2& v) { return std::atan2(v.y, v.x); }

float MathUtils::ClosestPtPointSegment(const Vector2& a, const Vector2& b, const Vector2& c, float& t, Vector2& d)
{
    const Vector2 ab = b - a;
    const Vector2 ac = c - a;
    // The projection of ac on ab, times the length of ab. Comparing it with 0 and f settles both
    // end cases before the division; when a equals b, e is 0 and the first branch answers.
    const float e = Vector2::Dot(ac, ab);
    if (e <= 0.0f) {
        t = 0.0f;
        d = a;
        return Vector2::Dot(ac, ac);
    }
    const float f = Vector2::Dot(ab, ab);
    if (e >= f) {
        t = 1.0f;
        d = b;
        const Vector2 bc = c - b;
        return Vector2::Dot(bc, bc);
    }
    t = e / f;
    d = a + t * ab;
    // Pythagoras: e * t is the squared length of the projection. For a (0, 0), b (10, 0), c (3,
    // 4), e is 30, f is 100 and t is 0.3, giving 25 - 9 = 16 plus the small constant.
    return Vector2::Dot(ac, ac) - e * t + 0.000001f;
}

int MathUtils::LinesIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                                 Vector2& point)
{
    point = Vector2::zero;
    const float denom = (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
    if (denom == 0.0f)
        return 0;
    // ua and ub are the positions of the crossing along p1-p2 and p3-p4. For (0, 0)-(4, 4) and (0,
    // 4)-(4, 0) denom is -32, both are 0.5, and the point is (2, 2).
    const float ua = ((p4.x - p3.x) * (p1.y - p3.y) - (p4.y - p3.y) * (p1.x - p3.x)) / denom;
    const float ub = ((p2.x - p1.x) * (p1.y - p3.y) - (p2.y - p1.y) * (p1.x - p3.x)) / denom;
    const Vector2 candidate = p1 + ua * (p2 - p1);
    const bool onSegments = ua >= 0.0f && ua <= 1.0f && ub >= 0.0f && ub <= 1.0f;
    // Differs from the test of ua only through rounding: a candidate that rounds to just outside
    // the box of p1-p2 counts as a miss.
    const bool inBounds = candidate.x >= std::fmin(p1.x, p2.x) && candidate.x <= std::fmax(p1.x, p2.x) &&
                          candidate.y >= std::fmin(p1.y, p2.y) && candidate.y <= std::fmax(p1.y, p2.y);
    if (!onSegments || !inBounds)
        return 0;
    point = candidate;
    return 1;
}

float MathUtils::GetQuatLength(const Quaternion& q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

Quaternion MathUtils::GetQuatLog(const Quaternion& q)
{
    Quaternion result = q;
    if (std::fabs(q.w) < 1.0f) {
        const float angle = std::acos(q.w);
        const float sine = std::sin(angle);
        // For tiny angles angle / sine is close to 1, so x, y and z can stay unscaled, which
        // avoids dividing by almost zero.
        if (std::fabs(sine) > 0.0001f) {
            const float k = angle / sine;
            result = {q.x * k, q.y * k, q.z * k, q.w};
        }
    }
    result.w = 0.0f;
    return result;
}

Quaternion MathUtils::GetQuatExp(const Quaternion& q)
{
    const float angle = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    const float sine = std::sin(angle);
    Quaternion result = q;
    if (std::fabs(sine) > 0.0001f) {
        const float k = sine / angle;
        result = {q.x * k, q.y * k, q.z * k, q.w};
    }
    // The w passed in plays no part in the result.
    result.w = std::cos(angle);
    return result;
}

Quaternion MathUtils::Slerp(const Quaternion& p, const Quaternion& q, float t)
{
    const float d = Quaternion::Dot(p, q);
    if (1.0f + d > 0.00001f) {
        float sp = 1.0f - t;
        float sq = t;
        // When p and q almost coincide, sinOmega nears 0, so the plain linear weights are kept.
        if (1.0f - d > 0.00001f) {
            const float omega = std::acos(d);
            const float sinOmega = std::sin(omega);
            sp = std::sin((1.0f - t) * omega) / sinOmega;
            sq = std::sin(t * omega) / sinOmega;
        }
        return Sum(Scaled(p, sp), Scaled(q, sq));
    }
    const float sp = std::sin((1.0f - t) * Pi / 2.0f);
    const float sq = std::sin(t * Pi / 2.0f);
    return {p.x * sp - p.y * sq, p.y * sp + p.x * sq, p.z * sp - p.w * sq, p.z};
}

Quaternion MathUtils::GetQuatSquad(float t, const Quaternion& q0, const Quaternion& q1, const Quaternion& a0,
                                   const Quaternion& a1)
{
    // The weight is 0 at t = 0 and t = 1 and peaks at 0.5 halfway, so the curve meets q0 and q1
    // and the control points bend it only in between.
    return Slerp(Slerp(q0, q1, t), Slerp(a0, a1, t), 2.0f * t * (1.0f - t));
}

Quaternion MathUtils::GetSquadIntermediate(const Quaternion& q0, const Quaternion& q1, const Quaternion& q2)
{
    const Quaternion inverse = GetQuatConjugate(q1);
    // Both neighbours are taken relative to q1. If they lie symmetrically around it, the logs
    // cancel and the control point is q1 itself.
    const Quaternion sum = Sum(GetQuatLog(inverse * q0), GetQuatLog(inverse * q2));
    return q1 * GetQuatExp(Scaled(sum, -0.25f));
}

float MathUtils::Ease(float t, float k1, float k2)
{
    // The unscaled distance at t = 1. The pieces meet with equal value and slope 1, and dividing
    // by f brings the end to 1. With k1 = 0.25 and k2 = 0.75, f is about 0.818 and t = 0.5 gives
    // 0.409 / 0.818 = 0.5.
    const float f = k1 * 2.0f / Pi + k2 - k1 + (1.0f - k2) * 2.0f / Pi;
    float s;
    if (t < k1)
        s = k1 * (2.0f / Pi) * (std::sin((t / k1) * Pi / 2.0f - Pi / 2.0f) + 1.0f);
    else if (t < k2)
        s = 2.0f * k1 / Pi + t - k1;
    else
        s = 2.0f * k1 / Pi + k2 - k1 + (1.0f - k2) * (2.0f / Pi) * std::sin(((t - k2) / (1.0f - k2)) * Pi / 2.0f);
    return s / f;
}

float MathUtils::Coserp(float from, float to, float t)
{
    // Starts slowly: at t = 0.5 the weight is about 0.29.
    return from + (to - from) * Engine::Mathf::Clamp01(1.0f - std::cos(t * Pi / 2.0f));
}

float MathUtils::Sinerp(float from, float to, float t)
{
    // Starts fast: at t = 0.5 the weight is about 0.71.
    return from + (to - from) * Engine::Mathf::Clamp01(std::sin(t * Pi / 2.0f));
}

} // namespace Qor::Math
