#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"

namespace Qor::Math {

// Plane geometry, quaternion curves and easing. Angles are in radians.
class MathUtils {
public:
    MathUtils() = delete;

    static constexpr float PI_2 = 3.1415927f / 2.0f;
    static constexpr float PI_3 = 3.1415927f / 3.0f;
    static constexpr float PI_4 = 3.1415927f / 4.0f;
    static constexpr float PI_5 = 3.1415927f / 5.0f;
    static constexpr float PI_6 = 3.1415927f / 6.0f;
    static constexpr float RAD_TO_DEG = 57.29578f;
    static constexpr float DEG_TO_RAD = 0.017453292f;
    static constexpr float EQUAL_EPSILON = 0.0001f;

    static constexpr bool InRange(int a, int low, int high) { return low <= a && a <= high; }
    static constexpr bool InRange(float a, float low, float high) { return low <= a && a <= high; }
    // Neither infinite nor not-a-number.
    static bool IsValid(float f);
    static bool IsValid(const Engine::Vector2& v);

    static constexpr Engine::Vector2 RightNormal(const Engine::Vector2& v) { return {v.y, -v.x}; }
    static constexpr Engine::Vector2 Perpendicular(const Engine::Vector2& v) { return {-v.y, v.x}; }
    static float GetAngle(const Engine::Vector2& v);

    // The point d of segment a-b closest to c, its parameter t in [0, 1], and the squared
    // distance from c (plus 1e-6 when d lies strictly inside the segment).
    static float ClosestPtPointSegment(const Engine::Vector2& a, const Engine::Vector2& b, const Engine::Vector2& c,
                                       float& t, Engine::Vector2& d);
    // 1 and the crossing point when segments p1-p2 and p3-p4 meet; else 0 and (0, 0).
    // Parallel and collinear segments do not meet.
    static int LinesIntersection(const Engine::Vector2& p1, const Engine::Vector2& p2, const Engine::Vector2& p3,
                                 const Engine::Vector2& p4, Engine::Vector2& point);

    static float GetQuatLength(const Engine::Quaternion& q);
    static constexpr Engine::Quaternion GetQuatConjugate(const Engine::Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Engine::Quaternion GetQuatLog(const Engine::Quaternion& q);
    static Engine::Quaternion GetQuatExp(const Engine::Quaternion& q);
    // Spherical interpolation without turning to the shorter arc; not normalized.
    static Engine::Quaternion Slerp(const Engine::Quaternion& p, const Engine::Quaternion& q, float t);
    // Spherical quadrangle interpolation between q0 and q1 with the control points a0, a1.
    static Engine::Quaternion GetQuatSquad(float t, const Engine::Quaternion& q0, const Engine::Quaternion& q1,
                                           const Engine::Quaternion& a0, const Engine::Quaternion& a1);
    // The control point at q1 for squad through q0, q1, q2.
    static Engine::Quaternion GetSquadIntermediate(const Engine::Quaternion& q0, const Engine::Quaternion& q1,
                                                   const Engine::Quaternion& q2);

    // 0 to 1: a sine ease-in up to k1, linear up to k2, a sine ease-out after (0 <= k1 <= k2 <= 1).
    static float Ease(float t, float k1, float k2);
    static float Coserp(float from, float to, float t);
    static float Sinerp(float from, float to, float t);

    // The factor is the rounded 0.27778, not 1/3.6.
    static constexpr float ConvertKMHtoMPS(float v) { return v * 0.27778f; }
    static constexpr float ConvertMPStoKMH(float v) { return v * 3.6f; }
};

} // namespace Qor::Math
