#include "mesh_effect_fixture.h"

#include "engine/ui/ui_text.h"
#include "ui/framework/canvas/advanced_outline.h"
#include "ui/framework/canvas/advanced_shadow.h"
#include "ui/framework/canvas/nicer_outline.h"
#include "ui/framework/canvas/outline_pass.h"

#include <functional>
#include <vector>

using namespace Engine;
using namespace Qor::UI::Canvas;
using CanvasTest::Quads;
using CanvasTest::VerticesOf;

namespace {

class OutlineEffectsTest : public CanvasTest::MeshEffectFixture {
protected:
    // The effect's mesh step on one quad (a stream of six vertices).
    std::vector<UIVertex> OnQuad(BaseMeshEffect& effect, Color32 color = {255, 255, 255, 255})
    {
        VertexHelper mesh = Quads(1, color);
        effect.ModifyMesh(mesh);
        return VerticesOf(mesh);
    }
    static std::vector<UIVertex> QuadStream()
    {
        std::vector<UIVertex> stream;
        Quads(1).GetUIVertexStream(stream);
        return stream;
    }
};

// Each block of n vertices is the graphic moved by one shadow offset, in order, and the
// graphic itself comes last, on top.
TEST_F(OutlineEffectsTest, OutlinesLayTheirShadowsBlockByBlockUnderTheGraphic)
{
    const float d = 0.71f;
    struct Case {
        const char* name;
        std::function<BaseMeshEffect*(OutlineEffectsTest&)> make;
        std::vector<Vector2> offsets;
    };
    const std::vector<Case> cases{
        {"AdvancedShadow",
         [](OutlineEffectsTest& t) {
             auto* e = t.MakeEffect<AdvancedShadow>();
             e->SetEffectDistance({2, -3});
             return e;
         },
         {{2, -3}}},
        {"AdvancedOutline",
         [](OutlineEffectsTest& t) {
             auto* e = t.MakeEffect<AdvancedOutline>();
             e->SetEffectDistance({2, -3});
             return e;
         },
         {{2, -3}, {2, 3}, {-2, -3}, {-2, 3}}},
        {"AdvancedOutline nicer",
         [](OutlineEffectsTest& t) {
             auto* e = t.MakeEffect<AdvancedOutline>();
             e->SetEffectDistance({2, -3});
             e->nicerOutline = true;
             return e;
         },
         {{2 * d, -3 * d}, {2 * d, 3 * d}, {-2 * d, -3 * d}, {-2 * d, 3 * d}, {2, 0}, {-2, 0}, {0, -3}, {0, 3}}},
        {"NicerOutline",
         [](OutlineEffectsTest& t) {
             auto* e = t.MakeEffect<NicerOutline>();
             e->SetEffectDistance({2, -3});
             return e;
         },
         {{2, -3}, {2, 3}, {-2, -3}, {-2, 3}, {2, 0}, {-2, 0}, {0, -3}, {0, 3}}},
    };
    const std::vector<UIVertex> original = QuadStream();
    const std::size_t n = original.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<UIVertex> out = OnQuad(*c.make(*this));
        ASSERT_EQ(out.size(), n * (c.offsets.size() + 1));
        for (std::size_t block = 0; block < c.offsets.size(); ++block)
            for (std::size_t i = 0; i < n; ++i) {
                const UIVertex& shadow = out[block * n + i];
                EXPECT_NEAR(shadow.position.x, original[i].position.x + c.offsets[block].x, 1e-4f);
                EXPECT_NEAR(shadow.position.y, original[i].position.y + c.offsets[block].y, 1e-4f);
                EXPECT_EQ(shadow.uv0, original[i].uv0);
            }
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(out[c.offsets.size() * n + i], original[i]);
    }
}

// Iterations each run on the result of the one before: two nicer passes give 9 × 9.
TEST_F(OutlineEffectsTest, IterationsMultiplyTheVertexCountPassByPass)
{
    struct Case {
        int iterations;
        bool nicer;
        std::size_t factor;
    };
    for (const Case& c : {Case{1, false, 5}, Case{2, false, 25}, Case{1, true, 9}, Case{2, true, 81}}) {
        auto* outline = MakeEffect<AdvancedOutline>();
        outline->iterations = c.iterations;
        outline->nicerOutline = c.nicer;
        EXPECT_EQ(OnQuad(*outline).size(), QuadStream().size() * c.factor)
            << c.iterations << " iterations, nicer " << c.nicer;
    }
}

// With the graphic's alpha the shadow's alpha is effect alpha × vertex alpha / 255, then
// (a / 255) ^ alphaFactor × 255; without it, the effect colour's alpha whatever the factor.
TEST_F(OutlineEffectsTest, AlphaFactorShapesOnlyTheAlphaTakenWithTheGraphics)
{
    struct Case {
        bool useGraphicAlpha;
        float alphaFactor;
        std::uint8_t expected;
    };
    const Color32 vertexColor{255, 255, 255, 204};
    // 127 × 204 / 255 = 101 (integer); (101 / 255)² × 255 = 40.
    for (const Case& c : {Case{true, 1.0f, 101}, Case{true, 2.0f, 40}, Case{false, 2.0f, 127}}) {
        SCOPED_TRACE(testing::Message() << "graphic alpha " << c.useGraphicAlpha << ", factor " << c.alphaFactor);
        auto* shadow = MakeEffect<AdvancedShadow>();
        shadow->SetEffectColor({0.0f, 0.0f, 0.0f, 0.5f}); // alpha 127 as 8 bits
        shadow->SetUseGraphicAlpha(c.useGraphicAlpha);
        shadow->alphaFactor = c.alphaFactor;
        auto* outline = MakeEffect<AdvancedOutline>();
        outline->SetEffectColor({0.0f, 0.0f, 0.0f, 0.5f});
        outline->SetUseGraphicAlpha(c.useGraphicAlpha);
        outline->alphaFactor = c.alphaFactor;
        EXPECT_EQ(OnQuad(*shadow, vertexColor).front().color.a, c.expected);
        EXPECT_EQ(OnQuad(*outline, vertexColor).front().color.a, c.expected);
    }
}

// A text whose largest best-fit size is 1 or less would divide by zero or turn the
// outline round: its distance is not scaled.
TEST_F(OutlineEffectsTest, ABestFitTextWithALargestSizeOfOneOrLessScalesNothing)
{
    for (int maxSize : {1, 0, -5}) {
        auto* text = SceneObject::Create("Text")->AddComponent<UIText>();
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMaxSize(maxSize);
        EXPECT_EQ(BestFitFactor(text), 1.0f) << maxSize;
        auto* outline = text->sceneObject()->AddComponent<NicerOutline>();
        outline->SetEffectDistance({2, -3});
        const std::vector<UIVertex> out = OnQuad(*outline);
        EXPECT_FLOAT_EQ(out.front().position.x, 2.0f) << maxSize;
    }
}

// Passes multiply the count without bound; one that would take the mesh past 65,000
// vertices is skipped with a warning, and the mesh keeps what the passes before made.
TEST_F(OutlineEffectsTest, APassPastTheVertexLimitIsSkippedWithAWarning)
{
    auto* nicer = MakeEffect<NicerOutline>("Nicer");
    VertexHelper big = Quads(1300); // 7,800 stream vertices, × 9 = 70,200
    nicer->ModifyMesh(big);
    EXPECT_EQ(big.currentVertCount(), 1300 * 4);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "NicerOutline 'Nicer': an outline pass would take the mesh from 7800"));

    auto* outline = MakeEffect<AdvancedOutline>("Deep");
    outline->iterations = 10;
    VertexHelper quad = Quads(1);
    outline->ModifyMesh(quad);
    EXPECT_EQ(quad.currentVertCount(), 6 * 5 * 5 * 5 * 5 * 5); // the sixth pass would make 93,750
    EXPECT_TRUE(log_.Contains(LogType::Warning, "AdvancedOutline 'Deep': an outline pass would take the mesh from 18750"));
}

// The list the outline rebuilds in is kept: a rebuild of the same mesh allocates none.
TEST_F(OutlineEffectsTest, NicerOutlineReusesItsVertexList)
{
    auto* nicer = MakeEffect<NicerOutline>();
    VertexHelper first = Quads(100);
    nicer->ModifyMesh(first);
    const UIVertex* storage = nicer->vertexList().data();
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        VertexHelper again = Quads(100);
        nicer->ModifyMesh(again);
        EXPECT_EQ(nicer->vertexList().data(), storage);
    }
}

TEST_F(OutlineEffectsTest, NicerOutlineLimitsItsDistance)
{
    auto* nicer = MakeEffect<NicerOutline>();
    nicer->SetEffectDistance({900, -1000});
    EXPECT_EQ(nicer->EffectDistance(), (Vector2{600, -600}));
}

} // namespace
