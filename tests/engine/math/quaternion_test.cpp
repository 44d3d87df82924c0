/*
 * Checks quaternion construction, conversion and interpolation by what the rotations do to the
 * axis vectors. Because q and -q turn vectors alike, most results go through SameRotation or are
 * applied to a vector, while the == operator is kept for cases where the sign is settled.
 * Degenerate input such as zero vectors, opposite directions and a zero quaternion gets its own
 * cases, where a unit rotation must still come out. Angles are in degrees throughout.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "math_expect.h"

using namespace Engine;
using MathTest::Near;
using MathTest::SameRotation;

namespace {

// Gives the other quaternion for the same rotation, used to show which calls care about the sign.
Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360)
{
    // Negative input comes back with a full turn added: -30 reads as 330 and -90 as 270.
    const struct {
        Vector3 euler;
        Vector3 readBack;
    } cases[] = {
        {{0.0f, 90.0f, 0.0f}, {0.0f, 90.0f, 0.0f}},
        {{30.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 45.0f}, {0.0f, 0.0f, 45.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-30.0f, 200.0f, -10.0f}, {330.0f, 200.0f, 350.0f}},
        {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{89.0f, 45.0f, 10.0f}, {89.0f, 45.0f, 10.0f}},
        // Straight down, yaw and roll fold into yaw.
        {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Vector3 read = q.EulerAngles();
        EXPECT_TRUE(Near(read, c.readBack, 1e-2f)) << c.euler.ToString();
        // At a pitch of 90 the angles read back differ from those put in, (90, 30, 20) against
        // (90, 10, 0), so the rotation they rebuild is what has to agree.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(read), q)) << c.euler.ToString();
        for (float angle : {read.x, read.y, read.z}) {
            EXPECT_GE(angle, 0.0f);
            // The upper bound is strict. A tiny negative angle such as -1e-6 plus 360 rounds to
            // exactly 360 in a float, which must not be returned.
            EXPECT_LT(angle, 360.0f);
        }
    }
}

TEST(QuaternionTest, EulerAppliesRollThenPitchThenYaw)
{
    // The rightmost factor acts on a vector first, so this product rolls about forward, pitches
    // about right and yaws about up last.
    const Quaternion composed =
        Quaternion::AngleAxis(20.0f, Vector3::up) * Quaternion::AngleAxis(10.0f, Vector3::right) *
        Quaternion::AngleAxis(30.0f, Vector3::forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(10.0f, 20.0f, 30.0f), composed));

    // Roll takes up to left, then yaw takes left to forward; the other order would end at left.
    EXPECT_TRUE(Near(Quaternion::Euler(0.0f, 90.0f, 90.0f) * Vector3::up, Vector3::forward));
    EXPECT_TRUE(Near(Quaternion::Euler(0.0f, 90.0f, 0.0f) * Vector3::forward, Vector3::right));
    // Positive pitch turns forward downwards.
    EXPECT_TRUE(Near(Quaternion::Euler(30.0f, 0.0f, 0.0f) * Vector3::forward, {0.0f, -0.5f, std::sqrt(0.75f)}));
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpUp)
{
    // The last direction is almost straight down, which leaves the up vector a y of only about
    // 0.01; it still has to be positive.
    const Vector3 directions[] = {Vector3::right, Vector3::back, {1.0f, 2.0f, 3.0f}, {0.0f, -1.0f, 0.01f}};
    for (const Vector3& d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward, d.Normalized())) << d.ToString();
        const Vector3 up = q * Vector3::up;
        EXPECT_NEAR(Vector3::Dot(up, d.Normalized()), 0.0f, 1e-4f);
        EXPECT_GT(up.y, 0.0f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::LookRotation({1.0f, 0.0f, 1.0f}).EulerAngles(), {0.0f, 45.0f, 0.0f}));
    // The given up is already perpendicular to forward, so it must be met exactly instead of being
    // tilted to fit.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right));
}

TEST(QuaternionTest, LookRotationOfDegenerateInputStaysARotation)
{
    // A zero vector has no direction to look in, so the answer is no turn at all.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Up along forward: the shortest turn from +z.
    const Quaternion q = Quaternion::LookRotation(Vector3::up, Vector3::up);
    EXPECT_TRUE(Near(q * Vector3::forward, Vector3::up));
    // The roll is not pinned down here, so beyond where forward lands only the unit length is
    // checked.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
}

TEST(QuaternionTest, FromToRotationTurnsFromOntoTo)
{
    // Lengths differ on purpose, as only directions count. For opposite vectors the cross product
    // is zero and gives no axis, so some perpendicular axis has to be chosen; along x, y, z and a
    // diagonal, a fixed choice could turn out parallel to the input.
    const struct {
        Vector3 from, to;
    } cases[] = {
        {Vector3::right, Vector3::up},
        {{2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f}},
        {Vector3::right, Vector3::left},
        {Vector3::up, Vector3::down},
        {Vector3::forward, Vector3::back},
        {{1.0f, 1.0f, 0.0f}, {-1.0f, -1.0f, 0.0f}},
        {Vector3::up, Vector3::up},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized())) << c.from.ToString() << " -> " << c.to.ToString();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(QuaternionTest, AngleAxisRoundTrips)
{
    // The axis has length 2 and must be normalized first, or the quaternion would not be of unit
    // length. Reading it back gives the unit axis.
    const Quaternion q = Quaternion::AngleAxis(90.0f, {0.0f, 2.0f, 0.0f});
    EXPECT_TRUE(Near(q * Vector3::forward, Vector3::right));
    float angle = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::up));
    EXPECT_EQ(Quaternion::AngleAxis(90.0f, Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, InverseUndoesTheRotation)
{
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    // Rounding may leave the product slightly off identity; quaternion equality tolerates that.
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
}

TEST(QuaternionTest, EqualityAndAngleUseTheDotProduct)
{
    const Quaternion q = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // The dot product is the cosine of half the angle between them. For 0.01 degrees it differs
    // from 1 by about 4e-9, which a float cannot hold, while for 1 degree it is about 0.99996 and
    // counts as unequal.
    EXPECT_TRUE(q == Quaternion::Euler(0.0f, 90.01f, 0.0f));
    EXPECT_FALSE(q == Quaternion::Euler(0.0f, 91.0f, 0.0f));
    EXPECT_FALSE(q == Negated(q)); // the same rotation, yet unequal
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.0f, 1e-3f);
    // The dot product is -1 here, so its sign has to be dropped before the angle is taken;
    // otherwise the result would be 360 instead of 0.
    EXPECT_EQ(Quaternion::Angle(q, Negated(q)), 0.0f);
}

TEST(QuaternionTest, InterpolationTakesTheShorterArc)
{
    const Quaternion quarter = Quaternion::AngleAxis(90.0f, Vector3::up);
    const Quaternion eighth = Quaternion::AngleAxis(45.0f, Vector3::up);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f), eighth));
    // The negated end has a dot product of about -0.71 with the start. Unless one side is flipped,
    // the blend would go the long way round through 270 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, Negated(quarter), 0.5f), eighth));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity, quarter, 0.5f), eighth));
    // A factor of 3 is clamped to 1 and ends at the target, while the unclamped call below carries
    // 90 degrees on to 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 3.0f), quarter));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2.0f),
                             Quaternion::AngleAxis(180.0f, Vector3::up)));
    EXPECT_TRUE(SameRotation(Quaternion::LerpUnclamped(Quaternion::identity, quarter, 0.0f), Quaternion::identity));
    const Quaternion halfway = Quaternion::Lerp(Quaternion::identity, quarter, 0.5f);
    // The plain average of these two has a length of about 0.92, so Lerp has to normalize its
    // result to stay a rotation.
    EXPECT_NEAR(Quaternion::Dot(halfway, halfway), 1.0f, 1e-5f);
}

TEST(QuaternionTest, RotateTowardsNeverPassesTheTarget)
{
    const Quaternion quarter = Quaternion::AngleAxis(90.0f, Vector3::up);
    // The third argument is a limit in degrees, not a fraction: 30 of the 90 are turned, and 200
    // would overshoot and so ends at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, quarter, 30.0f),
                             Quaternion::AngleAxis(30.0f, Vector3::up)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, quarter, 200.0f), quarter));
    // With no angle left to turn there is nothing to take a share of, and the target must come
    // back unchanged.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(quarter, quarter, 5.0f), quarter));
}

TEST(QuaternionTest, NormalizeFallsBackToIdentityForZero)
{
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).Normalized(), Quaternion::identity);
    const Quaternion q = Quaternion(0.0f, 2.0f, 0.0f, 0.0f).Normalized();
    EXPECT_FLOAT_EQ(q.y, 1.0f);
    // The length is 5, so z becomes 3/5 and w 4/5. Normalize changes the object itself, whereas
    // Normalized returns a new value.
    Quaternion r{0.0f, 0.0f, 3.0f, 4.0f};
    r.Normalize();
    EXPECT_FLOAT_EQ(r.z, 0.6f);
    EXPECT_FLOAT_EQ(r.w, 0.8f);
}

TEST(QuaternionTest, TextHasOneDecimal)
{
    EXPECT_EQ(Quaternion::identity.ToString(), "(0.0, 0.0, 0.0, 1.0)");
}

} // namespace
