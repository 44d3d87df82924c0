/*
 * Checks small value helpers for colours, vectors and rectangles against results worked out by
 * hand. The helpers are static functions that return their result, so the cases are independent
 * and need no fixture. Much of the attention goes to the edges: channels that leave the 8-bit
 * range, blend factors outside 0 to 1, paths too short to have a length, and corner indices that
 * do not exist.
 */
#include "foundation/extensions/color_extension.h"
#include "foundation/extensions/rect_extension.h"
#include "foundation/extensions/vector3_extension.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Qor::Extensions::ColorExtension;
using Qor::Extensions::RectExtension;
using Qor::Extensions::Vector3Extension;

TEST(ColorExtensionTest, EightBitArithmeticClampsAndTruncates)
{
    const Color32 a(200, 100, 50, 255);
    const Color32 b(100, 200, 25, 128);
    // Red 200 + 100 and green 100 + 200 pass 255 and stop there, while blue 50 + 25 = 75 fits.
    EXPECT_EQ(ColorExtension::Add(a, b), Color32(255, 255, 75, 255));
    // The flag decides whether alpha is subtracted as well; with false the first colour's alpha
    // stays. Green, 100 - 200, stops at 0.
    EXPECT_EQ(ColorExtension::Subtract(a, b, false), Color32(100, 0, 25, 255));
    // (255 - 128) / 255 × 255 is 126.99999 in float, and truncation keeps 126.
    EXPECT_EQ(ColorExtension::Subtract(a, b, true), Color32(100, 0, 25, 126));
    // 200/255 × 100/255 × 255 = 78.43, truncated.
    EXPECT_EQ(ColorExtension::Multiply(a, b), Color32(78, 78, 4, 128));
    // Blue is 50 - 12.5 = 37.5 and alpha 255 - 63.5 = 191.5, both truncated. The factors 2 and -1
    // below act as 1 and 0.
    EXPECT_EQ(ColorExtension::Blend(a, b, 0.5f), Color32(150, 150, 37, 191));
    EXPECT_EQ(ColorExtension::Blend(a, b, 2.0f), b);
    EXPECT_EQ(ColorExtension::Blend(a, b, -1.0f), a);
}

TEST(ColorExtensionTest, FloatMultiplyIsNotClamped)
{
    // Results of 4 and -1 pass through, unlike in the 8-bit version.
    EXPECT_EQ(ColorExtension::Multiply(Color(2, 0.5f, 1, 3), Color(2, 0.5f, -1, 1)), Color(4, 0.25f, -1, 3));
}

TEST(Vector3ExtensionTest, ComponentHelpers)
{
    const Vector3 v(1, -2, 3);
    // The second component goes to z and not to y, placing the point on the ground plane.
    EXPECT_EQ(Vector3Extension::ToVector3({4, 5}), Vector3(4, 0, 5));
    EXPECT_EQ(Vector3Extension::ScaleBy(v, {2, 3, 4}), Vector3(2, -6, 12));
    EXPECT_EQ(Vector3Extension::ScaleBy(v, 2, 3, 4), Vector3(2, -6, 12));
    EXPECT_EQ(Vector3Extension::Abs(v), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3Extension::xy(v), Vector2(1, -2));
    EXPECT_EQ(Vector3Extension::xz(v), Vector2(1, 3));
    EXPECT_EQ(Vector3Extension::yz(v), Vector2(-2, 3));
    EXPECT_EQ(Vector3Extension::yx(v), Vector2(-2, 1));
    EXPECT_EQ(Vector3Extension::zx(v), Vector2(3, 1));
    EXPECT_EQ(Vector3Extension::zy(v), Vector2(3, -2));
    // An underscore in the name stands for a component set to zero.
    EXPECT_EQ(Vector3Extension::_yz(v), Vector3(0, -2, 3));
    EXPECT_EQ(Vector3Extension::x_z(v), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3Extension::xy_(v), Vector3(1, -2, 0));
}

TEST(Vector3ExtensionTest, TransformIgnoresTranslation)
{
    const std::vector<Vector3> points = {{1, 0, 0}, {0, 0, 2}};
    // The points are doubled and turned, which takes +x to -z and +z to +x: (1, 0, 0) becomes (0,
    // 0, -2). The offset (10, 20, 30) must not appear.
    const Matrix4x4 m = Matrix4x4::TRS({10, 20, 30}, Quaternion::AngleAxis(90, Vector3::up), {2, 2, 2});
    const std::vector<Vector3> moved = Vector3Extension::Transform(points, m);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0], Vector3(0, 0, -2));
    EXPECT_EQ(moved[1], Vector3(4, 0, 0));
    // The input vector is left as it was; the moved points come back in a new one.
    EXPECT_EQ(points[0], Vector3(1, 0, 0));
}

TEST(Vector3ExtensionTest, PathLengthAndClamp)
{
    EXPECT_EQ(Vector3Extension::GetLength(std::vector<Vector3>{{1, 1, 1}}), 0.0f);
    EXPECT_EQ(Vector3Extension::GetLength(std::vector<Vector3>{}), 0.0f);
    // The segments measure 5 and 2. A path of one point or none has no segment and so a length of
    // 0.
    EXPECT_FLOAT_EQ(Vector3Extension::GetLength(std::vector<Vector3>{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7.0f);

    EXPECT_EQ(Vector3Extension::Clamp({5, 5}, Rect(0, 0, 2, 3)), Vector2(2, 3));
    EXPECT_EQ(Vector3Extension::Clamp({-5, 1}, Rect(0, 0, 2, 3)), Vector2(0, 1));
    // A rectangle of negative size yields its minimum.
    EXPECT_EQ(Vector3Extension::Clamp({5, 5}, Rect(4, 4, -2, -2)), Vector2(4, 4));
}

TEST(RectExtensionTest, CornersAndWorldPoints)
{
    // Spans x 1 to 4 and y 2 to 6. Corners run from the one at least x and greatest y, clockwise
    // with y pointing up, and an index outside 0 to 3 gives (0, 0).
    const Rect rect(1, 2, 3, 4);
    EXPECT_EQ(RectExtension::GetLocalRectPoint(rect, 0), Vector2(1, 6));
    EXPECT_EQ(RectExtension::GetLocalRectPoint(rect, 1), Vector2(4, 6));
    EXPECT_EQ(RectExtension::GetLocalRectPoint(rect, 2), Vector2(4, 2));
    EXPECT_EQ(RectExtension::GetLocalRectPoint(rect, 3), Vector2(1, 2));
    EXPECT_EQ(RectExtension::GetLocalRectPoint(rect, 4), Vector2(0, 0));
    EXPECT_EQ(RectExtension::GetLocalRectPoint(rect, -1), Vector2(0, 0));

    const auto moved = RectExtension::GetWorldPoints(rect, {10, 0, 5}, Quaternion::identity, {2, 1, 1});
    // Scale comes before position: x = 1 × 2 + 10 = 12. The rectangle lies at z = 0, so z is the
    // position's 5.
    EXPECT_EQ(moved[0], Vector3(12, 6, 5));
    EXPECT_EQ(moved[2], Vector3(18, 2, 5));
    const auto same = RectExtension::GetWorldPoints(rect, Matrix4x4::identity);
    EXPECT_EQ(same[1], Vector3(4, 6, 0));
}

TEST(RectExtensionTest, Encapsulate)
{
    // The union spans x 0 to 3 and y -1 to 1, hence a size of 3 x 2. A rectangle already inside
    // changes nothing, as the next case shows.
    EXPECT_EQ(RectExtension::Encapsulate(Rect(0, 0, 1, 1), Rect(2, -1, 1, 1)), Rect(0, -1, 3, 2));
    EXPECT_EQ(RectExtension::Encapsulate(Rect(0, 0, 4, 4), Rect(1, 1, 1, 1)), Rect(0, 0, 4, 4));
}

} // namespace
