/*
 * Exercises the mesh builder in both directions: quads, single vertices and streams go in, and a
 * flat triangle stream or a filled Mesh comes out. At and Square make vertices that can be told
 * apart by value, so the order of a stream can be compared directly. Bad indices and incomplete
 * triangles are fed in on purpose, and the tests check that they change nothing and leave a
 * warning in the log.
 */
#include "engine/math/math_expect.h"
#include "engine/rendering/mesh.h"
#include "engine/ui/vertex_helper.h"
#include "support/engine_fixture.h"

#include <array>
#include <vector>

using namespace Engine;

namespace {

using VertexHelperTest = TestSupport::EngineTest;

// The uv is a tenth of the position, so a mix-up of the two would show.
UIVertex At(float x, float y, std::uint8_t alpha = 255) { return {{x, y, 0.0f}, {10, 20, 30, alpha}, {x / 10, y / 10}}; }

// The corners run from the lower left up and around: (0, 0), (0, 1), (1, 1), (1, 0) for the square
// at the origin.
std::array<UIVertex, 4> Square(float x, float y) { return {At(x, y), At(x, y + 1), At(x + 1, y + 1), At(x + 1, y)}; }

TEST_F(VertexHelperTest, AQuadIsTwoTrianglesAndItsStreamSixVerticesThatRebuildIt)
{
    VertexHelper helper;
    helper.AddUIVertexQuad(Square(0, 0));
    EXPECT_EQ(helper.currentVertCount(), 4);
    EXPECT_EQ(helper.currentIndexCount(), 6);

    const std::array<UIVertex, 4> q = Square(0, 0);
    std::vector<UIVertex> stream{At(9, 9)}; // replaced, not appended to
    helper.GetUIVertexStream(stream);
    // Corners 0 and 2 lie on the diagonal both triangles share, so each appears twice.
    EXPECT_EQ(stream, (std::vector<UIVertex>{q[0], q[1], q[2], q[2], q[3], q[0]}));

    // The stream of a stream is itself, and a helper that already holds vertices counts
    // the new triangles from the new vertices.
    VertexHelper rebuilt;
    rebuilt.AddUIVertexQuad(Square(5, 5));
    rebuilt.AddUIVertexTriangleStream(stream);
    // The quad's 4 shared corners and the stream's 6 separate vertices.
    EXPECT_EQ(rebuilt.currentVertCount(), 10);
    std::vector<UIVertex> again;
    rebuilt.GetUIVertexStream(again);
    // The first six entries belong to the square that was there before. If the added indices were
    // not shifted by 4, the rest would repeat that square's corners.
    EXPECT_EQ(std::vector<UIVertex>(again.begin() + 6, again.end()), stream);
    EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

TEST_F(VertexHelperTest, StreamsAddTheirTrianglesAfterWhatIsThereAndLeaveOutBrokenOnes)
{
    VertexHelper helper;
    helper.AddVert(At(0, 0));
    helper.AddVert({1, 0, 0}, {1, 2, 3, 4}, {0.5f, 0.5f});
    // The indices count from the first vertex of this call: 0, 1, 2 become 2, 3, 4 behind the two
    // already there. The leftover 2, 1 is dropped, but all three vertices stay.
    helper.AddUIVertexStream({At(0, 1), At(1, 1), At(2, 1)}, {0, 1, 2, 2, 1});
    EXPECT_EQ(helper.currentVertCount(), 5);
    EXPECT_EQ(helper.currentIndexCount(), 3);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "VertexHelper.AddUIVertexStream: the last 2 indices make no whole"));

    // With 5 vertices the valid indices are 0 to 4, so this tries the first one too high and the
    // next call the first one too low.
    helper.AddTriangle(0, 1, 5); // no vertex 5
    helper.AddTriangle(-1, 0, 1);
    EXPECT_EQ(helper.currentIndexCount(), 3);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "VertexHelper.AddTriangle: there is no vertex 5 of 5"));

    helper.AddUIVertexTriangleStream({At(0, 0), At(0, 1), At(1, 1), At(1, 0)});
    // Only whole triangles are taken from this stream, so the fourth vertex is left out: 5 + 3 =
    // 8.
    EXPECT_EQ(helper.currentVertCount(), 8);
    EXPECT_EQ(helper.currentIndexCount(), 6);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "VertexHelper.AddUIVertexTriangleStream: the last 1 vertices"));

    std::vector<UIVertex> stream;
    helper.GetUIVertexStream(stream);
    // The two single vertices are missing because no triangle uses them.
    EXPECT_EQ(stream, (std::vector<UIVertex>{At(0, 1), At(1, 1), At(2, 1), At(0, 0), At(0, 1), At(1, 1)}));
}

TEST_F(VertexHelperTest, VerticesAreReadAndChangedByIndexWithinTheCount)
{
    VertexHelper helper;
    helper.AddUIVertexQuad(Square(0, 0));
    UIVertex vertex;
    // The vertex is copied out, so the change to it reaches the mesh only through SetUIVertex.
    helper.PopulateUIVertex(vertex, 2);
    EXPECT_EQ(vertex, At(1, 1));
    vertex.color.a = 7;
    helper.SetUIVertex(vertex, 2);

    // A recognisable value, to show that a failed read leaves the caller's vertex as it was.
    UIVertex kept = At(8, 8);
    helper.PopulateUIVertex(kept, 4);
    helper.SetUIVertex(At(8, 8), -1);
    EXPECT_EQ(kept, At(8, 8));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "VertexHelper.PopulateUIVertex: there is no vertex 4 of 4"));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "VertexHelper.SetUIVertex: there is no vertex -1 of 4"));

    std::vector<UIVertex> stream;
    helper.GetUIVertexStream(stream);
    EXPECT_EQ(stream[2].color.a, 7);
    EXPECT_EQ(stream[3].color.a, 7); // one vertex, shared by both triangles
    helper.Clear();
    EXPECT_EQ(helper.currentVertCount(), 0);
    EXPECT_EQ(helper.currentIndexCount(), 0);
}

TEST_F(VertexHelperTest, FillMeshReplacesTheMeshWithTheVerticesAndTriangles)
{
    auto* mesh = DataAsset::Create<Mesh>();
    // More vertices and triangles than the helper will bring, and farther out, so anything left of
    // them would show in the lists or the bounds.
    mesh->SetVertices({{9, 9, 9}, {8, 8, 8}, {7, 7, 7}, {6, 6, 6}, {5, 5, 5}});
    mesh->SetTriangles({0, 1, 2, 2, 3, 4});

    VertexHelper helper;
    helper.AddVert({0, 0, 0}, {255, 0, 0, 255}, {0, 0});
    helper.AddVert({0, 2, 0}, {0, 255, 0, 51}, {0, 1});
    helper.AddVert({4, 2, 0}, {0, 0, 255, 0}, {1, 1});
    helper.AddTriangle(0, 1, 2);
    helper.FillMesh(mesh);

    EXPECT_EQ(mesh->vertices(), (std::vector<Vector3>{{0, 0, 0}, {0, 2, 0}, {4, 2, 0}}));
    // The bytes become fractions of 255: 51 / 255 = 0.2.
    EXPECT_EQ(mesh->colors(), (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 0.2f}, {0, 0, 1, 0}}));
    EXPECT_EQ(mesh->uv(), (std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    // The old vertices reached 9, so the bounds must have been computed anew.
    EXPECT_EQ(mesh->bounds().max(), Vector3(4, 2, 0));

    helper.FillMesh(nullptr);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "VertexHelper.FillMesh: there is no mesh to fill"));
}

} // namespace
