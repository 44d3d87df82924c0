/*
 * Checks line clipping and triangle clipping against the same 10 by 10 box. The line tests go from
 * the region codes of single points to whole segments. The polygon tests start with the side test
 * and the edge crossing, then run complete triangle lists through Clip, which supplies traceable
 * attributes and gathers the four output arrays. Results are judged by geometry, by the attributes
 * that boundary points carry, and by what is logged.
 */
#include "engine/core/log.h"
#include "foundation/math/cohen_sutherland.h"
#include "foundation/math/sutherland_hodgman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Qor::Math::CohenSutherland;
using Qor::Math::SutherlandHodgman;
using Side = SutherlandHodgman::Side;

const Rect Box(0, 0, 10, 10);

void ExpectNear(const Vector2& actual, const Vector2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(CohenSutherlandTest, OutCodes)
{
    EXPECT_EQ(CohenSutherland::ComputeOutCode(Box, 5, 5), CohenSutherland::INSIDE);
    // The edges belong to the rectangle, so the corner (10, 0) sets no bit.
    EXPECT_EQ(CohenSutherland::ComputeOutCode(Box, 10, 0), CohenSutherland::INSIDE);
    EXPECT_EQ(CohenSutherland::ComputeOutCode(Box, -1, 5), CohenSutherland::LEFT);
    EXPECT_EQ(CohenSutherland::ComputeOutCode(Box, 11, 11), CohenSutherland::RIGHT | CohenSutherland::TOP);
    EXPECT_EQ(CohenSutherland::ComputeOutCode(Box, -1, -1), CohenSutherland::LEFT | CohenSutherland::BOTTOM);
}

TEST(CohenSutherlandTest, ClipsLines)
{
    struct Case {
        Vector2 p1, p2;
        bool visible;
        Vector2 q1, q2;
    };
    // The last two cases differ only in how far the line passes from the top-left corner. From
    // (-2, 6) to (6, 14) the line is y = x + 8, which enters at (0, 8) and leaves at (2, 10). From
    // (-3, 8) to (1, 12) it is y = x + 11, which is already at 11 when x = 0 and so misses the
    // box.
    const Case cases[] = {
        // Both points left of the rectangle: rejected at once, outputs as given.
        {{-5, 1}, {-1, 8}, false, {-5, 1}, {-1, 8}},
        {{2, 2}, {8, 3}, true, {2, 2}, {8, 3}},
        {{-5, 5}, {15, 5}, true, {0, 5}, {10, 5}},
        {{5, -5}, {5, 15}, true, {5, 0}, {5, 10}},
        {{-5, -5}, {15, 15}, true, {0, 0}, {10, 10}},
        {{-2, 6}, {6, 14}, true, {0, 8}, {2, 10}},
        // Outside on different sides and still missing the corner.
        {{-3, 8}, {1, 12}, false, {-3, 8}, {1, 12}},
    };
    for (const Case& c : cases) {
        // Both outputs start at 99 so that a rejected line also has to write them, and what it
        // must write is the original end points, not partly clipped ones.
        Vector2 q1{99, 99}, q2{99, 99};
        EXPECT_EQ(CohenSutherland::ClipLine(Box, c.p1, c.p2, q1, q2), c.visible) << c.p1.ToString() << c.p2.ToString();
        ExpectNear(q1, c.q1);
        ExpectNear(q2, c.q2);
    }
}

TEST(SutherlandHodgmanTest, SidesAndIntersections)
{
    EXPECT_TRUE(SutherlandHodgman::IsPointInside({0, 5}, Box, Side::Left));
    EXPECT_FALSE(SutherlandHodgman::IsPointInside({-0.1f, 5}, Box, Side::Left));
    EXPECT_TRUE(SutherlandHodgman::IsPointInside({10, 5}, Box, Side::Right));
    EXPECT_FALSE(SutherlandHodgman::IsPointInside({5, 10.1f}, Box, Side::Top));
    EXPECT_TRUE(SutherlandHodgman::IsPointInside({5, 0}, Box, Side::Bottom));

    // The crossings are halfway along their segments: from (-5, 0) to (5, 10), x = 0 is reached at
    // half the length, which gives y = 5.
    ExpectNear(SutherlandHodgman::ComputeIntersection({-5, 0}, {5, 10}, Box, Side::Left), {0, 5});
    ExpectNear(SutherlandHodgman::ComputeIntersection({5, 5}, {15, 10}, Box, Side::Right), {10, 7.5f});
    ExpectNear(SutherlandHodgman::ComputeIntersection({0, 5}, {10, 15}, Box, Side::Top), {5, 10});
    // A vertical segment keeps its x.
    ExpectNear(SutherlandHodgman::ComputeIntersection({3, 5}, {3, -5}, Box, Side::Bottom), {3, 0});
    // A value that is none of the four sides gives the zero vector.
    ExpectNear(SutherlandHodgman::ComputeIntersection({3, 5}, {4, -5}, Box, static_cast<Side>(7)), {0, 0});
}

struct Clipped {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
};

// Tags vertex i with uv x = i and red = i before clipping, so a test can tell from an output
// vertex which input vertex its attributes came from.
Clipped Clip(const std::vector<Vector3>& vertices, const std::vector<int>& triangles)
{
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        uvs.push_back({static_cast<float>(i), 0});
        colors.push_back({static_cast<float>(i), 0, 0, 1});
    }
    Clipped out;
    SutherlandHodgman::ClipTriangles(Box, vertices, triangles, uvs, colors, out.vertices, out.indices, out.uvs, out.colors);
    return out;
}

TEST(SutherlandHodgmanTest, TriangleInsideComesOutUnchanged)
{
    Engine::LogCapture log;
    const std::vector<Vector3> triangle = {{1, 1, 5}, {9, 1, 5}, {5, 9, 5}};
    const Clipped out = Clip(triangle, {0, 1, 2});
    ASSERT_EQ(out.vertices.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out.vertices[i], (Vector3{triangle[i].x, triangle[i].y, 0}));
        EXPECT_EQ(out.uvs[i], (Vector2{static_cast<float>(i), 0}));
    }
    EXPECT_EQ(out.indices, (std::vector<int>{0, 1, 2}));
    // Point counts before and after, and the last index, as bare numbers.
    const auto messages = log.Messages();
    // The count is exact, so one more log call while clipping a triangle breaks this test.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].message, "3");
    EXPECT_EQ(messages[1].message, "3");
    EXPECT_EQ(messages[2].message, "2");
}

TEST(SutherlandHodgmanTest, TriangleOverACornerBecomesAFan)
{
    Engine::LogCapture log;
    // A right triangle with its right angle outside the top-right corner: only the tip
    // between its hypotenuse (x + y = 17) and the box's corner remains.
    const Clipped out = Clip({{5, 12, 0}, {12, 12, 0}, {12, 5, 0}}, {0, 1, 2});
    ASSERT_EQ(out.vertices.size(), 3u);
    std::vector<Vector2> points;
    for (const Vector3& v : out.vertices)
        points.push_back({v.x, v.y});
    // The search leaves the order of the points open. On y = 10 the hypotenuse is at x = 17 - 10 =
    // 7, and on x = 10 it is at y = 7.
    for (const Vector2& expected : {Vector2{7, 10}, Vector2{10, 10}, Vector2{10, 7}})
        EXPECT_NE(std::find(points.begin(), points.end(), expected), points.end()) << expected.ToString();
    EXPECT_EQ(out.indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(out.uvs.size(), out.vertices.size());
    EXPECT_EQ(out.colors.size(), out.vertices.size());
}

TEST(SutherlandHodgmanTest, SquareOverlappingTheBoxKeepsTheOverlap)
{
    Engine::LogCapture log;
    // Two triangles forming the square (5,5)-(15,15); the overlap is (5,5)-(10,10).
    const Clipped out = Clip({{5, 5, 0}, {15, 5, 0}, {15, 15, 0}, {5, 15, 0}}, {0, 1, 2, 0, 2, 3});
    ASSERT_EQ(out.indices.size() % 3, 0u);
    // Summing triangle areas, each half the absolute cross product of two edges, checks the
    // overlap without fixing how it is split or wound. The square's two triangles each keep a half
    // of the 5 by 5 overlap, 12.5 + 12.5 = 25.
    float area = 0;
    for (std::size_t i = 0; i < out.indices.size(); i += 3) {
        const Vector3& a = out.vertices[static_cast<std::size_t>(out.indices[i])];
        const Vector3& b = out.vertices[static_cast<std::size_t>(out.indices[i + 1])];
        const Vector3& c = out.vertices[static_cast<std::size_t>(out.indices[i + 2])];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, 25.0f, 1e-3f);
    for (const Vector3& v : out.vertices) {
        EXPECT_TRUE(Box.xMin() <= v.x && v.x <= Box.xMax() && Box.yMin() <= v.y && v.y <= Box.yMax()) << v.ToString();
        EXPECT_EQ(v.z, 0.0f);
    }
}

TEST(SutherlandHodgmanTest, BoundaryPointsTakeTheFollowingPointsAttributes)
{
    Engine::LogCapture log;
    // Vertex 1 lies outside on the right; both crossings onto x = 10 are made.
    const Clipped out = Clip({{5, 2, 0}, {15, 5, 0}, {5, 8, 0}}, {0, 1, 2});
    // The points are (5, 2), (10, 3.5), (10, 6.5) and (5, 8). The edge to vertex 1 rises 3 over 10
    // units, so it has risen 1.5 at x = 10. The y < 5 test below relies on the two crossings lying
    // on either side of 5.
    ASSERT_EQ(out.vertices.size(), 4u);
    for (std::size_t i = 0; i < out.vertices.size(); ++i) {
        if (out.vertices[i].x == 10.0f) {
            // Entering x = 10 towards vertex 1 carries vertex 1's data (uv x = 1); leaving
            // it towards vertex 2 carries vertex 2's.
            const float uv = out.vertices[i].y < 5 ? 1.0f : 2.0f;
            // Attributes are copied, not interpolated: blending would give 0.5 at the first
            // crossing and 1.5 at the second.
            EXPECT_EQ(out.uvs[i].x, uv) << out.vertices[i].ToString();
            EXPECT_EQ(out.colors[i].r, uv);
        }
    }
}

TEST(SutherlandHodgmanTest, MissedAndMismatchedInputGiveEmptyOutput)
{
    // One capture spans the whole test, so the error counts are running totals: 0 after the miss,
    // 3 after the bad index lists, 4 after the missing attributes.
    Engine::LogCapture log;
    const Clipped outside = Clip({{20, 20, 0}, {30, 20, 0}, {25, 30, 0}}, {0, 1, 2});
    EXPECT_TRUE(outside.vertices.empty());
    EXPECT_TRUE(outside.indices.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);

    // The index list is wrong in three ways here: an index past the last vertex, a length that is
    // not a multiple of three, and a negative index.
    EXPECT_TRUE(Clip({{1, 1, 0}, {2, 1, 0}, {1, 2, 0}}, {0, 1, 3}).vertices.empty());
    EXPECT_TRUE(Clip({{1, 1, 0}, {2, 1, 0}, {1, 2, 0}}, {0, 1}).vertices.empty());
    EXPECT_TRUE(Clip({{1, 1, 0}, {2, 1, 0}, {1, 2, 0}}, {0, -1, 2}).vertices.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3);

    std::vector<Vector3> v;
    std::vector<int> i;
    std::vector<Vector2> uv;
    std::vector<Color> c;
    const std::vector<Vector3> vertices = {{1, 1, 0}, {2, 1, 0}, {1, 2, 0}};
    const std::vector<int> triangles = {0, 1, 2};
    SutherlandHodgman::ClipTriangles(Box, vertices, triangles, {}, {}, v, i, uv, c);
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4);
}

} // namespace
