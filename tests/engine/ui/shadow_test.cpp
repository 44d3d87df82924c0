/*
 * Runs shadow and outline effects over small hand-made meshes and compares the resulting vertices
 * one by one. The vertices come from At and Quad, StreamOf flattens a mesh into its triangle
 * stream, and ShadowOf computes the expected shadow independently of the engine. The tests climb
 * from the range function ApplyShadow on a plain list, through AddShadow and AddOutline on a mesh,
 * to the Shadow and Outline components on a scene object. The order of the vertices matters
 * throughout, since a shadow has to come before the graphic it lies under.
 */
#include "engine/core/scene_object.h"
#include "engine/math/math_expect.h"
#include "engine/ui/outline.h"
#include "engine/ui/shadow.h"
#include "engine/ui/vertex_helper.h"
#include "support/engine_fixture.h"

#include <array>
#include <vector>

using namespace Engine;

namespace {

using ShadowTest = TestSupport::EngineTest;

// The uv repeats the position, so after a shadow has moved a vertex its uv still tells which
// original it came from.
UIVertex At(float x, float y, std::uint8_t alpha) { return {{x, y, 0.0f}, {200, 150, 100, alpha}, {x, y}}; }

// A quad whose corners differ in alpha, so that each shadow vertex shows whose alpha it took.
VertexHelper Quad()
{
    VertexHelper mesh;
    // Flattened, the corners come in the order 0, 1, 2, 2, 3, 0, so the stream's alphas are 255,
    // 204, 102, 102, 0, 255.
    mesh.AddUIVertexQuad({At(0, 0, 255), At(0, 1, 204), At(1, 1, 102), At(1, 0, 0)});
    return mesh;
}

std::vector<UIVertex> StreamOf(const VertexHelper& mesh)
{
    std::vector<UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    return stream;
}

// The vertex as a shadow of the style moved by offset would make it.
UIVertex ShadowOf(const UIVertex& v, const Vector2& offset, const Color32& color, bool useGraphicAlpha)
{
    UIVertex s = v;
    s.position += Vector3(offset);
    s.color = color;
    // The product is taken as an int before the division, so 255 × 255 does not overflow the byte;
    // dividing first would lose nearly all of the alpha.
    if (useGraphicAlpha)
        s.color.a = static_cast<std::uint8_t>(color.a * v.color.a / 255);
    return s;
}

// The range is half open: 1 to 3 takes in vertices 1 and 2. Their places turn into shadows and
// their originals move to the end as 4 and 5, which makes 4 + 2 = 6 vertices.
TEST_F(ShadowTest, ApplyShadowTurnsTheRangeIntoShadowsAndAppendsTheOriginals)
{
    std::vector<UIVertex> list{At(0, 0, 255), At(5, 5, 200), At(6, 6, 100), At(9, 9, 50)};
    const std::vector<UIVertex> before = list;
    const Color32 color{10, 20, 30, 128};
    ApplyShadow(list, color, 1, 3, 2.0f, -3.0f, true);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0], before[0]); // outside the range: untouched
    EXPECT_EQ(list[3], before[3]);
    // (5, 5) moved by (2, -3).
    EXPECT_EQ(list[1].position, Vector3(7, 2, 0));
    EXPECT_EQ(list[1].color, (Color32{10, 20, 30, 100})); // 128 × 200 / 255, truncated
    EXPECT_EQ(list[2].color.a, 50);                         // 128 × 100 / 255
    EXPECT_EQ(list[1].uv0, before[1].uv0);
    EXPECT_EQ(list[4], before[1]);
    EXPECT_EQ(list[5], before[2]);

    std::vector<UIVertex> plain = before;
    ApplyShadow(plain, color, 0, 99, 0.0f, 0.0f, false); // the end is limited to the list
    // The end of 99 is cut to 4, so the whole list is doubled.
    ASSERT_EQ(plain.size(), 8u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(plain[static_cast<std::size_t>(i)].color, color) << i;
}

// One effect and where it puts its shadows; the number of offsets also gives the expected size of
// the mesh.
struct EffectCase {
    const char* name;
    // AddShadow and AddOutline share this signature, so one test body can run both.
    void (*add)(VertexHelper&, const ShadowStyle&, std::vector<UIVertex>&);
    std::vector<Vector2> offsets; // of the shadow blocks, in drawing order
};

class MeshShadowTest : public ShadowTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(MeshShadowTest, ShadowBlocksComeFirstInOrderAndTheGraphicLast)
{
    const EffectCase& c = GetParam();
    // Both alpha modes run on a fresh quad, because the effect changes the mesh in place.
    for (bool useGraphicAlpha : {true, false}) {
        SCOPED_TRACE(useGraphicAlpha ? "graphic alpha" : "effect alpha");
        const ShadowStyle style{Color(0.2f, 0.4f, 0.6f, 0.5f), {3.0f, -2.0f}, useGraphicAlpha};
        const Color32 color(style.effectColor);
        VertexHelper mesh = Quad();
        const std::vector<UIVertex> original = StreamOf(mesh);
        std::vector<UIVertex> scratch;
        c.add(mesh, style, scratch);

        const std::vector<UIVertex> result = StreamOf(mesh);
        const std::size_t n = original.size();
        // Six stream vertices for each shadow and six for the graphic: 12 for the shadow, 30 for
        // the outline.
        ASSERT_EQ(result.size(), n * (c.offsets.size() + 1));
        // The mesh is rebuilt from a stream, so its triangles no longer share corners and the
        // count equals the stream's length.
        EXPECT_EQ(mesh.currentVertCount(), static_cast<int>(result.size()));
        // Vertex i of a block is the shadow of original vertex i, so the order within the quad is
        // kept as well.
        for (std::size_t block = 0; block < c.offsets.size(); ++block)
            for (std::size_t i = 0; i < n; ++i)
                EXPECT_EQ(result[block * n + i], ShadowOf(original[i], c.offsets[block], color, useGraphicAlpha))
                    << "block " << block << " vertex " << i;
        EXPECT_EQ(std::vector<UIVertex>(result.end() - static_cast<std::ptrdiff_t>(n), result.end()), original);
    }
}

// The outline is four shadows, one for each combination of signs of the distance, starting with
// the distance as given.
INSTANTIATE_TEST_SUITE_P(Effects, MeshShadowTest,
                         ::testing::Values(EffectCase{"Shadow", &AddShadow, {{3, -2}}},
                                           EffectCase{"Outline", &AddOutline, {{3, -2}, {3, 2}, {-3, -2}, {-3, 2}}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ShadowTest, TheComponentsWorkOnlyWhileActiveAndLimitTheirDistance)
{
    SceneObject* object = SceneObject::Create("Label");
    auto* shadow = object->AddComponent<Shadow>();
    auto* outline = object->AddComponent<Outline>();
    EXPECT_EQ(shadow->effectColor(), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(shadow->effectDistance(), Vector2(1, -1));
    EXPECT_TRUE(shadow->useGraphicAlpha());

    outline->SetEffectDistance({900.0f, -700.0f});
    // Each component is limited to 600 either way and keeps its sign.
    EXPECT_EQ(outline->effectDistance(), Vector2(600, -600));

    VertexHelper mesh = Quad();
    shadow->ModifyMesh(mesh); // 6 stream vertices doubled
    outline->ModifyMesh(mesh); // and those five times
    // 6 × 2 = 12 after the shadow, and 12 × 5 = 60 after the outline.
    EXPECT_EQ(mesh.currentVertCount(), 60);
    std::vector<UIVertex> stream = StreamOf(mesh);
    // The corner (0, 0) moved by the shadow's (1, -1) and then by the outline's (600, -600).
    EXPECT_EQ(stream.front().position, Vector3(601, -601, 0)); // the outline's first shadow of the shadow

    shadow->SetEnabled(false);
    VertexHelper untouched = Quad();
    shadow->ModifyMesh(untouched);
    EXPECT_EQ(untouched.currentVertCount(), 4);
    // The outline itself is still enabled here; its inactive object is enough to stop it.
    object->SetActive(false);
    outline->ModifyMesh(untouched);
    EXPECT_EQ(untouched.currentVertCount(), 4);
}

} // namespace
