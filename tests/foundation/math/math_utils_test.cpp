/*
 * Covers the scalar, vector and quaternion helpers and the 2x2 matrix, mostly with inputs whose
 * results can be worked out by hand. The two ExpectNear overloads compare component by component,
 * and the matrix test reuses the vector one for its columns. Out parameters are given odd starting
 * values in places, so that a helper which fails to write them is noticed.
 */
#include "foundation/math/math_utils.h"
#include "foundation/math/matrix2x2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Qor::Math::MathUtils;
using Qor::Math::Matrix2x2;

void ExpectNear(const Vector2& actual, const Vector2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// The sign counts: q and -q describe the same rotation but do not match here, which the slerp
// tests need in order to tell the short path from the long one.
void ExpectNear(const Quaternion& actual, const Quaternion& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    EXPECT_NEAR(actual.w, expected.w, 1e-5f);
}

TEST(MathUtilsTest, ClosestPointOnASegment)
{
    float t = -1;
    Vector2 d;
    // The return value is the squared distance: (-1, 1) is nearest to the end (0, 0), giving 1 + 1
    // = 2, with t clamped to 0.
    EXPECT_FLOAT_EQ(MathUtils::ClosestPtPointSegment({0, 0}, {2, 0}, {-1, 1}, t, d), 2.0f);
    EXPECT_EQ(t, 0.0f);
    ExpectNear(d, {0, 0});
    EXPECT_FLOAT_EQ(MathUtils::ClosestPtPointSegment({0, 0}, {2, 0}, {3, 0}, t, d), 1.0f);
    EXPECT_EQ(t, 1.0f);
    ExpectNear(d, {2, 0});
    // The point lies 2 above the middle of the segment, so the squared distance is 4; for such an
    // interior hit the expected value also carries a small extra term.
    EXPECT_FLOAT_EQ(MathUtils::ClosestPtPointSegment({0, 0}, {2, 0}, {1, 2}, t, d), 4.0f + 0.000001f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    ExpectNear(d, {1, 0});
}

TEST(MathUtilsTest, SegmentIntersection)
{
    Vector2 point{9, 9};
    EXPECT_EQ(MathUtils::LinesIntersection({0, 0}, {1, 1}, {0, 1}, {1, 0}, point), 1);
    ExpectNear(point, {0.5f, 0.5f});
    // Resetting the point shows that collinear segments, although they return 0, still set it to
    // zero.
    point = {9, 9};
    EXPECT_EQ(MathUtils::LinesIntersection({0, 0}, {1, 1}, {2, 2}, {3, 3}, point), 0);
    ExpectNear(point, {0, 0});
    EXPECT_EQ(MathUtils::LinesIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}, point), 0);
    // The lines cross, but outside the second segment.
    EXPECT_EQ(MathUtils::LinesIntersection({0, 0}, {2, 0}, {1, 1}, {1, 0.5f}, point), 0);
    // Touching at an end point counts.
    EXPECT_EQ(MathUtils::LinesIntersection({0, 0}, {2, 0}, {2, 0}, {2, 5}, point), 1);
    ExpectNear(point, {2, 0});
}

TEST(MathUtilsTest, VectorHelpers)
{
    // The two normals point opposite ways: (x, y) becomes (y, -x) for the first and (-y, x) for
    // the second.
    ExpectNear(MathUtils::RightNormal({1, 2}), {2, -1});
    ExpectNear(MathUtils::Perpendicular({1, 2}), {-2, 1});
    EXPECT_FLOAT_EQ(MathUtils::GetAngle({0, 1}), MathUtils::PI_2);
    EXPECT_TRUE(MathUtils::IsValid(Vector2{1, 2}));
    EXPECT_FALSE(MathUtils::IsValid(Vector2{1, std::numeric_limits<float>::infinity()}));
    EXPECT_FALSE(MathUtils::IsValid(std::nanf("")));
    EXPECT_TRUE(MathUtils::InRange(3, 1, 3));
    EXPECT_FALSE(MathUtils::InRange(3.5f, 1.0f, 3.0f));
}

TEST(MathUtilsTest, SlerpOfAQuaternionWithItselfReturnsIt)
{
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The angle between the two inputs is 0, so dividing by its sine would give no usable result.
    // With no arc to travel, even t = 2 has to return q.
    for (float t : {0.0f, 0.3f, 1.0f, 2.0f})
        ExpectNear(MathUtils::Slerp(q, q, t), q);
}

TEST(MathUtilsTest, SlerpDoesNotTakeTheShorterArc)
{
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::AngleAxis(90, {0, 0, 1});
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    ExpectNear(MathUtils::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, {0, 0, 1}));
    // Towards -b the path is the long way round: halfway is a 135° turn the other way.
    ExpectNear(MathUtils::Slerp(a, negB, 0.5f), Quaternion::AngleAxis(-135, {0, 0, 1}));
    // Nearly opposite quaternions take the perpendicular path of the formula.
    const Quaternion opposite{0, 0, 0, -1};
    ExpectNear(MathUtils::Slerp(a, opposite, 0.5f), Quaternion{0, 0, -std::sin(MathUtils::PI_4), 0});
}

TEST(MathUtilsTest, QuaternionLogAndExpAreInverse)
{
    const Quaternion q = Quaternion::AngleAxis(70, Engine::Vector3{1, 2, 3}.Normalized());
    // Undoing the logarithm with the exponential relies on q having unit length, which the next
    // check confirms.
    ExpectNear(MathUtils::GetQuatExp(MathUtils::GetQuatLog(q)), q);
    EXPECT_FLOAT_EQ(MathUtils::GetQuatLength(q), 1.0f);
    ExpectNear(MathUtils::GetQuatConjugate({1, 2, 3, 4}), {-1, -2, -3, 4});
    // At the identity the intermediate of a standing curve is the point itself.
    const Quaternion p = Quaternion::AngleAxis(30, {0, 1, 0});
    ExpectNear(MathUtils::GetSquadIntermediate(p, p, p), p);
    // At t = 0 and t = 1 the curve must land on its two end rotations.
    ExpectNear(MathUtils::GetQuatSquad(0.0f, p, q, p, q), p);
    ExpectNear(MathUtils::GetQuatSquad(1.0f, p, q, p, q), q);
}

TEST(MathUtilsTest, EasingCurves)
{
    for (auto [k1, k2] : {std::pair{0.2f, 0.8f}, std::pair{0.5f, 0.6f}}) {
        EXPECT_NEAR(MathUtils::Ease(0.0f, k1, k2), 0.0f, 1e-6f);
        EXPECT_NEAR(MathUtils::Ease(1.0f, k1, k2), 1.0f, 1e-6f);
        float previous = 0.0f;
        // Adding 0.05 repeatedly accumulates rounding, so the loop may not hit 1 exactly; the
        // value there is checked separately above.
        for (float t = 0.05f; t <= 1.0f; t += 0.05f) {
            const float s = MathUtils::Ease(t, k1, k2);
            EXPECT_GT(s, previous) << t;
            previous = s;
        }
    }
    EXPECT_FLOAT_EQ(MathUtils::Coserp(10, 20, 1), 20);
    EXPECT_FLOAT_EQ(MathUtils::Sinerp(10, 20, 1), 20);
    // The weight is 1 - cos(tπ/2): at t = 0.5 that is about 0.293, so the result is about 12.93,
    // below the linear 15.
    EXPECT_NEAR(MathUtils::Coserp(10, 20, 0.5f), 10 + 10 * (1 - std::cos(MathUtils::PI_4)), 1e-5f);
    // The weight is clamped: sin(3π/2) = -1 counts as 0.
    EXPECT_FLOAT_EQ(MathUtils::Sinerp(10, 20, 3), 10);
}

TEST(MathUtilsTest, SpeedConversionUsesTheRoundedFactor)
{
    // The result is 36 × 0.27778, not exactly 10, so converting to metres per second and back does
    // not restore the input exactly.
    EXPECT_FLOAT_EQ(MathUtils::ConvertKMHtoMPS(36), 10.00008f);
    EXPECT_FLOAT_EQ(MathUtils::ConvertMPStoKMH(10), 36);
}

TEST(Matrix2x2Test, RotatesAndInverts)
{
    const Matrix2x2 quarter(MathUtils::PI_2);
    ExpectNear(quarter.Mul({1, 0}), {0, 1});
    // Multiplying by the transpose undoes a rotation, so this takes the previous result back to
    // (1, 0).
    ExpectNear(quarter.MulT({0, 1}), {1, 0});
    EXPECT_FLOAT_EQ(quarter.angle(), MathUtils::PI_2);
    ExpectNear(quarter.Mul(quarter).Mul({1, 0}), {-1, 0});

    Matrix2x2 m({2, 1}, {1, 3});
    EXPECT_FLOAT_EQ(m.GetDeterminant(), 5);
    // Invert works in place, so the original has to be copied first for the product to be compared
    // with the identity.
    const Matrix2x2 original = m;
    m.Invert();
    const Matrix2x2 product = m.Mul(original);
    ExpectNear(product.col1, Matrix2x2::identity.col1);
    ExpectNear(product.col2, Matrix2x2::identity.col2);

    Matrix2x2 singular = Matrix2x2::zero;
    singular.Invert();
    // A determinant of 0 shows up only as non-finite entries after Invert.
    EXPECT_FALSE(std::isfinite(singular.col1.x));
}

} // namespace
