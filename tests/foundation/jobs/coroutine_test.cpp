/*
 * Drives coroutine jobs frame by frame and compares a shared journal with the exact order and game
 * time of what happened. The routines below write their progress to the journal, and Record adds a
 * line when a job completes or is killed. Two clocks are under the tests' control: stepping frames
 * advances waits and bodies, while the manual timer fires delayed kills. Many expected times
 * follow directly from the number and length of the frames, so changing either changes the
 * expected text.
 */
#include "foundation/jobs/coroutine.h"
#include "foundation/jobs/coroutine_manager.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/threading/one_shot_timer.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using Qor::Coroutine;
using TestSupport::Journal;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

namespace {

class CoroutineTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // The journal is reached through a free function and not held by the fixture, so entries
        // of an earlier test have to be removed.
        Journal().clear();
        // Several tests step a whole second at once and expect game time to advance by all of it.
        Time::SetMaximumDeltaTime(1); // frames of up to a second
        // Delayed kills then fire only when a test calls Advance, independent of real time.
        timer().UseManualClock();
    }
    static OneShotTimer& timer() { return OneShotTimer::Current(); }

    // Records the job's completion as "done" or "killed", with the game time.
    static void Record(Coroutine& job, const std::string& label)
    {
        // The label is captured by value because the callback runs after Record has returned.
        job.OnJobComplete.Add([label](bool killed) {
            Journal().push_back(label + (killed ? " killed" : " done") + " at " + std::to_string(Time::time()));
        });
    }
};

// Yields count times and then writes the end line; with count 0 it finishes in its first step. The
// label is taken by value so that it lives in the coroutine frame, as a reference could dangle
// after the first yield.
Routine Steps(std::string label, int count)
{
    for (int i = 0; i < count; ++i) {
        Journal().push_back(label + " " + std::to_string(i));
        co_yield nullptr;
    }
    Journal().push_back(label + " end");
}

Routine AfterSeconds(float seconds)
{
    Journal().push_back("before wait");
    co_yield WaitForSeconds{seconds};
    Journal().push_back("after wait at " + std::to_string(Time::time()));
}

// Yields once first, so the exception comes up in a later frame and not inside Create.
Routine Throws()
{
    co_yield nullptr;
    throw std::runtime_error("body failed");
}

TEST_F(CoroutineTest, StartRunsTheFirstStepInsideTheCall)
{
    auto job = Coroutine::Create(Steps("a", 1));
    EXPECT_THAT(Journal(), ElementsAre("a 0"));
    EXPECT_TRUE(job->IsRunning());

    // A body that never yields completes, callback included, before Create returns.
    bool completed = false;
    auto instant = Coroutine::Create(Steps("b", 0), true, [&](bool killed) { completed = !killed; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(instant->IsRunning());

    bool called = false;
    // A wait of zero frames calls its action before returning, without any step.
    Coroutine::WaitFrames(0, [&] { called = true; });
    EXPECT_TRUE(called);

    auto idle = Coroutine::Create(Steps("c", 1), false);
    EXPECT_FALSE(idle->IsRunning());
    // No frame has run, so the first job is still at its first yield, and the third was never
    // started.
    EXPECT_THAT(Journal(), ElementsAre("a 0", "b end"));
}

TEST_F(CoroutineTest, JobsRunOnTheHiddenManagerAcrossSceneLoads)
{
    SceneManager::RegisterScene("Next", [](Scene&) {});
    Coroutine::WaitFrames(3, [] { Journal().push_back("fired"); });
    auto* manager = Qor::CoroutineManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->sceneObject()->name(), "_CoroutineManager");
    EXPECT_EQ(manager->sceneObject()->hideFlags(), 9u);
    // The scene changes while the wait is pending; the action must still fire within the next
    // three frames.
    SceneManager::LoadScene("Next");
    Frames(3);
    EXPECT_THAT(Journal(), ElementsAre("fired"));
}

TEST_F(CoroutineTest, AKillDuringAWaitTakesEffectWhenTheWaitEndsAndSkipsTheRest)
{
    bool actionRan = false;
    auto job = Coroutine::WaitForSeconds(3, [&] { actionRan = true; });
    Record(*job, "job");
    // Time is now 1.0 s. The three frames after the kill reach 2.5 s, and the single step after
    // them reaches 3.0 s, where the wait ends and the kill is reported.
    Frames(2, 0.5f);
    job->KillCoroutine();
    EXPECT_FALSE(job->IsRunning());
    Frames(3, 0.5f);
    EXPECT_TRUE(Journal().empty()) << "a kill never interrupts a pending wait";
    Step(0.5f);
    EXPECT_FALSE(actionRan);
    EXPECT_THAT(Journal(), ElementsAre("job killed at 3.000000"));
}

TEST_F(CoroutineTest, PauseHoldsTheBodyButNotAWaitItAlreadyYielded)
{
    auto job = Coroutine::Create(AfterSeconds(3));
    Step(0.5f);
    EXPECT_TRUE(job->Pause());
    // Pause and Continue return whether they changed anything, so repeating either gives false.
    EXPECT_FALSE(job->Pause());
    EXPECT_TRUE(job->IsPaused());
    Frames(9, 0.5f); // 5 s: the wait ended at 3 s, the body is held
    EXPECT_THAT(Journal(), ElementsAre("before wait"));
    EXPECT_TRUE(job->Continue());
    EXPECT_FALSE(job->Continue());
    Step(0.5f);
    // The body resumes at 5.0 + 0.5 = 5.5 s, the first step after Continue, and not at the 3 s
    // when its wait ended.
    EXPECT_THAT(Journal(), ElementsAre("before wait", "after wait at 5.500000"));
}

TEST_F(CoroutineTest, AKillClearsThePauseAndCompletesAtTheNextStep)
{
    auto job = Coroutine::Create(Steps("a", 5));
    Record(*job, "job");
    job->Pause();
    Step();
    job->KillCoroutine();
    EXPECT_FALSE(job->IsPaused());
    Step();
    // Two default steps of 1/60 s give 0.033333. The line "a 1" is absent because neither the
    // paused nor the killed step ran the body.
    EXPECT_THAT(Journal(), ElementsAre("a 0", "job killed at 0.033333"));
}

TEST_F(CoroutineTest, ChildrenRunAfterTheBodyLastAddedFirst)
{
    auto parent = Coroutine::Create(Steps("parent", 1), false);
    Record(*parent, "parent");
    Record(*parent->CreateAndAddChildCoroutine(Steps("A", 1)), "A");
    auto b = parent->CreateAndAddChildCoroutine(Steps("B", 1));
    Record(*b, "B");
    parent->Start();
    // Adding a child does not start it, and it also has to wait while the parent's body is
    // unfinished.
    EXPECT_FALSE(b->IsRunning());
    Frames(4, 1);
    // At 1 s the parent ends and B starts in the same frame; at 2 s B ends and A starts; at 3 s A
    // ends and the parent completes with it. The fourth frame adds nothing.
    EXPECT_THAT(Journal(), ElementsAre("parent 0", "parent end", "B 0", "B end", "B done at 2.000000", "A 0",
                                       "A end", "A done at 3.000000", "parent done at 3.000000"));
}

TEST_F(CoroutineTest, AParentKilledWhileItsChildrenRunStillRunsThemAndReportsTheKill)
{
    auto parent = Coroutine::Create(Steps("parent", 0), false);
    Record(*parent, "parent");
    parent->CreateAndAddChildCoroutine(Steps("A", 1));
    parent->CreateAndAddChildCoroutine(Steps("B", 1));
    // The body has no yield, so this call already ends it and runs B up to its first yield. The
    // kill on the next line therefore comes after the children have begun.
    parent->Start();
    parent->KillCoroutine();
    Frames(3, 1);
    EXPECT_THAT(Journal(), ElementsAre("parent end", "B 0", "B end", "A 0", "A end", "parent killed at 2.000000"));
}

TEST_F(CoroutineTest, AParentKilledBeforeItsBodyEndsNeverRunsItsChildren)
{
    auto parent = Coroutine::Create(Steps("parent", 2), false);
    auto child = parent->CreateAndAddChildCoroutine(Steps("child", 0));
    parent->Start();
    // The parent still waits at its first yield, so the kill stops it before the point where
    // children are started.
    parent->KillCoroutine();
    Frames(2);
    EXPECT_THAT(Journal(), ElementsAre("parent 0"));
}

TEST_F(CoroutineTest, RemovingAChildDropsEveryOccurrenceAndKeepsTheOthersInOrder)
{
    auto parent = Coroutine::Create(Steps("parent", 0), false);
    auto a = Coroutine::Create(Steps("A", 0), false);
    auto b = Coroutine::Create(Steps("B", 0), false);
    auto c = Coroutine::Create(Steps("C", 0), false);
    // b is added twice, on either side of c, to show that one removal takes out both entries.
    for (const auto& child : {a, b, c, b})
        parent->AddChildCoroutine(child);
    parent->RemoveChildCoroutine(b);
    // Removing a job that was never added changes nothing.
    parent->RemoveChildCoroutine(Coroutine::Create(Steps("stranger", 0), false));
    parent->Start();
    // The list left over is a, c and it runs from the back. Without yields everything finishes
    // inside Start.
    EXPECT_THAT(Journal(), ElementsAre("parent end", "C end", "A end"));
}

TEST_F(CoroutineTest, AJobStartedAgainReportsItsKillAgainOrCompletesAtOnce)
{
    // The body goes on where the kill left it, and the end still reports the kill.
    auto killed = Coroutine::Create(Steps("k", 1));
    killed->KillCoroutine();
    Step();
    // The callback is attached after the first completion, so the journal shows only the second
    // one.
    Record(*killed, "again");
    killed->Start();
    EXPECT_THAT(Journal(), ElementsAre("k 0", "k end", "again killed at 0.016667"));

    Journal().clear();
    auto finished = Coroutine::Create(Steps("f", 0));
    Record(*finished, "again");
    finished->Start();
    // The line "f end" comes from Create alone: a finished body is not run again, and Start goes
    // straight to completion.
    EXPECT_THAT(Journal(), ElementsAre("f end", "again done at 0.016667"));
}

TEST_F(CoroutineTest, StartingAJobWhoseDriverRunsIsRefused)
{
    auto job = Coroutine::Create(Steps("a", 2));
    job->Start();
    EXPECT_TRUE(log_.Contains(LogType::Error, "driver still runs"));
    Frames(3);
    // The refused call neither restarts nor advances the body, which goes on through its steps as
    // usual.
    EXPECT_THAT(Journal(), ElementsAre("a 0", "a 1", "a end"));
}

TEST_F(CoroutineTest, ACompletionCallbackMayStartTheJobAgain)
{
    auto job = Coroutine::Create(Steps("a", 0), false);
    int runs = 0;
    job->OnJobComplete.Add([&](bool) {
        // The counter stops the recursion, since the finished body completes inside Start and
        // calls this callback again at once. Capturing job by reference also avoids a shared
        // pointer from the job to itself.
        if (++runs < 2)
            job->Start();
    });
    job->Start();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(log_.Contains(LogType::Error, "driver still runs"));
}

TEST_F(CoroutineTest, AThrowingBodyIsLoggedAndLeavesTheJobRunningWithoutCompletion)
{
    auto job = Coroutine::Create(Throws());
    Record(*job, "job");
    Frames(3);
    EXPECT_TRUE(log_.Contains(LogType::Exception, "body failed"));
    EXPECT_TRUE(job->IsRunning());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(CoroutineTest, WaitOperationsCallTheirActionWhenTheWaitEnds)
{
    Time::SetTimeScale(0.5f);
    int frame = 0;
    bool flag = false;
    std::vector<std::string> calls;
    // The returned action owns its text but refers to calls and frame, so it records the frame in
    // which it runs and not the one in which it was made.
    auto note = [&](std::string what) { return [&calls, &frame, what] { calls.push_back(what + " " + std::to_string(frame)); }; };
    Coroutine::WaitForSeconds(1, note("seconds"));
    Coroutine::WaitForSecondsRealtime(1, note("realtime"));
    Coroutine::WaitFrames(3, note("frames"));
    Coroutine::WaitUntil([&] { return flag; }, note("until"));
    Coroutine::WaitWhile([&] { return !flag; }, note("while"));
    Coroutine::WaitUntilWhile([&] { return flag; }, note("until-while"));
    // A wait without an action must be accepted and simply end.
    Coroutine::WaitForSeconds(1, nullptr);
    for (frame = 1; frame <= 10; ++frame) {
        // The flag is true in frames 4 to 6. Both single waits end at 4, and the combined wait
        // needs the change back to false at 7.
        flag = frame >= 4 && frame < 7;
        Step(0.25f);
    }
    // Real time reaches 1 s after 4 * 0.25, while time scaled by 0.5 gains 0.125 per frame and
    // needs 8 frames. Waits that end in the same frame report in the order they were started.
    EXPECT_THAT(calls, ElementsAre("frames 3", "realtime 4", "until 4", "while 4", "until-while 7", "seconds 8"));
}

TEST_F(CoroutineTest, AWaitReleasesItsPredicatesCapturesExactlyOnce)
{
    auto flag = std::make_shared<bool>(false);
    bool called = false;
    Coroutine::WaitUntilWhile([flag] { return *flag; }, [&] { called = true; });
    Coroutine::WaitUntil([flag] { return *flag; }, nullptr);
    *flag = true;
    // This step ends the plain wait and moves the combined one to its second half, which ends once
    // the flag is false again.
    Step();
    *flag = false;
    Frames(2);
    EXPECT_TRUE(called);
    // Only the local pointer may be left; a predicate copy still held by a finished wait would
    // raise the count.
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(CoroutineTest, WaitForEndOfFrameRunsAfterTheFrameRendered)
{
    std::vector<std::string> calls;
    Coroutine::WaitForEndOfFrame([&] { calls.push_back("end of frame " + std::to_string(Time::frameCount())); });
    Step();
    EXPECT_THAT(calls, ElementsAre("end of frame 1"));
}

// One row of the delay table: the delay passed in, the whole milliseconds the timer should be set
// to and whether a warning is expected.
struct KillDelayCase {
    float seconds;
    std::chrono::milliseconds armed;
    bool warns;
    // GoogleTest finds this function by argument lookup and uses it to print the case in its
    // messages.
    friend void PrintTo(const KillDelayCase& c, std::ostream* os) { *os << c.seconds << " s"; }
};

// The base fixture already derives from testing::Test, so the parameter support comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class CoroutineKillDelayTest : public CoroutineTest, public ::testing::WithParamInterface<KillDelayCase> {};

TEST_P(CoroutineKillDelayTest, ArmsTheTimerForWholeMilliseconds)
{
    const auto [seconds, armed, warns] = GetParam();
    auto job = Coroutine::Create(Steps("a", 100));
    Record(*job, "job");
    job->KillCoroutine(seconds);
    // Even a delay of zero goes through the timer, so the job is not killed inside the call.
    EXPECT_EQ(timer().pending(), 1u);
    EXPECT_EQ(log_.Contains(LogType::Warning, "kill delay"), warns);
    // For 0 ms there is no earlier moment to test, and subtracting would give a negative advance.
    if (armed > 0ms) {
        timer().Advance(armed - 1ms);
        EXPECT_TRUE(job->IsRunning());
    }
    // For 250 ms the clock goes from 249 to 250, the exact moment at which the kill is due.
    timer().Advance(1ms);
    EXPECT_FALSE(job->IsRunning());
    EXPECT_EQ(timer().pending(), 0u);
    // The timer only marks the job as killed; its completion is reported in the next frame.
    Step();
    EXPECT_EQ(Journal().back(), "job killed at 0.016667");
}

// Fractions of a millisecond are cut: 0.2509 s gives 250 and 0.0019 s gives 1. Negative and NaN
// delays count as 0 and log a warning.
INSTANTIATE_TEST_SUITE_P(Delays, CoroutineKillDelayTest,
                         ::testing::Values(KillDelayCase{0.25f, 250ms, false}, KillDelayCase{0.2509f, 250ms, false},
                                           KillDelayCase{0.0019f, 1ms, false}, KillDelayCase{0.0f, 0ms, false},
                                           KillDelayCase{-1.0f, 0ms, true},
                                           KillDelayCase{std::numeric_limits<float>::quiet_NaN(), 0ms, true}));

TEST_F(CoroutineTest, ADelayedKillThatFiresAfterTheJobIsGoneTouchesNothing)
{
    std::weak_ptr<Coroutine> weak;
    {
        // A body without yields finishes inside Create, so no pending step keeps the job alive,
        // and the local pointer is its last owner.
        auto job = Coroutine::Create(Steps("a", 0));
        job->KillCoroutine(0.1f);
        weak = job;
    }
    // The timer entry is still pending here, which shows that it does not own the job.
    EXPECT_TRUE(weak.expired());
    timer().Advance(100ms);
    EXPECT_EQ(timer().pending(), 0u);
}

} // namespace
