/*
 * Checks rectangles, boxes, planes and rays, mostly at the borders where the shapes differ: a
 * rectangle leaves out its maximum edges, while a box includes its faces. Planes and rays are
 * tested together because a raycast answers with a distance that the ray turns back into a point.
 * Expected values are small enough to work out by hand, and vectors are compared with their own
 * equality or with the tolerance of Near.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "math_expect.h"

using namespace Engine;
using MathTest::Near;

namespace {

TEST(RectTest, ContainsIncludesTheMinimumEdgesOnly)
{
    // Position, then size: the rectangle covers x from 1 to 4 and y from 2 to 6.
    const Rect r{1.0f, 2.0f, 3.0f, 4.0f};
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{1.0f, 2.0f}, true},  {{2.5f, 4.0f}, true},   {{3.999f, 5.999f}, true}, {{4.0f, 3.0f}, false},
        {{2.0f, 6.0f}, false}, {{0.999f, 3.0f}, false}, {{2.0f, 1.999f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.ToString();
    // The depth of a three-dimensional point is ignored.
    EXPECT_TRUE(r.Contains(Vector3{1.0f, 2.0f, 99.0f}));
}

TEST(RectTest, DerivedEdgesAndConversions)
{
    const Rect r = Rect::MinMaxRect(-1.0f, 2.0f, 3.0f, 10.0f);
    EXPECT_EQ(r, Rect(-1.0f, 2.0f, 4.0f, 8.0f));
    EXPECT_EQ(r.xMax(), 3.0f);
    EXPECT_EQ(r.yMax(), 10.0f);
    EXPECT_EQ(r.center(), Vector2(1.0f, 6.0f));
    EXPECT_EQ(r.size(), Vector2(4.0f, 8.0f));
    EXPECT_EQ(r.position(), Vector2(-1.0f, 2.0f));
    // A quarter of the width 4 from -1 gives 0, and half of the height 8 from 2 gives 6.
    EXPECT_EQ(Rect::NormalizedToPoint(r, {0.25f, 0.5f}), Vector2(0.0f, 6.0f));
    // Both directions limit the fraction to 0 to 1, so a point outside lands on an edge or corner.
    EXPECT_EQ(Rect::NormalizedToPoint(r, {2.0f, -1.0f}), Vector2(3.0f, 2.0f));
    EXPECT_EQ(Rect::PointToNormalized(r, {0.0f, 6.0f}), Vector2(0.25f, 0.5f));
    EXPECT_EQ(Rect::PointToNormalized(r, {10.0f, 0.0f}), Vector2(1.0f, 0.0f));
}

TEST(RectTest, TouchingRectanglesDoNotOverlap)
{
    const Rect r{0.0f, 0.0f, 2.0f, 2.0f};
    EXPECT_TRUE(r.Overlaps({1.0f, 1.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(r.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(r.Overlaps({2.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(r.Overlaps({0.0f, -1.0f, 1.0f, 1.0f}));
}

TEST(BoundsTest, EncapsulateGrowsToHoldPointsAndBoxes)
{
    // A box without size still holds its own point, so the origin stays part of everything it
    // grows into.
    Bounds b{Vector3::zero, Vector3::zero};
    b.Encapsulate(Vector3{2.0f, -1.0f, 0.0f});
    EXPECT_EQ(b.min(), Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.center, Vector3(1.0f, -0.5f, 0.0f));
    b.Encapsulate(Vector3{1.0f, -0.5f, 0.0f}); // already inside: unchanged
    EXPECT_EQ(b.size(), Vector3(2.0f, 1.0f, 0.0f));
    // Center and size: this box spans -1 to 1 in x and y and 4 to 6 in z.
    b.Encapsulate(Bounds{{0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f}});
    EXPECT_EQ(b.min(), Vector3(-1.0f, -1.0f, 0.0f));
    EXPECT_EQ(b.max(), Vector3(2.0f, 1.0f, 6.0f));
    // The amount is added to the whole size, so each face moves out by half of it, here 1.
    b.Expand(2.0f);
    EXPECT_EQ(b.max(), Vector3(3.0f, 2.0f, 7.0f));
}

TEST(BoundsTest, ContainmentIntersectionAndDistance)
{
    const Bounds b{Vector3::zero, {2.0f, 2.0f, 2.0f}};
    EXPECT_TRUE(b.Contains({1.0f, 1.0f, 1.0f})); // faces belong to the box
    EXPECT_FALSE(b.Contains({1.001f, 0.0f, 0.0f}));
    EXPECT_TRUE(b.Intersects(Bounds{{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}})); // touching
    EXPECT_FALSE(b.Intersects(Bounds{{2.5f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}));
    EXPECT_EQ(b.ClosestPoint({3.0f, 0.5f, -4.0f}), Vector3(1.0f, 0.5f, -1.0f));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));
    // The box reaches 1 in each direction, so the point is 2 away in x and 2 in z: 4 + 4 = 8.
    EXPECT_FLOAT_EQ(b.SqrDistance({3.0f, 0.0f, -3.0f}), 8.0f);
    EXPECT_EQ(b.SqrDistance(Vector3::zero), 0.0f);
}

TEST(PlaneTest, RaycastAgainstTheGround)
{
    const Plane ground{Vector3::up, Vector3::zero};
    // The distance is measured along the normalized direction, so a direction of length 2 still
    // gives 10, and the slanted ray needs 3 times the root of 2 to come down by 3.
    const struct {
        Ray ray;
        bool hits;
        float enter;
    } cases[] = {
        {Ray{{0.0f, 10.0f, 0.0f}, {0.0f, -2.0f, 0.0f}}, true, 10.0f},
        {Ray{{0.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 1.0f}}, true, 3.0f * std::sqrt(2.0f)},
        {Ray{{0.0f, 3.0f, 0.0f}, Vector3::up}, false, -3.0f}, // the plane lies behind
        {Ray{{0.0f, 3.0f, 0.0f}, Vector3::forward}, false, 0.0f}, // parallel
    };
    for (const auto& c : cases) {
        // The start value matches no case, which shows that the distance is written on a miss as
        // well: negative for a plane behind the ray, 0 for a parallel one.
        float enter = -99.0f;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hits) << c.ray.direction().ToString();
        EXPECT_NEAR(enter, c.enter, 1e-4f);
        if (c.hits) {
            EXPECT_NEAR(c.ray.GetPoint(enter).y, 0.0f, 1e-5f);
        }
    }
}

TEST(PlaneTest, DistanceSideAndClosestPoint)
{
    // The normal is given with length 2 and gets normalized. The distance is the negated height of
    // the plane along it, -1 for a plane at y = 1.
    const Plane p{{0.0f, 2.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    EXPECT_EQ(p.normal, Vector3::up);
    EXPECT_FLOAT_EQ(p.distance, -1.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5.0f, 4.0f, 0.0f}), 3.0f);
    EXPECT_TRUE(p.GetSide({0.0f, 2.0f, 0.0f}));
    // This point lies on the plane itself, which does not count as the positive side.
    EXPECT_FALSE(p.GetSide({0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(p.ClosestPointOnPlane({5.0f, -4.0f, 2.0f}), Vector3(5.0f, 1.0f, 2.0f));
    // The order of the three points decides which way the normal faces; swapping the last two
    // would turn it down.
    const Plane through{Vector3::zero, Vector3::forward, Vector3::right};
    EXPECT_EQ(through.normal, Vector3::up);
}

TEST(RayTest, DirectionIsNormalized)
{
    Ray ray{{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f}};
    EXPECT_EQ(ray.direction(), Vector3::forward);
    EXPECT_TRUE(Near(ray.GetPoint(2.0f), {1.0f, 0.0f, 2.0f}));
    // Setting the direction normalizes it just as construction does, so GetPoint can take its
    // argument as a distance.
    ray.SetDirection({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(ray.direction(), Vector3::right);
}

} // namespace
