#include "mesh_effect_fixture.h"

#include "engine/math/animation_curve.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/canvas/advanced_outline.h"
#include "ui/framework/canvas/advanced_shadow.h"
#include "ui/framework/canvas/color_effect.h"
#include "ui/framework/canvas/curved_text.h"
#include "ui/framework/canvas/flip.h"
#include "ui/framework/canvas/gradient.h"
#include "ui/framework/canvas/nicer_outline.h"
#include "ui/framework/canvas/typewriter_text.h"
#include "ui/framework/canvas/vertex_bend_effect.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

using namespace Engine;
using namespace Qor::UI::Canvas;
using CanvasTest::Quads;
using CanvasTest::VerticesOf;

namespace {

using VertexEffectsTest = CanvasTest::MeshEffectFixture;

// On an image quad (bottom-left, top-left, top-right, bottom-right) the swaps mirror the
// picture; positions and colours stay.
TEST_F(VertexEffectsTest, FlipMirrorsTheTextureOfAnImageQuad)
{
    struct Case {
        bool x, y;
        std::array<Vector2, 4> uvs;
    };
    const Case cases[] = {
        {false, false, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}},
        {true, false, {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}},
        {false, true, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}},
        {true, true, {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", y " << c.y);
        auto* flip = MakeEffect<Flip>();
        flip->SetFlipX(c.x);
        flip->SetFlipY(c.y);
        VertexHelper mesh = Quads(1);
        const std::vector<UIVertex> before = VerticesOf(mesh);
        flip->ModifyMesh(mesh);
        const std::vector<UIVertex> after = VerticesOf(mesh);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(after[i].uv0, c.uvs[i]) << i;
            EXPECT_EQ(after[i].position, before[i].position);
        }
    }
}

TEST_F(VertexEffectsTest, TypewriterShowsItsLettersFullyOpaqueUpToItsProgress)
{
    struct Case {
        bool play;
        float progress;
        int visible;
        bool playingAfter;
    };
    const Case cases[] = {
        {false, -1.0f, 4, false},    // not playing: the whole text, opaque
        {true, 0.0f, 0, true},       // just started
        {true, 0.0125f, 2, true},    // 2.5 letters' time at 0.005 s a letter
        {true, 1.0f, 4, false},      // all shown: it stops
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress);
        auto* typewriter = MakeEffect<TypewriterText>();
        if (c.play)
            typewriter->Play();
        typewriter->SetProgress(c.progress);
        VertexHelper mesh = Quads(4, {10, 20, 30, 128}); // a text of alpha below 1
        typewriter->ModifyMesh(mesh);
        const std::vector<UIVertex> out = VerticesOf(mesh);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].color.a, static_cast<int>(i / 4) < c.visible ? 255 : 0) << i;
            EXPECT_EQ(out[i].color.r, 10);
        }
        EXPECT_EQ(typewriter->IsPlaying(), c.playingAfter);
        if (!c.playingAfter) {
            EXPECT_EQ(typewriter->currentProgress(), -1.0f);
        }
    }
}

TEST_F(VertexEffectsTest, TypewriterProgressFollowsGameTimeWhilePlaying)
{
    auto* typewriter = MakeEffect<TypewriterText>();
    typewriter->Play();
    Step(0.25f);
    EXPECT_NEAR(typewriter->currentProgress(), 0.25f, 1e-5f);
    typewriter->Stop();
    Step(0.25f);
    EXPECT_EQ(typewriter->currentProgress(), -1.0f);
}

// Letters move as a whole by the sine at their first vertex's x, or bend vertex by vertex.
TEST_F(VertexEffectsTest, VertexBendMovesLettersOrVertices)
{
    for (bool keepCharacter : {true, false}) {
        auto* bend = MakeEffect<VertexBendEffect>();
        bend->keepCharacter = keepCharacter;
        bend->keepBaseLine = true;
        bend->scale = 0.1f;
        bend->amplitude = 2.0f;
        VertexHelper mesh = Quads(2);
        const std::vector<UIVertex> before = VerticesOf(mesh);
        bend->ModifyMesh(mesh);
        const std::vector<UIVertex> after = VerticesOf(mesh);
        for (std::size_t i = 0; i < after.size(); ++i) {
            const float x = keepCharacter ? before[i - i % 4].position.x : before[i].position.x;
            EXPECT_NEAR(after[i].position.y, before[i].position.y + std::sin(x * 0.1f) * 2.0f + 2.0f, 1e-4f)
                << keepCharacter << " " << i;
        }
    }
}

// Locally each letter moves down by the curve at its first vertex's share of the text's width.
TEST_F(VertexEffectsTest, LocalCurvedTextDropsEachLetterByTheCurve)
{
    auto* curved = MakeEffect<CurvedText>();
    curved->local = true;
    curved->multiplier = 2.0f; // the curve runs from 0 to 10 over 0..1
    VertexHelper mesh = Quads(2, {255, 255, 255, 255}, 10.0f, 20.0f);
    std::vector<UIVertex> before;
    mesh.GetUIVertexStream(before);
    curved->ModifyMesh(mesh);
    const std::vector<UIVertex> after = VerticesOf(mesh);
    ASSERT_EQ(after.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        const float drop = i < 6 ? 0.0f : 10.0f / 20.0f * 10.0f * 2.0f; // second letter starts at 10 of 20
        EXPECT_NEAR(after[i].position.y, before[i].position.y - drop, 1e-3f) << i;
    }
}

// Over its rectangle, a vertex rises by the curve at its share of the width; aligned, it is
// first turned by the slope's angle about the rectangle's origin.
TEST_F(VertexEffectsTest, CurvedTextRisesAndTurnsAlongTheCurveOverItsRectangle)
{
    RectTransform* rect = RectTransform::CreateObject("Curved", nullptr);
    rect->SetSizeDelta({20, 20});
    rect->SetPivot({0, 0}); // the rectangle runs from x 0 to 20
    for (bool align : {false, true}) {
        auto* curved = rect->sceneObject()->AddComponent<CurvedText>();
        curved->alignAlongCurve = align;
        VertexHelper mesh;
        mesh.AddUIVertexQuad({CanvasTest::Vertex(10, 0), CanvasTest::Vertex(10, 0), CanvasTest::Vertex(10, 0),
                              CanvasTest::Vertex(10, 0)});
        curved->ModifyMesh(mesh);
        // t = 0.5: y = 5; the slope of (0.01, 0.1) turns by atan(10) ≈ 84.29°.
        const float angle = align ? std::atan(10.0f) : 0.0f;
        const UIVertex out = VerticesOf(mesh).front();
        EXPECT_NEAR(out.position.x, 10.0f * std::cos(angle), 1e-2f) << align;
        EXPECT_NEAR(out.position.y, 10.0f * std::sin(angle) + 5.0f, 1e-2f) << align;
        Object::DestroyImmediate(curved);
    }
}

// Every effect leaves the mesh as it is while it is disabled.
TEST_F(VertexEffectsTest, ADisabledEffectChangesNothing)
{
    const std::vector<std::function<BaseMeshEffect*(VertexEffectsTest&)>> makers{
        [](VertexEffectsTest& t) { return t.MakeEffect<AdvancedShadow>(); },
        [](VertexEffectsTest& t) { return t.MakeEffect<AdvancedOutline>(); },
        [](VertexEffectsTest& t) { return t.MakeEffect<NicerOutline>(); },
        [](VertexEffectsTest& t) {
            auto* e = t.MakeEffect<ColorEffect>();
            e->color = {1, 2, 3, 4};
            return e;
        },
        [](VertexEffectsTest& t) {
            auto* e = t.MakeEffect<Flip>();
            e->SetFlipX(true);
            return e;
        },
        [](VertexEffectsTest& t) { return t.MakeEffect<Qor::UI::Canvas::Gradient>(); },
        [](VertexEffectsTest& t) { return t.MakeEffect<VertexBendEffect>(); },
        [](VertexEffectsTest& t) { return t.MakeEffect<TypewriterText>(); },
        [](VertexEffectsTest& t) {
            auto* e = t.MakeEffect<CurvedText>();
            e->local = true;
            return e;
        },
    };
    for (const auto& make : makers) {
        BaseMeshEffect* effect = make(*this);
        effect->SetEnabled(false);
        VertexHelper mesh = Quads(2, {10, 20, 30, 128});
        const std::vector<UIVertex> before = VerticesOf(mesh);
        effect->ModifyMesh(mesh);
        EXPECT_EQ(VerticesOf(mesh), before) << rttr::type::get(*effect).get_name().to_string();
    }
}

} // namespace
