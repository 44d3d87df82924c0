#include "mesh_effect_fixture.h"

#include "engine/core/transform.h"
#include "engine/rendering/gradient.h"
#include "ui/framework/canvas/color_effect.h"
#include "ui/framework/canvas/color_mode.h"
#include "ui/framework/canvas/gradient.h"

#include <array>
#include <vector>

using namespace Engine;
using namespace Qor::UI::Canvas;
using CanvasTest::NearColor;
using CanvasTest::Quads;
using CanvasTest::VerticesOf;

namespace {

using ColorEffectsTest = CanvasTest::MeshEffectFixture;

TEST(ColorModeTest, BlendsByTheMode)
{
    const Color32 m{200, 100, 50, 100};
    const Color32 c{100, 150, 100, 200};
    struct Case {
        ColorMode mode;
        Color32 expected;
    };
    const Case cases[] = {
        {ColorMode::Add, {255, 250, 150, 255}},          // limited to 1, alpha included
        {ColorMode::Subtract, {100, 0, 0, 100}},         // limited at 0, m's alpha
        {ColorMode::AdditiveBlend, {150, 125, 75, 150}}, // halfway
        {ColorMode::Multiply, {78, 58, 19, 78}},         // channel × channel, alpha included
        {ColorMode::Overwrite, c},
        {static_cast<ColorMode>(9), c},
    };
    for (const Case& k : cases)
        EXPECT_TRUE(NearColor(BlendColor(m, c, k.mode), k.expected)) << static_cast<int>(k.mode);
}

// A child that follows its parent takes the parent's colour shaded with its own by the
// parent's mode; a disabled parent or ignoreParent leaves its own.
TEST_F(ColorEffectsTest, AChildEffectCombinesWithItsEnabledParent)
{
    auto* parent = MakeEffect<ColorEffect>("Parent");
    parent->color = {100, 50, 0, 100};
    parent->mode = ColorMode::Add;
    auto* child = MakeEffect<ColorEffect>("Child");
    child->sceneObject()->SetParent(parent->sceneObject());
    child->color = {200, 100, 20, 200};
    child->ignoreParent = false;
    EXPECT_EQ(child->ParentEffect(), parent);
    EXPECT_TRUE(NearColor(child->Color(), {255, 150, 20, 255}));

    // The mesh is shaded with the effective colour by the child's own mode (Multiply).
    VertexHelper mesh = Quads(1, {255, 255, 255, 128});
    child->ModifyMesh(mesh);
    EXPECT_TRUE(NearColor(VerticesOf(mesh).front().color, {255, 150, 20, 128}));

    parent->SetEnabled(false);
    EXPECT_EQ(child->Color(), child->color);
    parent->SetEnabled(true);
    child->ignoreParent = true;
    EXPECT_EQ(child->Color(), child->color);
}

// The parent found is kept until the object moves: under a new parent the child looks again.
TEST_F(ColorEffectsTest, AChildLooksUpItsParentEffectAgainWhenItMoves)
{
    auto* first = MakeEffect<ColorEffect>("First");
    auto* second = MakeEffect<ColorEffect>("Second");
    auto* plain = SceneObject::Create("Plain");
    plain->SetParent(second->sceneObject());
    auto* child = MakeEffect<ColorEffect>("Child");
    child->sceneObject()->SetParent(first->sceneObject());
    EXPECT_EQ(child->ParentEffect(), first);
    child->sceneObject()->SetParent(plain);
    EXPECT_EQ(child->ParentEffect(), second); // through an object without an effect
    child->sceneObject()->SetParent(nullptr);
    EXPECT_EQ(child->ParentEffect(), nullptr);
}

TEST_F(ColorEffectsTest, OverwriteShadesWithTheEffectsOwnColour)
{
    auto* effect = MakeEffect<ColorEffect>();
    effect->color = {1, 2, 3, 4};
    EXPECT_EQ(effect->ShadeColor({9, 9, 9, 9}, {7, 7, 7, 7}, ColorMode::Overwrite), (Color32{1, 2, 3, 4}));
}

class GradientEffectTest : public CanvasTest::MeshEffectFixture {
protected:
    // A gradient whose red channel reads the time × 255, written over the vertex colour.
    Qor::UI::Canvas::Gradient* MakeGradient(GradientDirection direction, bool flip, bool global)
    {
        auto* effect = MakeEffect<Qor::UI::Canvas::Gradient>();
        effect->gradient.SetKeys({{Color::black, 0.0f}, {Color::red, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        effect->gradientMode = ColorMode::Overwrite;
        effect->direction = direction;
        effect->flip = flip;
        effect->global = global;
        return effect;
    }
    // The time each vertex got, read back from its red channel.
    static std::vector<float> Times(const VertexHelper& mesh)
    {
        std::vector<float> times;
        for (const UIVertex& v : VerticesOf(mesh))
            times.push_back(v.color.r / 255.0f);
        return times;
    }
};

// Globally, over the mesh's bounds; the corners of one quad: bottom-left, top-left,
// top-right, bottom-right (the stream repeats two of them: 0, 1, 2, 2, 3, 0).
TEST_F(GradientEffectTest, AGlobalGradientRunsOverTheBoundsOfTheMesh)
{
    struct Case {
        GradientDirection direction;
        bool flip;
        std::array<float, 4> corners;
    };
    const Case cases[] = {
        {GradientDirection::Vertical, false, {1, 0, 0, 1}}, // the top at time 0
        {GradientDirection::Vertical, true, {0, 1, 1, 0}},
        {GradientDirection::Horizontal, false, {0, 0, 1, 1}},
        {GradientDirection::Horizontal, true, {1, 1, 0, 0}},
        {GradientDirection::Diagonal1, false, {0.5f, 0, 0.5f, 1}},
        {GradientDirection::Diagonal1, true, {0.5f, 1, 0.5f, 0}},
        {GradientDirection::Diagonal2, false, {0, 0.5f, 1, 0.5f}},
        {GradientDirection::Diagonal2, true, {1, 0.5f, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.direction) << ", flip " << c.flip);
        VertexHelper mesh = Quads(1);
        MakeGradient(c.direction, c.flip, true)->ModifyMesh(mesh);
        const std::vector<float> times = Times(mesh);
        ASSERT_EQ(times.size(), 6u);
        const std::array<int, 6> corner{0, 1, 2, 2, 3, 0};
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(times[i], c.corners[static_cast<std::size_t>(corner[i])], 0.01f) << i;
    }
}

// A mesh of no height (or no width) gives time 0 on that axis instead of dividing by zero.
TEST_F(GradientEffectTest, AFlatMeshTakesTimeZeroOnItsEmptyAxis)
{
    struct Case {
        float width, height;
        GradientDirection direction;
        float time;
    };
    for (const Case& c : {Case{10, 0, GradientDirection::Vertical, 1.0f}, Case{0, 20, GradientDirection::Horizontal, 0.0f}}) {
        VertexHelper mesh = Quads(1, {255, 255, 255, 255}, c.width, c.height);
        MakeGradient(c.direction, false, true)->ModifyMesh(mesh);
        for (float t : Times(mesh))
            EXPECT_NEAR(t, c.time, 0.01f);
    }
}

// Locally the time goes by stream position mod 4, six stream vertices per quad.
TEST_F(GradientEffectTest, ALocalGradientGoesByStreamPosition)
{
    struct Case {
        GradientDirection direction;
        bool flip;
        std::array<float, 6> times;
    };
    const Case cases[] = {
        {GradientDirection::Vertical, false, {1, 0, 0, 1, 1, 0}},
        {GradientDirection::Vertical, true, {0, 1, 1, 0, 0, 1}},
        {GradientDirection::Horizontal, false, {0, 0, 1, 1, 0, 0}},
        {GradientDirection::Diagonal1, false, {0.5f, 0, 0.5f, 1, 0.5f, 0}},
        {GradientDirection::Diagonal2, false, {0, 0.5f, 1, 0.5f, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.direction) << ", flip " << c.flip);
        VertexHelper mesh = Quads(1);
        MakeGradient(c.direction, c.flip, false)->ModifyMesh(mesh);
        const std::vector<float> times = Times(mesh);
        ASSERT_EQ(times.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(times[i], c.times[i], 0.01f) << i;
    }
}

TEST_F(GradientEffectTest, TheGradientBlendsWithTheVertexColourByItsMode)
{
    auto* effect = MakeGradient(GradientDirection::Vertical, false, true);
    effect->gradientMode = ColorMode::Add;
    VertexHelper mesh = Quads(1, {0, 100, 0, 255});
    effect->ModifyMesh(mesh);
    EXPECT_TRUE(NearColor(VerticesOf(mesh)[0].color, {255, 100, 0, 255})); // bottom: time 1, red added
    EXPECT_TRUE(NearColor(VerticesOf(mesh)[1].color, {0, 100, 0, 255}));   // top: time 0, black added
}

} // namespace
