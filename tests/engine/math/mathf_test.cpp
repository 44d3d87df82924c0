/*
 * Checks the scalar math helpers: rounding, conversion to int, powers of two, angles, wrapping,
 * interpolation and damping. Most tests are tables of inputs at the limits, since that is where
 * float and int stop matching each other. The functions keep no state of their own; SmoothDamp
 * alone carries something between calls, in a velocity that the caller owns and passes in again.
 */
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/mathf.h"

using namespace Engine;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(MathfTest, RoundingTakesHalvesToTheEvenNeighbour)
{
    // A half goes to whichever neighbor is even, so 2.5 gives 2 but 3.5 gives 4; other values go
    // to the nearest integer.
    const struct {
        float value;
        int rounded;
    } cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {3.5f, 4},   {-0.5f, 0},
                 {-2.5f, -2}, {-3.5f, -4}, {2.51f, 3}, {-1.49f, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

TEST(MathfTest, SaturatingConversionGuardsNaNInfinityAndRange)
{
    // Casting a float outside the range of int is undefined in C++, so the limits must be applied
    // before the cast. INT_MAX has no exact float: the neighbors are 2147483520 and 2^31, and the
    // latter is already too large.
    const struct {
        float value;
        int expected;
    } cases[] = {
        {NaN, 0},
        {Mathf::Infinity, INT_MAX},
        {-Mathf::Infinity, INT_MIN},
        {3e9f, INT_MAX},
        {-3e9f, INT_MIN},
        {2147483648.0f, INT_MAX},
        {2147483520.0f, 2147483520}, // the largest float below 2^31
        {-2147483648.0f, INT_MIN},
        {-1.9f, -1},
        {1.9f, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mathf::SaturatingToInt(c.value), c.expected) << c.value;
    // The rounding functions follow the same rule: 0 for not-a-number, and the nearest limit for
    // values out of range.
    EXPECT_EQ(Mathf::RoundToInt(NaN), 0);
    EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(1e20f), INT_MAX);
}

TEST(MathfTest, CheckedConversionReportsOverflow)
{
    // The last two are the nearest floats outside the range on either side. The lower limit,
    // -2^31, is itself exact and must convert, as the next check shows.
    for (float bad : {NaN, Mathf::Infinity, -Mathf::Infinity, 2147483648.0f, -2147483904.0f})
        EXPECT_FALSE(Mathf::CheckedToInt(bad).has_value()) << bad;
    EXPECT_EQ(Mathf::CheckedToInt(-2147483648.0f), INT_MIN);
    EXPECT_EQ(Mathf::CheckedToInt(2147483520.0f), 2147483520);
    EXPECT_EQ(Mathf::CheckedToInt(-7.9f), -7);
}

TEST(MathfTest, SignCountsZeroAsPositive)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so its sign bit does not matter.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitudeAndHasADenormalFloor)
{
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the values: a difference of 0.5 is accepted at a million, while
    // 0.00001 is too much at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, PowersOfTwoNeverOverflow)
{
    // Zero and negative values give 0. For 5 the distances are 1 down to 4 and 3 up to 8, so 4 is
    // closest. Above 2^30 both results stay at 2^30, because the next power does not fit into an
    // int.
    const struct {
        int value;
        bool isPower;
        int next;
        int closest;
    } cases[] = {
        {INT_MIN, false, 0, 0},
        {-5, false, 0, 0},
        {0, false, 0, 0},
        {1, true, 1, 1},
        {3, false, 4, 4}, // a tie goes up
        {5, false, 8, 4},
        {6, false, 8, 8},
        {1 << 30, true, 1 << 30, 1 << 30},
        {(1 << 30) + 1, false, 1 << 30, 1 << 30},
        {INT_MAX, false, 1 << 30, 1 << 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}

TEST(MathfTest, AnglesTakeTheShorterWayRound)
{
    // Going from 10 to 350 is 340 forward or 20 back, and the shorter way wins. An exact half turn
    // is reported as positive.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    // Half of the 20 degrees is added to 350; the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 30 exceeds the 20 that remain, so the target is returned as it was given, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, WrappingAndInterpolation)
{
    // The result is never negative: -1 is moved up by one length of 3 to 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    // Equal ends leave no range to divide by, and the answer is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
}

TEST(MathfTest, SmoothDampApproachesWithoutPassingTheTarget)
{
    float value = 0.0f;
    float velocity = 0.0f;
    // The velocity is updated by each call and must go back into the next one. The 300 steps cover
    // 6 s, twenty times the smoothing time, so the value has settled by the end.
    for (int i = 0; i < 300; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // A velocity that would carry the output past the target stops at it.
    velocity = 100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.1f, Mathf::Infinity, 1.0f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);

    // maxSpeed limits how far one step reaches.
    velocity = 0.0f;
    const float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 1.0f, 0.1f);
    // Each call writes its velocity, so the second run needs one of its own that also starts at 0.
    float free = 0.0f;
    const float unlimited = Mathf::SmoothDamp(0.0f, 100.0f, free, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_LT(limited, unlimited);

    // A zero smoothing time works as 0.0001.
    float v0 = 0.0f, v1 = 0.0f;
    // The results are compared exactly, which requires both velocities to start out equal.
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, v0, 0.0f, Mathf::Infinity, 1e-5f),
              Mathf::SmoothDamp(0.0f, 1.0f, v1, 0.0001f, Mathf::Infinity, 1e-5f));
}

} // namespace
