/*
 * Checks when coroutines resume, wait, stop and fail under the frame scheduler. Small routines
 * yield a frame, another routine's handle or a predicate, and report through pointers to the
 * test's own logs, flags and counters, so those must outlive the routines. The tests start
 * routines on a host component, advance frames with Step, and then look at the handles and at what
 * was reported. Stopping a routine does not run the routines that wait for it; they resume later,
 * in the scheduler's own phase of the frame.
 */
#include "test_components.h"

#include "engine/core/time.h"

#include <gmock/gmock.h>

#include <memory>
#include <type_traits>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

class RoutineSchedulerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { host = SceneObject::Create("Host")->AddComponent<Recorder>(); }
    Recorder* host = nullptr;
};

// Never finishes by itself, so a routine that waits for this one can go on only after it has been
// stopped.
Routine Forever()
{
    for (;;)
        co_yield nullptr;
}

// The handle and the name are taken by value, so they live in the coroutine frame across the wait.
// The log is a plain pointer and must stay valid until the routine ends.
Routine Waiter(RoutineHandle other, std::vector<std::string>* log, std::string name)
{
    co_yield other;
    log->push_back(name + " resumed in phase " + std::to_string(static_cast<int>(Runtime::Current().currentPhase())));
}

// Stops a routine from its Update, after which it notes whether anyone else ran meanwhile.
struct Stopper : ScriptComponent {
    RoutineHandle target;
    std::vector<std::string>* log = nullptr;
    void Update() override
    {
        if (!target)
            return;
        // The two entries bracket the stop call, so a waiter resumed inside it would show up
        // between them.
        log->push_back("stopping");
        StopCoroutine(target);
        log->push_back("stopped");
        // Clearing the handle makes later Updates return early, so the pair is logged once.
        target = {};
    }
};

TEST_F(RoutineSchedulerTest, AWaiterResumesOnlyInTheRoutinePhaseNeverInsideTheStopCall)
{
    std::vector<std::string> log;
    RoutineHandle worker = host->StartCoroutine(Forever());
    host->StartCoroutine(Waiter(worker, &log, "waiter"));
    auto* stopper = SceneObject::Create("S")->AddComponent<Stopper>();
    stopper->log = &log;
    stopper->target = worker;
    Step();
    EXPECT_THAT(log, ElementsAre("stopping", "stopped",
                                 "waiter resumed in phase " + std::to_string(static_cast<int>(FramePhase::Routines))));
}

struct WaiterHost : ScriptComponent {
    std::vector<std::string>* log = nullptr;
    // Both hooks write to a log owned by the test, so the host must be destroyed before that log
    // goes out of scope.
    void OnDisable() override { log->push_back("OnDisable"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
};

TEST_F(RoutineSchedulerTest, AWaiterNeverResumesOnceItsHostIsDisabledOrDestroyed)
{
    struct Case {
        const char* name;
        std::function<void(WaiterHost&)> endHost;
    };
    for (const Case& c : {Case{"deactivated", [](WaiterHost& h) { h.sceneObject()->SetActive(false); }},
                          Case{"destroyed", [](WaiterHost& h) { Object::DestroyImmediate(h.sceneObject()); }}}) {
        std::vector<std::string> log;
        // The awaited routine lives on the waiter's host, so ending the host ends both.
        WaiterHost* waiterHost = SceneObject::Create(c.name)->AddComponent<WaiterHost>();
        // In the "destroyed" case the raw host pointer is no longer valid after endHost. The
        // handle then reads null, so the cleanup at the end of the loop works for both cases.
        Handle<SceneObject> object = waiterHost->sceneObject();
        waiterHost->log = &log;
        RoutineHandle worker = waiterHost->StartCoroutine(Forever());
        RoutineHandle waiter = waiterHost->StartCoroutine(Waiter(worker, &log, "waiter"));
        c.endHost(*waiterHost);
        // The waiter has ended as soon as the host has, before any further frame runs. The two
        // frames that follow show that it does not come back.
        EXPECT_FALSE(waiter.IsRunning()) << c.name;
        Frames(2);
        EXPECT_THAT(log, ::testing::Not(::testing::Contains(::testing::HasSubstr("resumed")))) << c.name;
        Object::DestroyImmediate(object.Get()); // before the log goes
    }
}

Routine Link(std::shared_ptr<std::vector<RoutineHandle>> chain, int index, int* finished)
{
    // Waits for the next routine in the chain, so the handle at index + 1 must be filled in before
    // this one starts. The shared pointer keeps the vector alive for as long as the coroutine
    // frame exists.
    co_yield (*chain)[static_cast<std::size_t>(index + 1)];
    ++*finished;
}

TEST_F(RoutineSchedulerTest, ALongChainOfWaitingRoutinesUnwindsWithoutRecursion)
{
    constexpr int kLength = 10000;
    auto chain = std::make_shared<std::vector<RoutineHandle>>(kLength);
    int finished = 0;
    // Started from the tail, so each routine waits on one that is already running.
    (*chain)[kLength - 1] = host->StartCoroutine(Forever());
    for (int i = kLength - 2; i >= 0; --i)
        (*chain)[static_cast<std::size_t>(i)] = host->StartCoroutine(Link(chain, i, &finished));
    host->StopCoroutine((*chain)[kLength - 1]);
    EXPECT_EQ(finished, 0) << "stopping runs nobody's code";
    // Stopping the tail frees its waiter, whose end frees the next, and so on to index 0, all in
    // this one Step. Resuming each waiter from inside the one before would nest almost 10000 calls
    // deep.
    Step();
    // The tail runs Forever and is stopped, so it does not count: 10000 routines give 9999
    // finishes.
    EXPECT_EQ(finished, kLength - 1);
    EXPECT_FALSE((*chain)[0].IsRunning());
}

Routine WaitOnCounter(std::shared_ptr<int> counter, bool* done)
{
    // An owning predicate is named, then passed by name (a temporary that owns its captures
    // does not compile inside a co_yield).
    auto positive = [counter] { return *counter > 0; };
    co_yield WaitUntil{positive};
    co_yield WaitWhile{positive};
    *done = true;
}

Routine WaitOnPointer(int* counter, bool* done)
{
    // The lambda holds just a raw pointer and has nothing to release, so it may be a temporary
    // here, unlike the owning one above.
    co_yield WaitUntil{[counter] { return *counter > 0; }};
    *done = true;
}

TEST_F(RoutineSchedulerTest, WaitsOwnTheirPredicateOnceWhateverTheCompilerDoesWithTemporaries)
{
    // Capturing a shared_ptr gives the lambda a destructor that does real work. The checks below
    // refuse such a predicate as a temporary but accept it as a named variable, and require the
    // wait types themselves to have no such destructor.
    auto owning = [counter = std::shared_ptr<int>()] { return counter != nullptr; };
    static_assert(!std::is_constructible_v<WaitUntil, decltype(owning)>, "owning temporaries are refused");
    static_assert(!std::is_constructible_v<WaitWhile, std::function<bool()>>);
    static_assert(std::is_constructible_v<WaitUntil, decltype(owning)&>);
    static_assert(std::is_trivially_destructible_v<WaitUntil> && std::is_trivially_destructible_v<WaitWhile>);

    auto counter = std::make_shared<int>(0);
    int plain = 0;
    bool ownedDone = false, pointerDone = false;
    host->StartCoroutine(WaitOnCounter(counter, &ownedDone));
    host->StartCoroutine(WaitOnPointer(&plain, &pointerDone));
    Frames(2);
    EXPECT_FALSE(ownedDone);
    EXPECT_FALSE(pointerDone);
    *counter = 1;
    // One Step with both values at 1 finishes the pointer routine. The owning one passes its first
    // wait but stays in the second until the counter is back at 0.
    plain = 1;
    Step();
    EXPECT_TRUE(pointerDone);
    *counter = 0;
    Step();
    EXPECT_TRUE(ownedDone);
    // A count of 1 leaves just the test's own pointer; a leaked copy would make it higher.
    EXPECT_EQ(counter.use_count(), 1) << "every copy of the capture was released exactly once";
}

Routine ThrowingWait(bool standard)
{
    // One predicate throws a standard exception and the other a plain int, which has no message to
    // log and is reported as unknown.
    if (standard)
        co_yield WaitUntil{[] () -> bool { throw std::runtime_error("predicate failed"); }};
    else
        co_yield WaitWhile{[] () -> bool { throw 42; }};
}

TEST_F(RoutineSchedulerTest, AThrowingWaitPredicateEndsThatRoutineAndIsLogged)
{
    auto a = host->StartCoroutine(ThrowingWait(true));
    auto b = host->StartCoroutine(ThrowingWait(false));
    // A third routine on the same host shows that a failing predicate ends its own routine and not
    // its neighbours.
    auto other = host->StartCoroutine(Forever());
    Step();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    EXPECT_TRUE(log_.Contains(LogType::Exception, "predicate failed"));
    EXPECT_TRUE(log_.Contains(LogType::Exception, "unknown exception"));
    for (const auto& m : log_.Messages()) {
        if (m.type == LogType::Exception) {
            // The log context is the host component, which tells a reader of the log whose routine
            // failed.
            EXPECT_EQ(m.contextInstanceId, host->GetInstanceID());
        }
    }
}

TEST_F(RoutineSchedulerTest, StoppingAHostsRoutinesLeavesOtherHostsAlone)
{
    auto* other = SceneObject::Create("Other")->AddComponent<Recorder>();
    std::vector<RoutineHandle> mine, theirs;
    for (int i = 0; i < 3; ++i) {
        mine.push_back(host->StartCoroutine(Forever()));
        theirs.push_back(other->StartCoroutine(Forever()));
    }
    // Stops one routine from the middle first, so that StopAllCoroutines has to cope with a host
    // whose list already has an ended entry. The two hosts' routines were started in turn, so
    // their entries alternate.
    host->StopCoroutine(mine[1]);
    EXPECT_FALSE(mine[1].IsRunning());
    host->StopAllCoroutines();
    Step();
    for (auto& h : mine)
        EXPECT_FALSE(h.IsRunning());
    for (auto& h : theirs)
        EXPECT_TRUE(h.IsRunning());
}

} // namespace
