/*
 * Exercises ClipMesh on whole mesh assets. MakeMesh builds a source asset from plain vectors,
 * ClipMesh clips it to Box, and the tests compare the resulting asset and the captured error log.
 * Three outcomes are fixed: a separate mesh with the clipped data, an empty mesh when nothing is
 * left or the input is inconsistent, and null when there is no mesh to clip.
 */
#include "engine/rendering/mesh.h"
#include "foundation/math/sutherland_hodgman.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Engine::Color;
using Engine::DataAsset;
using Engine::LogType;
using Engine::Mesh;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Qor::Math::SutherlandHodgman;

const Rect Box(0, 0, 10, 10);

class ClipMeshTest : public TestSupport::EngineTest {};

Mesh* MakeMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Vector2> uv, std::vector<Color> colors)
{
    auto* mesh = DataAsset::Create<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetUv(std::move(uv));
    mesh->SetColors(std::move(colors));
    return mesh;
}

TEST_F(ClipMeshTest, ReturnsANewMeshWithTheClippedData)
{
    const std::vector<Vector2> uv = {{0, 0}, {1, 0}, {0, 1}};
    const std::vector<Color> colors = {Color::red, Color::green, Color::blue};
    // The depth of 5 is there to be dropped: the clipped vertices are expected at z = 0, while the
    // source must still hold 5 afterwards.
    const std::vector<Vector3> inside = {{1, 1, 5}, {9, 1, 5}, {5, 9, 5}};
    Mesh* source = MakeMesh(inside, {0, 1, 2}, uv, colors);

    Mesh* clipped = SutherlandHodgman::ClipMesh(Box, source);
    ASSERT_NE(clipped, nullptr);
    EXPECT_NE(clipped, source);
    EXPECT_EQ(clipped->vertices(), (std::vector<Vector3>{{1, 1, 0}, {9, 1, 0}, {5, 9, 0}}));
    EXPECT_EQ(clipped->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(clipped->uv(), uv);
    EXPECT_EQ(clipped->colors(), colors);
    EXPECT_EQ(clipped->bounds().max(), Vector3(9, 9, 0));
    // The source mesh is left as it was.
    EXPECT_EQ(source->vertices(), inside);
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(ClipMeshTest, MeshesThatLeaveNothingGiveAnEmptyMesh)
{
    struct Case {
        const char* name;
        std::vector<int> triangles;
        std::vector<Vector2> uv;
        std::vector<Color> colors;
        // The default triangle lies inside Box, so in the cases that keep it the empty result can
        // only come from the bad indices or attributes.
        std::vector<Vector3> vertices = {{1, 1, 0}, {9, 1, 0}, {5, 9, 0}};
        int errors = 1;
    };
    const std::vector<Vector2> uv(3);
    const std::vector<Color> colors(3);
    const Case cases[] = {
        {"wholly outside", {0, 1, 2}, uv, colors, {{20, 20, 0}, {30, 20, 0}, {25, 30, 0}}, 0},
        {"index past the vertices", {0, 1, 3}, uv, colors},
        {"negative index", {0, -1, 2}, uv, colors},
        {"uvs missing", {0, 1, 2}, {}, colors},
        {"one colour short", {0, 1, 2}, uv, std::vector<Color>(2)},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the errors of one case out of the count of the next.
        Engine::LogCapture log;
        Mesh* clipped = SutherlandHodgman::ClipMesh(Box, MakeMesh(c.vertices, c.triangles, c.uv, c.colors));
        ASSERT_NE(clipped, nullptr) << c.name;
        EXPECT_TRUE(clipped->vertices().empty()) << c.name;
        EXPECT_TRUE(clipped->triangles().empty()) << c.name;
        EXPECT_TRUE(clipped->uv().empty()) << c.name;
        EXPECT_TRUE(clipped->colors().empty()) << c.name;
        EXPECT_EQ(log.Count(LogType::Error), c.errors) << c.name;
    }
}

TEST_F(ClipMeshTest, NoMeshGivesNullWithAnError)
{
    Mesh* destroyed = MakeMesh({}, {}, {}, {});
    Engine::Object::DestroyImmediate(destroyed);
    // The cast gives both list elements the type Mesh*, without which the list type could not be
    // deduced. The second pointer is not null, but its object is already destroyed, and it must be
    // treated like null.
    for (const Mesh* mesh : {static_cast<Mesh*>(nullptr), destroyed}) {
        Engine::LogCapture log;
        EXPECT_EQ(SutherlandHodgman::ClipMesh(Box, mesh), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, "SutherlandHodgman.ClipMesh: no mesh to clip"));
    }
}

} // namespace
