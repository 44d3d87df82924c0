/*
 * Plays the real main scene from its loading until the splash screen has given way, stepping the
 * clock by fixed frames instead of waiting. The menu manager is asked for its current menu before
 * and after, and the log is read at the end.
 */
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/framework/window/splash_screen.h"

#include <gtest/gtest.h>

namespace {

using Qor::UI::Window::MenuManager;

// The shipped main scene in play mode: its menu manager starts on the splash screen,
// which gives way to the game view after its three seconds.
class MainSceneMenuTest : public TestSupport::EngineTest {
protected:
    MainSceneMenuTest() : EngineTest(Engine::RuntimeOptions{false, true}) {}
};

TEST_F(MainSceneMenuTest, TheSplashScreenIsCurrentAtStartAndTheGameViewAfterThreeSeconds)
{
    // Switched on before the load and held to the end of the test, so the scene starts and runs as
    // in play.
    Engine::ScopedPlayMode playing(true);
    auto load = Engine::SceneManager::LoadSceneAsync("Main");
    constexpr float frame = 0.0625f;
    Frames(3, frame);
    ASSERT_TRUE(load->isDone());
    MenuManager* menus = MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    ASSERT_NE(menus->CurrentMenu(), nullptr);
    EXPECT_EQ(menus->CurrentMenu()->Name(), "SplashScreen");
    EXPECT_NE(dynamic_cast<Qor::UI::Window::SplashScreen*>(menus->CurrentMenu()), nullptr);
    // 48 frames of 0.0625 s are 3 s, on top of the three frames used for loading.
    Frames(48, frame);
    ASSERT_NE(menus->CurrentMenu(), nullptr);
    EXPECT_EQ(menus->CurrentMenu()->Name(), "GameView");
    EXPECT_TRUE(menus->CurrentMenu()->IsActive());
    EXPECT_EQ(menus->GetMenu("SplashScreen"), nullptr) << "the splash screen is gone";
    // A warning or an error from any part of the scene fails the test, with its text as the
    // message.
    for (const auto& line : log_.Messages())
        if (line.type != Engine::LogType::Log)
            ADD_FAILURE() << line.message;
}

} // namespace
