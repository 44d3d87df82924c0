/*
 * Builds a spline from a node list and a step count, runs frames by hand and reads back the mesh
 * that the MeshFilter draws. Setters only mark work to be done, so a Step must lie between a
 * change and the assertion on its result. Each sample of the curve gives two vertices, 2j and 2j +
 * 1, one on either side, and neighbouring pairs are joined by six indices. The expected counts,
 * UVs and colours follow from that layout. The later tests cover too few points, too few steps and
 * curves that have no sideways direction.
 */
#include "rendering/splines/spline_renderer.h"

#include "engine/core/log.h"
#include "engine/math/math_expect.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"
#include "spline_fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace SplineTests;
using MathTest::Near;
using ::testing::ElementsAre;

namespace {

// Catches NaN and infinity in any component, which is what normalising a side of zero length would
// leave behind.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(SplineTest, AChangeOfStepsRebuildsTheArraysAndTrianglesAtTheNextUpdate)
{
    Make(ArchNodes(), 10);
    Step();
    // Ten samples give 10 × 2 = 20 vertices, and the 9 gaps between them 9 × 6 = 54 indices. With
    // 20 steps the same sums give 40 and 19 × 6 = 114.
    ASSERT_EQ(Drawn().vertices().size(), 20u);
    ASSERT_EQ(Drawn().GetTriangles(0).size(), 54u);

    spline->SetSteps(20);
    EXPECT_EQ(Drawn().vertices().size(), 20u) << "picked up by the update, not the setter";
    Step();
    EXPECT_EQ(spline->vertices.size(), 40u);
    EXPECT_EQ(spline->pathPoints.size(), 20u);
    EXPECT_EQ(spline->indices.size(), 114u);
    EXPECT_EQ(Drawn().vertices().size(), 40u);
    EXPECT_EQ(Drawn().uv().size(), 40u);
    EXPECT_EQ(Drawn().colors().size(), 40u);
    const std::vector<int>& triangles = Drawn().GetTriangles(0);
    ASSERT_EQ(triangles.size(), 114u);
    // The quad after pair j is (2j, 2j+1, 2j+2) and (2j+2, 2j+1, 2j+3). The last one starts at j =
    // 18, hence 36 to 39.
    EXPECT_THAT(std::vector<int>(triangles.begin(), triangles.begin() + 6), ElementsAre(0, 1, 2, 2, 1, 3));
    EXPECT_THAT(std::vector<int>(triangles.end() - 6, triangles.end()), ElementsAre(36, 37, 38, 38, 37, 39));
    EXPECT_EQ(object->GetComponent<MeshFilter>()->sharedMesh.Get(), spline->Mesh());
}

TEST_F(SplineTest, TheRibbonLiesAcrossTheCurveWithUvsByLength)
{
    Make(StraightNodes(), 5);
    spline->width = 2.0f;
    // The tiling multiplies the running length itself, not a fraction of the path: at x = 0.5 u is
    // 1.5, and at the end it is 6.
    spline->uvTiling = 3.0f;
    Step();
    // Samples at x = 0, 0.5, ... 2; the sides one unit either way along y.
    for (int j = 0; j < 5; ++j) {
        const float x = 0.5f * static_cast<float>(j);
        const auto a = static_cast<std::size_t>(2 * j);
        EXPECT_TRUE(Near(spline->pathPoints[static_cast<std::size_t>(j)], {x, 0, 0})) << j;
        EXPECT_TRUE(Near(Drawn().vertices()[a], {x, -1, 0})) << j;
        EXPECT_TRUE(Near(Drawn().vertices()[a + 1], {x, 1, 0})) << j;
        EXPECT_NEAR(Drawn().uv()[a].x, 3.0f * x, 1e-4f) << j;
        EXPECT_EQ(Drawn().uv()[a].y, 0.0f);
        EXPECT_EQ(Drawn().uv()[a + 1].y, 1.0f);
    }
    EXPECT_NEAR(spline->pathLength, 2.0f, 1e-4f);
}

TEST_F(SplineTest, AFadeInRisesFromNothingOverItsDistance)
{
    Make(StraightNodes(), 5);
    // The fade scales the alpha of the colour rather than replacing it: half way through the
    // distance it is 0.5 × 0.8 = 0.4.
    spline->color = Color(1, 1, 1, 0.8f);
    spline->fadeInDistance = 1.0f;
    Step();
    // Running lengths 0, 0.5, 1, 1.5, 2: the fade ends at 1.
    const float alphas[] = {0.0f, 0.4f, 0.8f, 0.8f, 0.8f};
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_NEAR(Drawn().colors()[2 * j].a, alphas[j], 1e-5f) << j;
        EXPECT_EQ(Drawn().colors()[2 * j + 1], Drawn().colors()[2 * j]) << "both vertices of pair " << j;
    }
}

TEST_F(SplineTest, AFadeOutEndsShortOfNothingWhereTheSegmentedLengthIsLonger)
{
    // The running length at the end (3.6588) is shorter than the segmented length (3.6754)
    // it is compared with, so the last pair keeps a little alpha.
    Make({{-1, -1, 0}, {0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {4, -2, 0}}, 4);
    // Alpha is the length still to go divided by this distance, capped at 1: at the last pair
    // (3.6754 − 3.6588) ÷ 2 is about 0.0083.
    spline->fadeOutDistance = 2.0f;
    Step();
    EXPECT_NEAR(spline->pathLength, 3.675435f, 1e-4f);
    const float alphas[] = {1.0f, 1.0f, 0.815110f, 0.008332f};
    for (std::size_t j = 0; j < 4; ++j)
        EXPECT_NEAR(Drawn().colors()[2 * j].a, alphas[j], 1e-4f) << j;
}

TEST_F(SplineTest, WritingTheWidthOrTheColourRebuildsTheVertices)
{
    Make(StraightNodes(), 3);
    Step();
    spline->SetWidth(4.0f);
    // The callback gets the position along the path from 0 to 1. With three samples t is 0, 0.5
    // and 1, so colour 2 (pair 1) has red 0.5 and colour 5 (pair 2) has red 1.
    spline->SetColorCallback([](float t) { return Color(t, 0, 0, 1); });
    Step();
    EXPECT_TRUE(Near(Drawn().vertices()[1], {0, 2, 0}));
    EXPECT_NEAR(Drawn().colors()[2].r, 0.5f, 1e-6f);
    EXPECT_NEAR(Drawn().colors()[5].r, 1.0f, 1e-6f);

    // The callback has to go before the plain colour is tested, as it decided the colours in the
    // step before.
    spline->SetColorCallback(nullptr);
    spline->SetColor(Color(0, 0, 1, 1));
    Step();
    EXPECT_EQ(Drawn().colors()[2], Color(0, 0, 1, 1));
}

TEST_F(SplineTest, TheSplineIsMadeOnceFromThePointsOfItsFirstUse)
{
    Make(StraightNodes(), 3);
    Step();
    spline->Points()[4] = {30, 0, 0};
    // Even a forced rebuild of the vertices keeps the old curve: the end stays at x = 2 although
    // the node now lies at 30.
    spline->SetVerticesDirty();
    Step();
    EXPECT_TRUE(Near(Drawn().vertices().back(), {2, 0.5f, 0}));
    EXPECT_TRUE(Near(spline->GetPointOnPath(0.25f), {0.5f, 0, 0}));
}

// The test adds no MeshRenderer itself and takes no Step between switching and checking, so the
// state must pass over within SetEnabled.
TEST_F(SplineTest, TheMeshRendererFollowsTheComponentsEnabledState)
{
    Make(StraightNodes(), 3);
    auto* renderer = object->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->enabled());
    spline->SetEnabled(false);
    EXPECT_FALSE(renderer->enabled());
    spline->SetEnabled(true);
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(SplineTest, FewerThanFourPointsDrawNothingAndWarnOnce)
{
    const std::vector<std::vector<Vector3>> lists = {{}, {{0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}};
    for (const auto& nodes : lists) {
        // Clearing the log before Make keeps the count to this list alone; the three frames then
        // show that the warning is not repeated in each update.
        log_.Clear();
        Make(nodes, 10);
        Frames(3);
        EXPECT_TRUE(Drawn().vertices().empty()) << nodes.size() << " points";
        EXPECT_TRUE(Drawn().triangles().empty()) << nodes.size() << " points";
        EXPECT_EQ(log_.Count(LogType::Warning), 1) << nodes.size() << " points";
        EXPECT_TRUE(
            log_.Contains(LogType::Warning, std::to_string(nodes.size()) + " points, a spline needs at least 4"));
    }
}

TEST_F(SplineTest, StepsBelowTwoCountAsTwo)
{
    // Two samples are the least that span a quad: four vertices and six indices. Vertex 3 at x = 2
    // shows that the second sample is the end of the curve.
    for (int steps : {1, 0, -5}) {
        Make(StraightNodes(), steps);
        Step();
        ASSERT_EQ(Drawn().vertices().size(), 4u) << steps;
        EXPECT_THAT(Drawn().GetTriangles(0), ElementsAre(0, 1, 2, 2, 1, 3)) << steps;
        EXPECT_TRUE(Near(Drawn().vertices()[3], {2, 0.5f, 0})) << steps;
    }
}

// One curve with the vertices expected of it, in pairs ordered as in the mesh.
struct SideCase {
    const char* name;
    std::vector<Vector3> nodes;
    std::vector<Vector3> vertices; // with steps 2 and width 1
};

TEST_F(SplineTest, ASampleWithoutASideKeepsTheSideBeforeIt)
{
    const SideCase cases[] = {
        // The curve stops dead at its end (the end tangent node is the start node).
        {"StillAtTheEnd",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}},
         {{1, -0.5f, 0}, {1, 0.5f, 0}, {2, -0.5f, 0}, {2, 0.5f, 0}}},
        // Along z there is no side at all, from the first sample on.
        {"AlongZ", {{0, 0, -1}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}}},
    };
    // In the first case the end sample has no direction of its own and takes over the ±0.5 along y
    // from the start. In the second there is no earlier side to take over, so both vertices of a
    // pair fall on the curve point.
    for (const auto& c : cases) {
        Make(c.nodes, 2);
        Step();
        ASSERT_EQ(Drawn().vertices().size(), c.vertices.size()) << c.name;
        for (std::size_t i = 0; i < c.vertices.size(); ++i) {
            EXPECT_TRUE(Finite(Drawn().vertices()[i])) << c.name << " " << i;
            EXPECT_TRUE(Near(Drawn().vertices()[i], c.vertices[i])) << c.name << " " << i;
        }
    }
}

} // namespace
