#include "rendering/splines/catmull_rom_solver.h"

#include "engine/math/math_expect.h"
#include "spline_fixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using MathTest::Near;
using Qor::Rendering::CatmullRomSolver;

namespace {

// Six nodes, three segments, bending in all three axes.
const CatmullRomSolver& Wiggle()
{
    static const CatmullRomSolver solver(
        {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, -1, 2}, {6, 0, 1}, {7, 3, -1}});
    return solver;
}

// The derivatives are by the parameter within a segment: t runs through three segments, so
// d/dt is three times as large.
constexpr float kSegments = 3.0f;
constexpr float kH = 1e-2f;

TEST(CatmullRomSolverTest, VelocityIsTheDerivativeOfThePointWithinItsSegment)
{
    for (float t : {0.05f, 0.2f, 0.5f, 0.61f, 0.9f}) {
        const Vector3 numeric = (Wiggle().PointAt(t + kH) - Wiggle().PointAt(t - kH)) / (2.0f * kH * kSegments);
        EXPECT_TRUE(Near(Wiggle().GetVelocity(t), numeric, 1e-2f)) << "t = " << t;
    }
}

TEST(CatmullRomSolverTest, AccelerationIsTheDerivativeOfTheVelocityWithinItsSegment)
{
    // Away from the segment joins, where the acceleration jumps.
    for (float t : {0.1f, 0.5f, 0.61f, 0.9f}) {
        const Vector3 numeric =
            (Wiggle().GetVelocity(t + kH) - Wiggle().GetVelocity(t - kH)) / (2.0f * kH * kSegments);
        EXPECT_TRUE(Near(Wiggle().GetAcceleration(t), numeric, 1e-2f)) << "t = " << t;
    }
}

TEST(CatmullRomSolverTest, DerivativesAtTheEndsComeFromTheEndSegments)
{
    // At t = 1 the last segment's end, not a fourth segment past the nodes.
    const auto& p = Wiggle().points();
    EXPECT_TRUE(Near(Wiggle().GetVelocity(0.0f), 0.5f * (p[2] - p[0])));
    EXPECT_TRUE(Near(Wiggle().GetVelocity(1.0f), 0.5f * (p[5] - p[3])));
    EXPECT_TRUE(Near(Wiggle().GetVelocity(-3.0f), Wiggle().GetVelocity(0.0f)));
    EXPECT_TRUE(Near(Wiggle().GetVelocity(4.0f), Wiggle().GetVelocity(1.0f)));
}

struct SegmentedCase {
    int steps;
    float length;
};

TEST(CatmullRomSolverTest, SegmentedLengthLeavesOutThePointAtOneStep)
{
    // With 2 steps the chords would run through the arch's top at (1, 0.5), 2.236 long;
    // without that point only the straight chord of 2 is left.
    const CatmullRomSolver arch(SplineTests::ArchNodes());
    const SegmentedCase cases[] = {
        {-1, 0.0f}, {0, 0.0f}, {1, 0.0f}, {2, 2.0f}, {3, 2.2166562f}, {4, 2.2776682f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(arch.GetSegmentedLength(c.steps), c.length, 1e-4f) << c.steps << " steps";
    EXPECT_NEAR(arch.Length(), 2.348f, 1e-3f) << "the path's own table follows the arch";
}

TEST(CatmullRomSolverTest, TooFewNodesGiveAStillSolver)
{
    const CatmullRomSolver three({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_FALSE(three.valid());
    EXPECT_EQ(three.GetVelocity(0.5f), Vector3::zero);
    EXPECT_EQ(three.GetAcceleration(0.5f), Vector3::zero);
    EXPECT_EQ(three.GetSegmentedLength(10), 0.0f);
}

} // namespace
