/*
 * Checks in which frames each run pattern does its work and when its action counts as finished.
 * One probe template derives from each pattern and journals its DoWork, so the journal size after
 * a step is the number of runs in that frame. Expect sets up a fresh case, steps three frames and
 * compares each with two tables. The last test covers work that throws.
 */
#include "value_action_fixture.h"

#include "behaviour/actions/run_patterns.h"
#include "engine/reflection/registration.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace BehaviourTests {

// Journals each run of its work as "work"; fails the run while `fail` is set.
template <class Base>
class PatternProbe final : public Base {
    RTTR_ENABLE(Base)
public:
    bool fail = false;

protected:
    void DoWork() override
    {
        // Written before the throw, so a failed run still counts as a run.
        TestSupport::Journal().push_back("work");
        if (fail)
            throw std::runtime_error("the work failed");
    }
};

using StandardProbe = PatternProbe<StateMachine::Action::StandardAction>;
using OnceProbe = PatternProbe<StateMachine::Action::OnceAction>;
using OnceUnfinishedProbe = PatternProbe<StateMachine::Action::OnceUnfinishedAction>;
using PerFrameProbe = PatternProbe<StateMachine::Action::PerFrameAction>;

} // namespace BehaviourTests

// Each instantiation is a type of its own, so each needs its own name and its own entry.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace BehaviourTests;
    Class<StandardProbe>("BehaviourTests.StandardProbe").Field("fail", &StandardProbe::fail);
    Class<OnceProbe>("BehaviourTests.OnceProbe").Field("fail", &OnceProbe::fail);
    Class<OnceUnfinishedProbe>("BehaviourTests.OnceUnfinishedProbe").Field("fail", &OnceUnfinishedProbe::fail);
    Class<PerFrameProbe>("BehaviourTests.PerFrameProbe").Field("fail", &PerFrameProbe::fail);
}

namespace {

using namespace BehaviourTests;

class RunPatternsTest : public ValueActionTest {
protected:
    // Works in the entry frame and two more; the journal of each frame, and whether the action
    // was finished after it.
    template <class A>
    void Expect(const std::vector<std::size_t>& worksPerFrame, const std::vector<bool>& finishedPerFrame,
                bool everyFrame = false)
    {
        if (runner)
            runner->SetEnabled(false); // the previous case's
        // GoogleTest has already called SetUp once for the test; the repeat lets one test go
        // through several cases.
        SetUp();
        auto* action = Append<A>();
        // Patterns without an everyFrame member skip the assignment at compile time, and the
        // argument has no effect on them.
        if constexpr (requires { action->everyFrame; })
            action->everyFrame = everyFrame;
        Start();
        for (std::size_t frame = 0; frame < 3; ++frame) {
            Journal().clear();
            Step();
            EXPECT_EQ(Journal().size(), worksPerFrame[frame]) << rttr::type::get<A>().get_name() << " frame " << frame;
            EXPECT_EQ(RunningAction<A>()->finished, finishedPerFrame[frame])
                << rttr::type::get<A>().get_name() << " frame " << frame;
        }
    }
};

TEST_F(RunPatternsTest, WhenEachPatternWorksAndFinishes)
{
    // {1, 0, 0} means one run in the entry frame and none in the next two.
    Expect<StandardProbe>({1, 0, 0}, {true, true, true});
    Expect<StandardProbe>({1, 1, 1}, {false, false, false}, /*everyFrame=*/true);
    Expect<OnceProbe>({1, 0, 0}, {true, true, true});
    // Works once like OnceAction, but never reports itself finished.
    Expect<OnceUnfinishedProbe>({1, 0, 0}, {false, false, false});
    // The entry frame does no work; the first run comes with the second frame.
    Expect<PerFrameProbe>({0, 1, 1}, {false, false, false});
}

// The throw leaves the first step unfinished, so the next frame runs the work again, and that
// success finishes the action.
TEST_F(RunPatternsTest, WorkThatFailsLeavesAStandardActionUnfinishedToTryAgain)
{
    auto* action = Append<StandardProbe>();
    action->fail = true;
    Start();
    Step();
    EXPECT_FALSE(RunningAction<StandardProbe>()->finished);
    RunningAction<StandardProbe>()->fail = false;
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), std::vector<std::string>{"work"});
    EXPECT_TRUE(RunningAction<StandardProbe>()->finished);
}

} // namespace
