/*
 * Checks the 4x4 matrix through its public calls: building from position, rotation and scale,
 * inverting, decomposing, element access and the two projections. The TRS tests share one table of
 * transforms and feed matrices back through the point-multiply calls, so an expected value is
 * mostly the input itself or plain vector and quaternion arithmetic. Tests keep no state between
 * them, and float results are compared with a tolerance where rounding can enter.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/matrix4x4.h"
#include "math_expect.h"

using namespace Engine;
using MathTest::Near;
using MathTest::SameRotation;

namespace {

// Prints the row and column of an element that is off, since a bare float mismatch would not say
// where the product went wrong.
void ExpectNearIdentity(const Matrix4x4& m)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(m(row, column), row == column ? 1.0f : 0.0f, 1e-4f) << row << ", " << column;
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// No scale here is zero, because the round trip needs an invertible matrix. The last entry mixes
// 0.1 and 10 to strain precision while its determinant stays 1.
const TrsCase kTrsCases[] = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{1.0f, -2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{5.0f, 0.5f, -7.0f}, {10.0f, 20.0f, 30.0f}, {2.0f, 3.0f, 0.5f}},
    {{-1.0f, 4.0f, 2.0f}, {80.0f, -45.0f, 170.0f}, {0.1f, 10.0f, 1.0f}},
};

TEST(Matrix4x4Test, TrsInverseRoundTrips)
{
    const Vector3 point{0.3f, -1.2f, 2.5f};
    for (const TrsCase& c : kTrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        const Matrix4x4 inverse = m.Inverse();
        ExpectNearIdentity(m * inverse);
        ExpectNearIdentity(inverse * m);
        EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(point)), point)) << c.euler.ToString();
    }
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates)
{
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Vector3 position{1.0f, 2.0f, 3.0f};
    const Vector3 scale{2.0f, 3.0f, 4.0f};
    const Vector3 p{1.0f, -1.0f, 0.5f};
    const Matrix4x4 m = Matrix4x4::TRS(position, q, scale);
    // Scaling comes first: (1, -1, 0.5) becomes (2, -3, 2), which is then rotated and finally
    // moved by (1, 2, 3).
    const Vector3 expected = position + q * Vector3::Scale(scale, p);
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
    EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
    EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(scale, p)));
    EXPECT_TRUE(Near((Matrix4x4::Translate(position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(scale)).MultiplyPoint(p),
                     expected));
}

TEST(Matrix4x4Test, ExtractsPositionRotationAndScale)
{
    for (const TrsCase& c : kTrsCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        EXPECT_TRUE(Near(m.GetPosition(), c.position));
        EXPECT_TRUE(SameRotation(m.rotation(), q)) << c.euler.ToString();
        EXPECT_TRUE(Near(m.lossyScale(), c.scale));
    }
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero)
{
    // A zero y scale flattens space, so no inverse exists. The result must be all zeros rather
    // than infinities from dividing by the determinant.
    const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    const Matrix4x4 inverse = flat.Inverse();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(inverse.GetColumn(i), Vector4::zero);
}

TEST(Matrix4x4Test, ElementsAreAddressedByRowAndColumn)
{
    Matrix4x4 m = Matrix4x4::identity;
    m(0, 3) = 5.0f;
    EXPECT_EQ(m.GetColumn(3), Vector4(5.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Near(m.GetPosition(), {5.0f, 0.0f, 0.0f}));
    // Overwrites the second column only, so row 0 then reads 1, 1, 0 and the earlier 5.
    m.SetColumn(1, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(m(2, 1), 3.0f);
    EXPECT_EQ(m.GetRow(0), Vector4(1.0f, 1.0f, 0.0f, 5.0f));
    Matrix4x4 r = m;
    r.SetRow(3, {6.0f, 7.0f, 8.0f, 9.0f});
    EXPECT_EQ(r(3, 1), 7.0f);
    EXPECT_EQ(r.GetColumn(3), Vector4(5.0f, 0.0f, 0.0f, 9.0f));
    const Matrix4x4 t = m.Transpose();
    EXPECT_EQ(t(1, 2), 3.0f);
    EXPECT_EQ(t(3, 0), 5.0f);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).Determinant(), 24.0f);
}

TEST(Matrix4x4Test, ProjectionsMapTheFrustumToClipSpace)
{
    // At 90 degrees the half height at distance 1 is tan(45) = 1, and aspect 2 makes the half
    // width 2.
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    // The view looks down -z: the near and far planes land on depth -1 and +1.
    EXPECT_TRUE(Near(p.MultiplyPoint({0.0f, 0.0f, -1.0f}), {0.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(Near(p.MultiplyPoint({0.0f, 0.0f, -100.0f}), {0.0f, 0.0f, 1.0f}));
    // The frustum's top right corner at the near plane, with aspect 2.
    EXPECT_TRUE(Near(p.MultiplyPoint({2.0f, 1.0f, -1.0f}), {1.0f, 1.0f, -1.0f}));

    // Each range maps linearly onto -1 to 1, with near and far given as positive distances along
    // -z.
    const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 0.5f, 10.0f);
    EXPECT_TRUE(Near(o.MultiplyPoint({4.0f, -2.0f, -0.5f}), {1.0f, -1.0f, -1.0f}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0.0f, 0.0f, -10.0f}), {0.0f, 0.0f, 1.0f}));
}

} // namespace
