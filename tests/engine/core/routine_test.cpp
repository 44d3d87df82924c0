/*
 * Pins down the frame on which a routine resumes, and what ends one early. Each routine body
 * writes frame numbers or text into a vector owned by the test, so a test starts a body on a host
 * component, steps the runtime and then reads the vector. The bodies hold only a pointer to that
 * vector, so it has to outlive every step that can still resume them. A fresh host is made for
 * each test. Delayed calls by name are checked at the end against the same clock.
 */
#include "test_components.h"

#include "engine/core/time.h"

#include <gmock/gmock.h>

using namespace Engine;
using TestSupport::Journal;
using ::testing::ElementsAre;

namespace {

class RoutineTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Journal().clear();
        Time::SetFixedDeltaTime(0.02f);
        host = SceneObject::Create("Host")->AddComponent<Counter>();
    }
    Counter* host = nullptr;
};

// The vector's size tells how far the body got: 0 means it never ran, 1 that it is waiting, 2 that
// it resumed and finished. The wait is taken by value so that it lives in the coroutine's own
// frame after the caller's temporary is gone.
Routine Body(YieldInstruction wait, std::vector<int>* frames)
{
    frames->push_back(Time::frameCount());
    co_yield std::move(wait);
    frames->push_back(Time::frameCount());
}

TEST_F(RoutineTest, TheFirstStepRunsInsideStart)
{
    std::vector<int> frames;
    auto handle = host->StartCoroutine(Body(WaitForNextFrame{}, &frames));
    // The entry is there before any Step because StartCoroutine runs the body up to its first
    // co_yield before it returns.
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_FALSE(handle.IsRunning());
}

struct WaitCase {
    const char* name;
    std::function<YieldInstruction()> wait;
    int resumeFrame; // frames at dt = 0.1 s, counted from the start call after frame 0
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesOnTheExpectedFrame)
{
    Time::SetTimeScale(0.5f); // scaled seconds run at half speed, real seconds do not
    std::vector<int> frames;
    host->StartCoroutine(Body(GetParam().wait(), &frames));
    // The cap turns a wait that never ends into a failed size check instead of an endless loop;
    // the latest frame expected by the cases is 5.
    for (int i = 0; i < 12 && frames.size() < 2; ++i)
        Step(0.1f);
    ASSERT_EQ(frames.size(), 2u) << GetParam().name;
    EXPECT_EQ(frames[1], GetParam().resumeFrame) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"next frame", [] { return YieldInstruction(WaitForNextFrame{}); }, 1},
        WaitCase{"zero seconds never the same frame", [] { return YieldInstruction(WaitForSeconds{0}); }, 1},
        WaitCase{"scaled seconds", [] { return YieldInstruction(WaitForSeconds{0.17f}); }, 4},
        WaitCase{"real seconds", [] { return YieldInstruction(WaitForSecondsRealtime{0.15f}); }, 2},
        WaitCase{"end of frame", [] { return YieldInstruction(WaitForEndOfFrame{}); }, 1},
        WaitCase{"fixed step", [] { return YieldInstruction(WaitForFixedUpdate{}); }, 1},
        WaitCase{"until", [] { return YieldInstruction(WaitUntil{[] { return Time::frameCount() >= 3; }}); }, 3},
        WaitCase{"while", [] { return YieldInstruction(WaitWhile{[] { return Time::frameCount() < 5; }}); }, 5}),
    [](const auto& p) {
        std::string n = p.param.name;
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "next
        // frame" becomes "next_frame". The cast matters because isalnum is undefined for a
        // negative char.
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

Routine EndOfFrameProbe(std::vector<std::string>* order)
{
    co_yield WaitForEndOfFrame{};
    order->push_back("end of frame");
}

TEST_F(RoutineTest, EndOfFrameWaitsAskedForInAFrameResumeAfterLateUpdate)
{
    std::vector<std::string> order;
    struct Starter : ScriptComponent {
        std::vector<std::string>* order = nullptr;
        void Update() override
        {
            // Starting from Update on one frame only puts a single request inside a running frame.
            // The wait must then end in that same frame, after LateUpdate, and not a frame later.
            if (Time::frameCount() == 1)
                StartCoroutine(EndOfFrameProbe(order));
        }
        void LateUpdate() override { order->push_back("late " + std::to_string(Time::frameCount())); }
    };
    auto* starter = SceneObject::Create("S")->AddComponent<Starter>();
    // Both hooks dereference this pointer, so it must be set before the first Step.
    starter->order = &order;
    Step();
    EXPECT_THAT(order, ElementsAre("late 1", "end of frame"));
}

Routine Inner(std::vector<std::string>* log)
{
    log->push_back("inner start");
    co_yield nullptr;
    log->push_back("inner end");
}

Routine Outer(std::vector<std::string>* log)
{
    log->push_back("outer start");
    // Yielding a Routine runs it at once: "inner start" is logged before StartCoroutine returns.
    // When the inner body ends, the outer one goes on within the same Step, with no extra frame
    // between them.
    co_yield Inner(log);
    log->push_back("outer end");
}

TEST_F(RoutineTest, ANestedBodyRunsToItsEndBeforeTheOuterResumes)
{
    std::vector<std::string> log;
    host->StartCoroutine(Outer(&log));
    EXPECT_THAT(log, ElementsAre("outer start", "inner start"));
    Step();
    EXPECT_THAT(log, ElementsAre("outer start", "inner start", "inner end", "outer end"));
}

Routine WaitsFor(RoutineHandle other, std::vector<std::string>* log)
{
    co_yield other;
    log->push_back("waiter resumed at " + std::to_string(Time::frameCount()));
}

// The first yield is reached inside the start call, so CountFrames(2) ends during the second Step.
Routine CountFrames(int n)
{
    for (int i = 0; i < n; ++i)
        co_yield nullptr;
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineResumesInTheSamePass)
{
    std::vector<std::string> log;
    RoutineHandle worker = host->StartCoroutine(CountFrames(2));
    host->StartCoroutine(WaitsFor(worker, &log));
    Step();
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_THAT(log, ElementsAre("waiter resumed at 2"));
}

TEST_F(RoutineTest, StopByHandleStopAllAndHostLossEndRoutines)
{
    std::vector<int> a, b, c, d;
    auto ha = host->StartCoroutine(Body(WaitForNextFrame{}, &a));
    host->StartCoroutine(Body(WaitForNextFrame{}, &b));
    // Only the routine behind this handle stops; the second one on the same host still resumes in
    // the next Step.
    host->StopCoroutine(ha);
    EXPECT_FALSE(ha.IsRunning());
    Step();
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 2u);

    host->StartCoroutine(Body(WaitForSeconds{1}, &c));
    host->StopAllCoroutines();
    auto* other = SceneObject::Create("Other")->AddComponent<Counter>();
    auto hd = other->StartCoroutine(Body(WaitForSeconds{1}, &d));
    other->sceneObject()->SetActive(false);
    EXPECT_FALSE(hd.IsRunning()) << "deactivating the host stops its routines";
    // 100 frames of 0.05 s make 5 s, far beyond the 1 s waits, so a size of 1 means stopped and
    // not merely still waiting.
    Frames(100, 0.05f);
    EXPECT_EQ(c.size(), 1u);
    EXPECT_EQ(d.size(), 1u);
}

// Unlike deactivating the object, disabling only the component leaves its routines alive.
TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning)
{
    std::vector<int> frames;
    host->StartCoroutine(Body(WaitForNextFrame{}, &frames));
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(frames.size(), 2u);
}

Routine Throws()
{
    // The yield moves the throw out of StartCoroutine and into Step, which has to survive it.
    co_yield nullptr;
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged)
{
    auto h = host->StartCoroutine(Throws());
    Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log_.Contains(LogType::Exception, "routine failed"));
}

TEST_F(RoutineTest, StartingOnAnInactiveHostIsRefused)
{
    host->sceneObject()->SetActive(false);
    std::vector<int> frames;
    auto h = host->StartCoroutine(Body(WaitForNextFrame{}, &frames));
    EXPECT_FALSE(h.IsRunning());
    // A refused start does not run even the part of the body before the first yield.
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(log_.Contains(LogType::Warning, "inactive"));
}

// MoveNext returns true for each yield reached and false once the body ends, so two yields give
// true, true, false. A yielded nullptr shows up as WaitForNextFrame. Neither a host nor a Step is
// involved.
TEST_F(RoutineTest, ABodyCanBeSteppedByHand)
{
    Routine r = CountFrames(2);
    EXPECT_TRUE(r.MoveNext());
    EXPECT_TRUE(std::holds_alternative<WaitForNextFrame>(r.Current()));
    EXPECT_TRUE(r.MoveNext());
    EXPECT_FALSE(r.MoveNext());
    EXPECT_TRUE(r.IsDone());
}

TEST_F(RoutineTest, DelayedCallsRunByNameAndSurviveDisabling)
{
    Journal().clear();
    auto* r = SceneObject::Create("R")->AddComponent<Recorder>();
    r->Invoke("Ping", 0.1f);
    r->InvokeRepeating("Tick", 0.0f, 0.1f);
    r->SetEnabled(false);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    // Ping is due at 0.1 s and runs once. Tick is due at 0 and 0.1 s, and its next turn at 0.2 s
    // lies beyond the 0.15 s simulated here.
    Frames(3, 0.05f); // 0.15 s
    EXPECT_FALSE(r->IsInvoking("Ping"));
    EXPECT_EQ(r->received, 1);
    EXPECT_EQ(r->ticks, 2) << "at 0 and at 0.1 s";
    // The repeating Tick never runs out by itself; a cancel without a name clears it.
    r->CancelInvoke();
    EXPECT_FALSE(r->IsInvoking());
}

} // namespace
