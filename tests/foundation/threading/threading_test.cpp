/*
 * Drives the main-thread dispatcher frame by frame and checks when queued actions run, in which
 * order, and when they are dropped. A step runs the immediate actions first, in arrival order,
 * then the delayed ones that are due, newest first. Note() makes actions that append their text to
 * ran, from which most orders are read. SetUp() obtains the dispatcher first, because work queued
 * while none exists is dropped.
 */
#include "foundation/threading/threading.h"

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;
using Qor::Threading;
using ::testing::ElementsAre;

namespace {

class ThreadingTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { dispatcher = Threading::Instance(); }

    // The action holds the fixture's this pointer, so it may run only while the fixture lives; the
    // text is copied into it.
    std::function<void()> Note(std::string what)
    {
        return [this, what] { ran.push_back(what); };
    }

    Threading* dispatcher = nullptr;
    std::vector<std::string> ran;
};

TEST_F(ThreadingTest, TheDispatcherIsHiddenAndSurvivesSceneLoads)
{
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_TRUE(Threading::IsInitialized());
    EXPECT_EQ(dispatcher->sceneObject()->name(), "_Threading");
    EXPECT_EQ(dispatcher->sceneObject()->hideFlags(), 9u);
    SceneManager::RegisterScene("Next", [](Scene&) {});
    SceneManager::LoadScene("Next");
    Frames(2);
    EXPECT_EQ(Threading::Instance(), dispatcher);
}

TEST_F(ThreadingTest, AtMost4000ActionsRunInAFrameAndTheRestFollowInArrivalOrder)
{
    std::vector<int> order;
    for (int i = 0; i < 4500; ++i)
        Threading::QueueOnMainThread([&order, i] { order.push_back(i); });
    Step();
    // The limit splits 4500 actions into 0 to 3999 in the first step and the other 500 in the
    // second.
    ASSERT_EQ(order.size(), 4000u);
    Step();
    ASSERT_EQ(order.size(), 4500u);
    for (int i = 0; i < 4500; ++i)
        ASSERT_EQ(order[static_cast<std::size_t>(i)], i);
}

TEST_F(ThreadingTest, DueDelayedItemsRunAfterTheImmediateOnesNewestFirst)
{
    Threading::QueueOnMainThread(Note("A"), 0.5f);
    Threading::QueueOnMainThread(Note("B"), 0.5f);
    Threading::QueueOnMainThread(Note("later"), 2.0f);
    Threading::QueueOnMainThread(Note("x"), 0.0f, "x"); // a name alone makes it delayed
    Threading::QueueOnMainThread(Note("now"));
    // "now" was queued last but is immediate, so it goes before "x", which is delayed yet already
    // due.
    Step(0.25f);
    EXPECT_THAT(ran, ElementsAre("now", "x"));
    // Brings the time since queuing to 0.5 s, so A and B fall due in the same frame and B, the
    // newer, runs first. "later" stays pending until 2 s.
    Step(0.25f);
    EXPECT_THAT(ran, ElementsAre("now", "x", "B", "A"));
}

TEST_F(ThreadingTest, RequeuingAPendingNameMovesItsTimeAndKeepsItsFirstAction)
{
    // Lifts the cap on a frame's delta above the 0.5 s steps used here; a lower cap would shorten
    // them and shift the due times.
    Time::SetMaximumDeltaTime(1);
    Threading::QueueOnMainThread(Note("first"), 1.0f, "x");
    Step(0.5f);
    Threading::QueueOnMainThread(Note("second"), 5.0f, "x"); // due at 5.5 s now
    // Nine steps reach 5.0 s, well past the old due time of 1.0 s but before 5.5 s. The two after
    // them reach 6.0 s.
    Frames(9, 0.5f);
    EXPECT_TRUE(ran.empty());
    Frames(2, 0.5f);
    EXPECT_THAT(ran, ElementsAre("first"));
}

TEST_F(ThreadingTest, AThrowingActionIsLoggedAndTheNextOneRuns)
{
    auto fail = [] { throw std::runtime_error("queued action failed"); };
    Threading::QueueOnMainThread(Note("a"));
    Threading::QueueOnMainThread(fail);
    Threading::QueueOnMainThread(Note("b"));
    Threading::QueueOnMainThread(Note("c"), 0.0f, "c");
    // Queued after "c" and so run before it: "c" in the result shows that the delayed list also
    // goes on after an exception.
    Threading::QueueOnMainThread(fail, 0.0f, "fail");
    Step();
    EXPECT_THAT(ran, ElementsAre("a", "b", "c"));
    EXPECT_EQ(log_.Count(LogType::Exception), 2);
}

TEST_F(ThreadingTest, WorkQueuedWhileNoDispatcherExistsIsDropped)
{
    Threading::QueueOnMainThread(Note("pending"));
    Object::DestroyImmediate(dispatcher->sceneObject());
    Threading::QueueOnMainThread(Note("orphan"));
    Threading::QueueOnMainThread(Note("orphan later"), 0.5f);
    Threading* next = Threading::Instance();
    ASSERT_NE(next, nullptr);
    // Many frames rather than one, since "orphan later" would need its 0.5 s to pass before it
    // could show up.
    Frames(60);
    EXPECT_TRUE(ran.empty());
    Threading::QueueOnMainThread(Note("new"));
    Step();
    EXPECT_THAT(ran, ElementsAre("new"));
}

TEST_F(ThreadingTest, ADuplicateDispatcherGoesWithItsObjectAndLeavesTheQueueAlone)
{
    Threading::QueueOnMainThread(Note("queued"));
    Handle<SceneObject> duplicate(SceneObject::Create("Second"));
    duplicate->AddComponent<Threading>();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Threading::Instance(), dispatcher);
    // A single entry means that the duplicate neither cleared the queue nor ran the action a
    // second time.
    EXPECT_THAT(ran, ElementsAre("queued"));
}

TEST_F(ThreadingTest, OutsidePlayModeBothListsAreEmptied)
{
    Threading::QueueOnMainThread(Note("now"));
    Threading::QueueOnMainThread(Note("delayed"), 0.0f, "d");
    {
        // Limits the guard to one step. The frames after it are back in play mode and would run
        // both actions if the lists had kept them.
        ScopedPlayMode editing(false);
        Step();
    }
    Frames(2);
    EXPECT_TRUE(ran.empty());
}

TEST_F(ThreadingTest, WorkersHandTheirResultsBackToTheMainThread)
{
    const auto mainThread = std::this_thread::get_id();
    std::promise<void> queued;
    int result = 0;
    bool onMainThread = false;
    Threading::RunAsync([&] {
        int sum = 0;
        for (int i = 1; i <= 100; ++i)
            sum += i;
        // Copies sum, because the worker's local is gone by the time the action runs; result and
        // onMainThread belong to the test body and are taken by reference.
        Threading::QueueOnMainThread([&, sum] {
            result = sum;
            onMainThread = std::this_thread::get_id() == mainThread;
        });
        // Set after the queuing, so that once the wait below ends the next step is sure to find
        // the action.
        queued.set_value();
    });
    ASSERT_EQ(queued.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The worker has its sum by now, but the action waits for a frame. Since it runs on the main
    // thread, result needs no lock.
    EXPECT_EQ(result, 0);
    Step();
    EXPECT_EQ(result, 5050);
    EXPECT_TRUE(onMainThread);
}

TEST_F(ThreadingTest, AWorkersExceptionIsLoggedAndNeverEndsTheProcess)
{
    Threading::RunAsync([] { throw std::runtime_error("worker failed"); });
    // Without this wait the log could be read before the worker has thrown.
    runtime_.reset(); // joins the workers
    EXPECT_TRUE(log_.Contains(LogType::Exception, "worker failed"));
}

// Leaves out the SetUp() of the other fixture, which would create the dispatcher before the test
// can.
class ThreadingFirstUseTest : public TestSupport::EngineTest {};

TEST_F(ThreadingFirstUseTest, RunAsyncCreatesTheDispatcherWhenNoneWasEverCreated)
{
    if (Threading::IsInitialized())
        GTEST_SKIP() << "an earlier test of this process created a dispatcher";
    std::promise<void> done;
    Threading::RunAsync([&] { done.set_value(); });
    EXPECT_TRUE(Threading::IsInitialized());
    EXPECT_NE(runtime().FindSceneObject("_Threading"), nullptr);
    // The worker uses this local promise by reference, so the test may not return before it is
    // set.
    done.get_future().wait();
}

} // namespace
