#include "engine/ui/graphic_fixture.h"

#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"
#include "engine/ui/image.h"
#include "ui/framework/canvas/soft_mask.h"

using namespace Engine;
using Qor::UI::Canvas::SoftMask;

namespace {

using SoftMaskTest = UiTest::GraphicFixture;

// Every graphic below the mask, inactive ones included, draws with one material of the
// shader, and the clip area's rectangle reaches the shader's global values.
TEST_F(SoftMaskTest, ItsGraphicsDrawWithTheSoftMaskShaderAndItsAreaGoesToTheGlobals)
{
    Image* root = MakeGraphic<Image>("Mask", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {}});
    Image* shown = MakeGraphic<Image>("Shown", {}, root->transform());
    Image* hidden = MakeGraphic<Image>("Hidden", {}, root->transform());
    hidden->sceneObject()->SetActive(false);
    auto* mask = root->sceneObject()->AddComponent<SoftMask>();
    mask->cutOff = 0.25f;
    Step();

    ASSERT_NE(mask->softMaskMaterial(), nullptr);
    ASSERT_NE(mask->softMaskMaterial()->shader(), nullptr);
    EXPECT_EQ(mask->softMaskMaterial()->shaderName(), "UI/SoftMask");
    for (const Image* image : {root, shown, hidden})
        EXPECT_EQ(image->material(), mask->softMaskMaterial()) << image->name();
    EXPECT_EQ(mask->graphics().size(), 3u);
    // The rectangle runs from (-100, -50) over 200 x 100.
    EXPECT_EQ(Shader::GetGlobalVector(SoftMask::clipRangeProperty), (Vector4{0.5f, 0.5f, 0.005f, 0.01f}));
    EXPECT_EQ(Shader::GetGlobalFloat(SoftMask::cutOffProperty), 0.25f);
    EXPECT_EQ(Shader::GetGlobalTexture(SoftMask::maskProperty), nullptr);
}

// A clip area of no size gives zeros in place of divisions by zero.
TEST_F(SoftMaskTest, AnEmptyClipAreaGivesAZeroVector)
{
    Image* root = MakeGraphic<Image>("Mask", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}});
    auto* mask = root->sceneObject()->AddComponent<SoftMask>();
    Step();
    EXPECT_EQ(mask->clipVector(), (Vector4{0, 0, 0, 0}));
}

} // namespace
