/*
 * Implements normalizing, stepping, distance and text for Vector4; w counts like the other
 * components, and the handling of near-zero lengths comes from the VectorCommon templates.
 */
#include "engine/math/vector4.h"

#include <fmt/format.h>

#include "engine/math/fixed_format.h"

#include "engine/math/vector_common.h"

namespace Engine {

Vector4 Vector4::Normalized() const { return VectorCommon::Normalized(*this); }

std::string Vector4::ToString() const
{
    return fmt::format("({}, {}, {}, {})", MathText::Fixed(x, 1), MathText::Fixed(y, 1), MathText::Fixed(z, 1),
                       MathText::Fixed(w, 1));
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta)
{
    return VectorCommon::MoveTowards(current, target, maxDistanceDelta);
}

} // namespace Engine
