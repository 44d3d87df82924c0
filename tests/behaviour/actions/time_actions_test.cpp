/*
 * Tests the actions that set the time scale, read a clock and fix the capture frame rate. The time
 * scale and the frame rate are static engine state, so their effect is measured as the difference
 * of the clocks before and after a number of frames. The first test runs in a graph, the others
 * enter their actions directly.
 */
#include "behaviour/value_action_fixture.h"

#include "behaviour/actions/time_actions.h"
#include "behaviour/conditions/exit_time.h"
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;
using TimeInfo = GetTimeInfo::TimeInfo;

class TimeActionsTest : public ValueActionTest {};

// Time scale 0 stops game time and the timers on it; the unscaled and real clocks go on.
TEST_F(TimeActionsTest, TimeScaleZeroFreezesTheExitTimeConditionWhileRealTimeGoesOn)
{
    auto* freeze = Append<SetTimeScale>();
    freeze->timeScale = Constant<FloatParameter>(0.0f);
    State* done = AddState(graph, "Done");
    auto* exitTime = Make<Condition::ExitTime>();
    exitTime->time = Constant<FloatParameter>(0.5f);
    AddTransition(idle, done)->conditions.emplace_back(exitTime);
    Start();
    Step();
    const float gameTime = Engine::Time::time();
    const float unscaled = Engine::Time::unscaledTime();
    const float real = Engine::Time::realtimeSinceStartup();
    // 60 frames are one unscaled second, twice the exit time of 0.5, so only the stopped game time
    // can keep the runner in Idle.
    Frames(60);
    EXPECT_EQ(runner->currentState->name(), "Idle");
    EXPECT_EQ(Engine::Time::time(), gameTime);
    EXPECT_NEAR(Engine::Time::unscaledTime() - unscaled, 1.0f, 1e-3f);
    EXPECT_GT(Engine::Time::realtimeSinceStartup(), real);
    EXPECT_FALSE(RunningAction<SetTimeScale>()->finished); // once, unfinished

    // The scale stays at 1 because the action set it only once, on entry. 40 frames are about 0.67
    // seconds, enough for the exit time.
    Engine::Time::SetTimeScale(1.0f);
    Frames(40);
    EXPECT_EQ(runner->currentState->name(), "Done");
}

TEST_F(TimeActionsTest, GetTimeInfoReadsTheClockItNames)
{
    // Running at half speed first moves the clocks away from zero and from each other.
    Engine::Time::SetTimeScale(0.5f);
    Frames(30, 0.02f);
    struct Case {
        TimeInfo info;
        float (*clock)();
    };
    const Case cases[] = {
        {TimeInfo::deltaTime, &Engine::Time::deltaTime},
        {TimeInfo::fixedDeltaTime, &Engine::Time::fixedDeltaTime},
        {TimeInfo::fixedTime, &Engine::Time::fixedTime},
        {TimeInfo::realtimeSinceStartup, &Engine::Time::realtimeSinceStartup},
        {TimeInfo::smoothDeltaTime, &Engine::Time::smoothDeltaTime},
        {TimeInfo::timeScale, &Engine::Time::timeScale},
        {TimeInfo::timeSinceLevelLoaded, &Engine::Time::timeSinceLevelLoad},
        {TimeInfo::unscaledDeltaTime, &Engine::Time::unscaledDeltaTime},
        {TimeInfo::time, &Engine::Time::time},
        {TimeInfo::unscaledTime, &Engine::Time::unscaledTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.info));
        auto* get = Make<GetTimeInfo>();
        get->timeInfo = c.info;
        // The clocks do not go below 0, so -1 would reveal a store that was never written.
        get->store = Constant<FloatParameter>(-1.0f);
        get->OnEnter();
        // No frame passes between the entry and this reading, so the values must be exactly equal.
        EXPECT_EQ(get->store->Value(), c.clock());
        EXPECT_TRUE(get->finished);
    }
    // The scaled and unscaled clocks differ here, so a swapped pair shows.
    EXPECT_NE(Engine::Time::time(), Engine::Time::unscaledTime());
    EXPECT_NE(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime());
}

TEST_F(TimeActionsTest, CaptureFramerateFixesTheFrameStepUntilItIsZeroAgain)
{
    auto* capture = Make<SetCaptureFramerate>();
    capture->framerate = Constant<IntParameter>(10);
    capture->OnEnter();
    EXPECT_FALSE(capture->finished);
    const float before = Engine::Time::time();
    // At a rate of 10 each frame counts 0.1 seconds whatever step is passed in, so 5 frames give
    // 0.5 instead of about 0.083.
    Frames(5, 1.0f / 60.0f);
    EXPECT_NEAR(Engine::Time::time() - before, 0.5f, 1e-4f);

    // Zero gives the step back to the caller: 6 frames of 1/60 are 0.1 seconds, where a rate of 10
    // would give 0.6.
    capture->framerate->value = 0;
    capture->OnEnter();
    const float later = Engine::Time::time();
    Frames(6, 1.0f / 60.0f);
    EXPECT_NEAR(Engine::Time::time() - later, 0.1f, 1e-4f);
}

} // namespace
