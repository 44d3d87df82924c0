/*
 * Enters the debug actions directly, without a graph, and looks at what they leave behind: log
 * messages, the list of debug lines, and the event that clears the developer console. Time is
 * stepped by hand to see how long a drawn line lives.
 */
#include "behaviour/actions/action_test.h"

#include "behaviour/actions/debug_actions.h"
#include "engine/core/debug.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;

class DebugActionsTest : public ActionTest {};

TEST_F(DebugActionsTest, LogWritesAPlainMessage)
{
    auto* log = Make<Log>();
    log->message = Constant<StringParameter>(std::string("The cat sleeps"));
    log->OnEnter();
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "The cat sleeps"));
    // The text must arrive as a plain message; a copy at a higher level would raise this sum.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning) + log_.Count(Engine::LogType::Error), 0);
    EXPECT_TRUE(log->finished);
}

TEST_F(DebugActionsTest, ALineLastsItsFrameAndARayItsDuration)
{
    Step();
    auto* line = Make<DrawLine>();
    line->start = Constant<Vector3Parameter>(Engine::Vector3(0, 0, 0));
    line->end = Constant<Vector3Parameter>(Engine::Vector3(1, 2, 3));
    line->color = Constant<ColorParameter>(Engine::Color::red);
    line->OnEnter();
    auto* ray = Make<DrawRay>();
    ray->start = Constant<Vector3Parameter>(Engine::Vector3(1, 1, 1));
    // A ray takes a direction, not an end point: from (1, 1, 1) along (0, 2, 0) it has to end at
    // (1, 3, 1).
    ray->direction = Constant<Vector3Parameter>(Engine::Vector3(0, 2, 0));
    ray->color = Constant<ColorParameter>(Engine::Color::green);
    ray->duration = Constant<FloatParameter>(0.5f);
    ray->depthTest = Constant<BoolParameter>(false);
    ray->OnEnter();

    auto lines = Engine::Debug::lines();
    // Later indices rely on this count and on drawing order: the line is 0, the ray is 1.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].end, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(lines[0].color, Engine::Color::red);
    EXPECT_EQ(lines[0].duration, 0.0f);
    EXPECT_EQ(lines[1].start, Engine::Vector3(1, 1, 1));
    EXPECT_EQ(lines[1].end, Engine::Vector3(1, 3, 1));
    EXPECT_EQ(lines[1].duration, 0.5f);
    EXPECT_FALSE(lines[1].depthTest);

    // After 0.1 seconds the line with duration 0 is gone, while the ray has 0.4 left and moves to
    // index 0.
    Step(0.1f);
    lines = Engine::Debug::lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].end, Engine::Vector3(1, 3, 1));
    // Five more steps bring the total to 0.6, past the ray's 0.5.
    Frames(5, 0.1f);
    EXPECT_TRUE(Engine::Debug::lines().empty());
}

TEST_F(DebugActionsTest, ClearDeveloperConsoleAsksTheConsole)
{
    int cleared = 0;
    // The listener refers to a local variable, so it has to be removed by its id before the test
    // returns.
    const auto id = Engine::Debug::developerConsoleCleared().Add([&cleared] { ++cleared; });
    auto* clear = Make<ClearDeveloperConsole>();
    clear->OnEnter();
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(clear->finished);
    Engine::Debug::developerConsoleCleared().Remove(id);
}

TEST_F(DebugActionsTest, BreakAndBeepOnlyFinish)
{
    // The casts give both elements one type, which a braced list in a range-for needs.
    for (StateAction* action : {static_cast<StateAction*>(Make<Break>()), static_cast<StateAction*>(Make<Beep>())}) {
        // Cleared in each round so that every action is judged by its own messages alone.
        log_.Clear();
        action->OnEnter();
        EXPECT_TRUE(action->finished);
        EXPECT_TRUE(log_.Messages().empty());
    }
}

} // namespace
