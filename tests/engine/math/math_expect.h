/*
 * Helpers for the math tests: text for the engine's value types in failure messages, and two
 * comparisons with a tolerance. The comparisons return a gtest AssertionResult, so a failed
 * EXPECT_TRUE shows both values and not just "false". Everything is inline because several test
 * sources include this header.
 */
#pragma once

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

// Readable failure output; gtest finds these by argument-dependent lookup.
namespace Engine {
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << v.ToString(); }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << v.ToString(); }
inline void PrintTo(const Vector4& v, std::ostream* os) { *os << v.ToString(); }
inline void PrintTo(const Quaternion& q, std::ostream* os) { *os << q.ToString(); }
inline void PrintTo(const Color& c, std::ostream* os) { *os << c.ToString(); }
} // namespace Engine

namespace MathTest {

inline ::testing::AssertionResult Near(const Engine::Vector3& actual, const Engine::Vector3& expected,
                                       float tolerance = 1e-4f)
{
    // Each component is compared on its own. A component that is not a number makes its comparison
    // false, so it is reported as a failure.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z << " is not near "
                                         << expected.x << ", " << expected.y << ", " << expected.z;
}

// The same rotation: q and -q both count.
inline ::testing::AssertionResult SameRotation(const Engine::Quaternion& actual, const Engine::Quaternion& expected)
{
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit accepts about half a degree. Longer quaternions could pass without being close.
    if (std::fabs(Engine::Quaternion::Dot(actual, expected)) > 0.99999f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not the rotation " << expected.ToString();
}

} // namespace MathTest
