/*
 * Checks a timed viewing of a cat: SetTarget opens the camera's screen and starts the countdown,
 * and the end of the countdown or StopCatCamera closes the viewing. The fixture collects each
 * timer event in ticks, which shows when the countdown began and whether it restarted. Frames of
 * 0.25 seconds make four frames one second.
 */
#include "game/world/cat_agent.h"
#include "game/world/cat_camera.h"

#include "ui/hotel/screen_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Mewsly;

class CatCameraTest : public ScreenTests::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        camera = Engine::SceneObject::Create("CatCamera")->AddComponent<CatCamera>();
        camera->cameraDuration = 3.0f;
        camera->OnTimerEvent = [this](float left) { ticks.push_back(left); };
        first = Engine::SceneObject::Create("First")->AddComponent<CatAgent>();
        second = Engine::SceneObject::Create("Second")->AddComponent<CatAgent>();
    }

    CatCamera* camera = nullptr;
    CatAgent* first = nullptr;
    CatAgent* second = nullptr;
    std::vector<float> ticks;
};

TEST_F(CatCameraTest, AViewingOpensTheScreenCountsDownAndEnds)
{
    camera->SetTarget(first);
    EXPECT_TRUE(camera->IsStarted());
    EXPECT_EQ(camera->CurrentTarget(), first);
    EXPECT_EQ(menus->CurrentMenu(), catCameraView);
    EXPECT_EQ(camera->LastCatState(), CatState::CatBox);
    EXPECT_TRUE(Mewsly::UI::UIShutterMask::Instance()->IsHiding());
    // The first tick comes from SetTarget itself, before any frame has passed.
    EXPECT_EQ(ticks, (std::vector<float>{3.0f}));
    // Forty frames are 10 seconds, well past the 3 set, so a tick below 0 or a second countdown
    // would show.
    Frames(40, 0.25f);
    EXPECT_EQ(ticks, (std::vector<float>{3.0f, 2.0f, 1.0f, 0.0f}));
    EXPECT_FALSE(camera->IsStarted());
    EXPECT_EQ(camera->CurrentTarget(), nullptr);
    EXPECT_EQ(menus->CurrentMenu(), nullptr);
}

TEST_F(CatCameraTest, ASwitchKeepsTheViewingAndItsCountdown)
{
    camera->SetTarget(first);
    Frames(4, 0.25f);
    std::vector<CatAgent*> targets;
    // Hooked up after the first target, so only the switch is recorded.
    camera->OnTargetChanged = [&](CatAgent* cat) { targets.push_back(cat); };
    camera->SetTarget(second);
    EXPECT_EQ(targets, (std::vector<CatAgent*>{second}));
    EXPECT_EQ(camera->CurrentTarget(), second);
    EXPECT_TRUE(camera->TimerActive());
    EXPECT_EQ(ticks.front(), 3.0f);
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), 3.0f), 1); // the countdown did not start again
    Frames(40, 0.25f);
    EXPECT_FALSE(camera->IsStarted());
}

TEST_F(CatCameraTest, AHeldTimerDoesNotCount)
{
    camera->SetTarget(first);
    camera->SetTimerActive(false);
    // Ten seconds pass with the timer held, and the viewing stays open until it is stopped by
    // hand.
    Frames(40, 0.25f);
    EXPECT_EQ(ticks, (std::vector<float>{3.0f}));
    EXPECT_TRUE(camera->IsStarted());
    camera->StopCatCamera();
    EXPECT_FALSE(camera->IsStarted());
}

} // namespace
