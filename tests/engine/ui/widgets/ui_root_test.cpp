/*
 * Checks how a UI root turns the screen height into its active height, and what it derives from
 * that: the pixel size adjustment and the camera's half height. The heights are read straight
 * after the fields are set, without stepping a frame. Unusable settings must still give a height,
 * along with a warning in the log.
 */
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/ui_root.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using Engine::Widgets::UiRoot;
using Engine::Widgets::UiRootScaling;

namespace {

class UiRootTest : public TestSupport::EngineTest {
protected:
    UiRoot* MakeRoot() { return Engine::SceneObject::Create("UI Root")->AddComponent<UiRoot>(); }
};

TEST_F(UiRootTest, ActiveHeightAndPixelSizeAdjustmentForBothScalingStyles)
{
    struct Case {
        UiRootScaling style;
        int screenHeight, minimum, maximum, manual;
        int activeHeight;
        // Active height divided by screen height, the number of UI units per screen pixel.
        float adjustment;
    };
    // Flexible clamps the screen height to the range 320 to 1536: 240 becomes 320 and 2160 becomes
    // 1536. Constrained takes the manual height whatever the screen, so 580 on a 480 screen gives
    // 580 / 480.
    const Case cases[] = {
        {UiRootScaling::Flexible, 1080, 320, 1536, 720, 1080, 1.0f},
        {UiRootScaling::Flexible, 240, 320, 1536, 720, 320, 320.0f / 240.0f},
        {UiRootScaling::Flexible, 2160, 320, 1536, 720, 1536, 1536.0f / 2160.0f},
        {UiRootScaling::Constrained, 1080, 320, 1536, 720, 720, 720.0f / 1080.0f},
        {UiRootScaling::Constrained, 480, 320, 1536, 580, 580, 580.0f / 480.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        // The width is rounded down by integer division, 240 giving 426, which does no harm as the
        // expected values depend on the height alone.
        Engine::Screen::SetResolution(c.screenHeight * 16 / 9, c.screenHeight);
        UiRoot* root = MakeRoot();
        root->scalingStyle = c.style;
        root->minimumHeight = c.minimum;
        root->maximumHeight = c.maximum;
        root->manualHeight = c.manual;
        EXPECT_EQ(root->activeHeight(), c.activeHeight);
        EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), c.adjustment);
        EXPECT_FLOAT_EQ(root->orthographicSize(), static_cast<float>(c.activeHeight) / 2.0f);
    }
}

// A manual height of 0 falls back to the screen's 720. With the limits 1000 and 800 swapped, the
// range is 800 to 1000, and 720 is raised to 800.
TEST_F(UiRootTest, BadHeightsFallBackWithALogLine)
{
    Engine::Screen::SetResolution(1280, 720);
    UiRoot* root = MakeRoot();
    root->scalingStyle = UiRootScaling::Constrained;
    root->manualHeight = 0;
    EXPECT_EQ(root->activeHeight(), 720);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "UiRoot 'UI Root' has the manual height 0; the screen height is used"));

    root->scalingStyle = UiRootScaling::Flexible;
    root->minimumHeight = 1000;
    root->maximumHeight = 800;
    EXPECT_EQ(root->activeHeight(), 800);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "UiRoot 'UI Root' has a minimum height above its maximum height; they are swapped"));
}

TEST_F(UiRootTest, TheRootKeepsTheScaleOfOne)
{
    // Created inactive, so that the wrong scale is already set when the root first becomes active.
    Engine::SceneObject* object = Engine::SceneObject::Create("UI Root", nullptr, false);
    object->transform()->SetLocalScale({0.002f, 0.002f, 0.002f});
    object->AddComponent<UiRoot>();
    object->SetActive(true);
    EXPECT_EQ(object->transform()->localScale(), Engine::Vector3::one);
}

} // namespace
