#include "condition_fixture.h"

#include "behaviour/conditions/exit_time.h"
#include "engine/core/time.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using StateMachine::BoolParameter;
using StateMachine::FloatParameter;
using StateMachine::Condition::ExitTime;

class ExitTimeTest : public ConditionTest {
protected:
    ExitTime* Timer(float seconds, bool remember)
    {
        auto* timer = Make<ExitTime>();
        timer->time = Constant<FloatParameter>(seconds);
        timer->remember = Constant<BoolParameter>(remember);
        return timer;
    }
};

// A binary fraction below the engine's largest delta, so game time adds up exactly.
constexpr float kDelta = 0.25f;

// Left after 1 s and entered again: `remember` keeps the first deadline, otherwise the
// timer restarts.
TEST_F(ExitTimeTest, ReentryRestartsOrContinuesTheTimer)
{
    struct Case {
        bool remember;
        float holdsFrom; // game time since the first entry
    };
    for (const Case c : {Case{true, 2.25f}, Case{false, 3.25f}}) {
        Step(kDelta);
        const float start = Engine::Time::time();
        ExitTime* timer = Timer(2.0f, c.remember);
        timer->OnEnter();
        Frames(4, kDelta);
        timer->OnEnter(); // 1 s later
        float holdsAt = -1.0f;
        for (int frame = 0; frame < 20 && holdsAt < 0; ++frame) {
            Step(kDelta);
            if (timer->Validate())
                holdsAt = Engine::Time::time() - start;
        }
        EXPECT_EQ(holdsAt, c.holdsFrom) << "remember " << c.remember;
    }
}

TEST_F(ExitTimeTest, TheTransitionFiresInTheFirstStepAfterTheTimeOfScaledGameTime)
{
    StateMachine::StateMachine* graph = Graph("CatBox");
    AddAny(graph);
    StateMachine::State* idle = AddState(graph, "Idle", true);
    StateMachine::State* walk = AddState(graph, "Walk");
    Attach(AddTransition(idle, walk), Timer(2.0f, false));
    StateMachine::StateMachineBehaviour* runner = Run(graph);

    Step(kDelta); // entered: due 2 s later
    Engine::Time::SetTimeScale(0.0f);
    Frames(20, kDelta); // a stopped clock never gets there
    EXPECT_EQ(runner->currentState->name(), "Idle");
    Engine::Time::SetTimeScale(1.0f);
    Frames(8, kDelta); // at the deadline: not yet later than it
    EXPECT_EQ(runner->currentState->name(), "Idle");
    Step(kDelta);
    EXPECT_EQ(runner->currentState->name(), "Walk");
}

} // namespace
