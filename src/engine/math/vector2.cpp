/*
 * Forwards normalizing, stepping, length clamping and damping of Vector2 to the VectorCommon
 * templates, where a change also reaches Vector3, and computes distance, angles and text on its
 * own.
 */
#include "engine/math/vector2.h"

#include <fmt/format.h>

#include "engine/math/fixed_format.h"

#include "engine/math/vector_common.h"

namespace Engine {

Vector2 Vector2::Normalized() const { return VectorCommon::Normalized(*this); }

std::string Vector2::ToString() const { return fmt::format("({}, {})", MathText::Fixed(x, 1), MathText::Fixed(y, 1)); }

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta)
{
    return VectorCommon::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength)
{
    return VectorCommon::ClampMagnitude(v, maxLength);
}

float Vector2::Angle(const Vector2& from, const Vector2& to)
{
    // One root yields the product of both lengths: for (1, 0) and (0, 2) it is 2, the dot product
    // is 0 and the result 90 degrees.
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to)
{
    // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving 90; swapped it
    // is -1, giving -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    return VectorCommon::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace Engine
