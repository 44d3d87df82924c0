#include "engine/core/application.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/ui_camera.h"
#include "engine/ui/widgets/ui_root.h"
#include "support/engine_fixture.h"
#include "ui/framework/window/menu_manager.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    int screenHeight;
    int designHeight;
};

// The shipped main scene in play mode on a headless screen: its UI root takes its design
// height from the screen at start, and the UI camera of the "UI" layer sees the menus.
class MainSceneUiRootTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    MainSceneUiRootTest() : EngineTest(Engine::RuntimeOptions{false, true}) {}
    // The screen is the process's: later tests get it back as it was.
    void TearDown() override { Engine::Screen::SetResolution(width_, height_); }

    const int width_ = Engine::Screen::width();
    const int height_ = Engine::Screen::height();
};

TEST_P(MainSceneUiRootTest, TheUiRootIsSizedFromTheScreenAtStart)
{
    const ScreenCase c = GetParam();
    Engine::Screen::SetResolution(c.screenHeight * 16 / 9, c.screenHeight);
    Engine::ScopedPlayMode playing(true);
    auto load = Engine::SceneManager::LoadSceneAsync("Main");
    Frames(3, 0.0625f);
    ASSERT_TRUE(load->isDone());

    auto* root = runtime().FindObjectOfType<Engine::Widgets::UiRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->manualHeight, c.designHeight) << c.screenHeight;

    const int uiLayer = Engine::Layers::NameToLayer("UI");
    ASSERT_GE(uiLayer, 0);
    Engine::Widgets::UiCamera* uiCamera = Engine::Widgets::UiCamera::FindCameraForLayer(uiLayer);
    ASSERT_NE(uiCamera, nullptr);
    ASSERT_NE(uiCamera->camera(), nullptr);
    EXPECT_TRUE(uiCamera->camera()->orthographic);
    EXPECT_EQ(uiCamera->sceneObject()->GetComponentInParent<Engine::Widgets::UiRoot>(), root);

    // The menu manager sits below the root, so the font mapping below it hears "OnLocalize".
    auto* menus = Qor::UI::Window::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->sceneObject()->GetComponentInParent<Engine::Widgets::UiRoot>(), root);
    for (const auto& line : log_.Messages())
        if (line.type != Engine::LogType::Log)
            ADD_FAILURE() << line.message;
}

INSTANTIATE_TEST_SUITE_P(Screens, MainSceneUiRootTest,
                         ::testing::Values(ScreenCase{1080, 1152}, ScreenCase{480, 580}));

} // namespace
