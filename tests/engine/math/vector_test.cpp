/*
 * Checks the two, three and four component vectors on normalizing, comparing, measuring angles,
 * projecting, stepping, damping, converting and printing. The vector == operator has a small
 * tolerance of its own, so EXPECT_EQ on vectors accepts tiny rounding errors; Near is used where a
 * result goes through more arithmetic. Many cases sit just on either side of a threshold or limit,
 * and changing such a constant in the engine shows up here first.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "math_expect.h"

using namespace Engine;
using MathTest::Near;

namespace {

TEST(VectorTest, NormalizeGivesZeroBelowLengthOneHundredThousandth)
{
    // The inputs bracket the cutoff of 1e-5: 9.9e-6 is treated as zero, while 2e-5 is still scaled
    // up to full length.
    const struct {
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f}, Vector3::zero},
        {{1e-6f, 0.0f, 0.0f}, Vector3::zero},
        {{0.0f, 0.0f, 9.9e-6f}, Vector3::zero},
        {{2e-5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(c.input.Normalized(), c.expected)) << c.input.ToString();
        // The in-place call must agree with the one returning a copy, including at the cutoff.
        Vector3 v = c.input;
        v.Normalize();
        EXPECT_TRUE(Near(v, c.expected));
    }
    EXPECT_EQ(Vector2(1e-6f, 0.0f).Normalized(), Vector2::zero);
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 1e-6f).Normalized(), Vector4::zero);
}

TEST(VectorTest, EqualityUsesSquaredDistanceBelowOneTenBillionth)
{
    // An offset of 9e-6 squares to 8.1e-11, below the limit of 1e-10, while 2e-5 squares to 4e-10
    // and is unequal.
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f, 2.0f, 3.000009f));
    EXPECT_FALSE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f, 2.0f, 3.00002f));
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) != Vector3(1.0f, 2.0f, 3.00002f));
    EXPECT_TRUE(Vector2(1.0f, 2.0f) == Vector2(1.000009f, 2.0f));
    // Only w differs, which shows that the fourth component takes part in the comparison.
    EXPECT_FALSE(Vector4(0.0f, 0.0f, 0.0f, 0.0f) == Vector4(0.0f, 0.0f, 0.0f, 2e-5f));
}

TEST(VectorTest, AxesAreLeftHandedWithYUp)
{
    // With x right, y up and z forward, the cross products follow the cycle x, y, z; swapping the
    // operands would flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(-Vector3::forward, Vector3::back);
    EXPECT_EQ(-Vector3::left, Vector3::right);
    EXPECT_EQ(-Vector3::down, Vector3::up);
}

TEST(VectorTest, AnglesAreInDegreesAndSignedByTheAxis)
{
    const struct {
        Vector3 from, to, axis;
        float signedAngle;
    } cases[] = {
        {Vector3::forward, Vector3::right, Vector3::up, 90.0f},
        {Vector3::right, Vector3::forward, Vector3::up, -90.0f},
        {Vector3::forward, Vector3::right, Vector3::down, -90.0f},
        {Vector3::right, Vector3::left, Vector3::up, 180.0f}, // a zero cross product counts as positive
        {Vector3::forward, {1.0f, 0.0f, 1.0f}, Vector3::up, 45.0f},
        {Vector3::zero, Vector3::right, Vector3::up, 0.0f},
    };
    for (const auto& c : cases) {
        // The sign comes from the cross product measured against the axis: forward cross right
        // points up, giving +90 about up and -90 about down.
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f)
            << c.from.ToString() << " -> " << c.to.ToString();
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), std::fabs(c.signedAngle), 1e-3f);
    }
    // In two dimensions there is no axis to pass, and counterclockwise, from right to up, is
    // positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-3f);
}

TEST(VectorTest, ProjectionsAndReflection)
{
    const Vector3 v{3.0f, 4.0f, 5.0f};
    // The target has length 2, so the formula must divide by its squared length: 8 / 4 times (0,
    // 2, 0) gives (0, 4, 0). The plane projection is what remains of v.
    EXPECT_TRUE(Near(Vector3::Project(v, {0.0f, 2.0f, 0.0f}), {0.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, {0.0f, 2.0f, 0.0f}), {3.0f, 0.0f, 5.0f}));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    // Only the part along the normal flips: the dot product is -1, so twice the normal is added.
    EXPECT_TRUE(Near(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), {1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(Vector2::Reflect({1.0f, -1.0f}, Vector2::up), Vector2(1.0f, 1.0f));
}

TEST(VectorTest, StepsStopAtTheirLimits)
{
    // The step of 5 is longer than the distance of 1, so the move ends on the target and does not
    // pass it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {1.0f, 0.0f, 0.0f}, 5.0f), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero, {10.0f, 0.0f, 0.0f}, 2.5f), {2.5f, 0.0f, 0.0f}));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, {1.0f, 0.0f}, 5.0f), Vector2(1.0f, 0.0f));
    // Length 10 is cut to 5 by halving the components. The shorter vector below must come through
    // unscaled.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({6.0f, 8.0f, 0.0f}, 5.0f), {3.0f, 4.0f, 0.0f}));
    EXPECT_EQ(Vector3::ClampMagnitude({0.3f, 0.4f, 0.0f}, 5.0f), Vector3(0.3f, 0.4f, 0.0f));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 2.0f), Vector3::one);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.0f), Vector3(2.0f, 2.0f, 2.0f));
}

TEST(VectorTest, SlerpTurnsTheDirectionAndLerpsTheLength)
{
    const float h = std::sqrt(0.5f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward, 0.5f), {h, 0.0f, h}));
    // The length goes halfway from 2 to 4 while the direction turns by 45 degrees. A straight
    // blend would give (1, 0, 2), about 2.24 long and 63 degrees away.
    const Vector3 mid = Vector3::Slerp({2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f}, 0.5f);
    EXPECT_NEAR(mid.Magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::right), 45.0f, 1e-3f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward, 3.0f), Vector3::forward));
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::right, Vector3::forward, 2.0f), Vector3::left));

    // Opposite directions still pass through a perpendicular one.
    const Vector3 across = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    // A straight blend of opposite vectors would pass through zero at the midpoint, so length and
    // direction are checked separately.
    EXPECT_NEAR(across.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(across, Vector3::right), 0.0f, 1e-5f);
}

TEST(VectorTest, RotateTowardsLimitsAngleAndLength)
{
    // The angle limit is in radians here, unlike the degrees that Angle and SignedAngle return.
    const float quarter = Mathf::PI / 4.0f;
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::right, Vector3::forward, quarter, 0.0f),
                     {std::cos(quarter), 0.0f, std::sin(quarter)}));
    // The two limits act independently: the direction turns all the way, while the length grows
    // from 1 towards 3 by at most 1.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::right, {0.0f, 0.0f, 3.0f}, 10.0f, 1.0f), {0.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::right, Vector3::forward, 10.0f, 0.0f), Vector3::forward));
}

TEST(VectorTest, SmoothDampSettlesOnTheTarget)
{
    Vector3 position = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    const Vector3 target{4.0f, 0.0f, -3.0f};
    // 300 steps of 0.02 cover 6 seconds, thirty times the smoothing time, which leaves ample time
    // to settle.
    for (int i = 0; i < 300; ++i) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 0.02f);
        // The motion starts at the origin, so a positive dot product means a position beyond the
        // target. The assertion ends the test at the first such step.
        ASSERT_LE(Vector3::Dot(position - target, target), 1e-4f); // never passes the target
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));

    Vector2 p2 = Vector2::zero;
    Vector2 v2{100.0f, 0.0f};
    // A speed of 100 in a one second step would carry it past a target one unit away. The result
    // is held at the target and the velocity, passed by reference, is cleared.
    EXPECT_EQ(Vector2::SmoothDamp(p2, {1.0f, 0.0f}, v2, 0.1f, Mathf::Infinity, 1.0f), Vector2(1.0f, 0.0f));
    EXPECT_EQ(v2, Vector2::zero);
}

TEST(VectorTest, ConversionsDropOrZeroTheExtraComponents)
{
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
    // The added w is 0 and not 1, so a converted vector acts as a direction under a 4x4 matrix and
    // ignores translation.
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f)), Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(VectorTest, TextHasOneDecimalWithHalvesAwayFromZero)
{
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).ToString(), "(1.0, 2.0, 3.0)");
    // 0.25 is exact in binary and therefore a true tie. Rounding half to even would print 0.2.
    EXPECT_EQ(Vector3(0.25f, -0.25f, 1.04f).ToString(), "(0.3, -0.3, 1.0)");
    EXPECT_EQ(Vector2(1.5f, -2.0f).ToString(), "(1.5, -2.0)");
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 1.0f).ToString(), "(0.0, 0.0, 0.0, 1.0)");
}

} // namespace
