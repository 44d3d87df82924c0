// Many threads against the main-thread queue and the delayed kill. Meant to run under
// ThreadSanitizer too (build with -DMEWSLY_TSAN=ON, filter *Stress*); bounded in count
// and in time, so it stays short either way.

#include "foundation/jobs/coroutine.h"
#include "foundation/threading/threading.h"

#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;
using Qor::Coroutine;
using Qor::Threading;

namespace {

constexpr int Workers = 8;
constexpr int ActionsPerWorker = 2000;
constexpr int DelayedPerWorker = 200;

class ThreadingStressTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Threading::Instance(); }

    // Steps frames, without sleeping, until done() holds or the deadline passes.
    template <class Done>
    bool StepUntil(Done done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Step();
            std::this_thread::yield();
        }
        return true;
    }
};

Routine Forever()
{
    for (;;)
        co_yield nullptr;
}

TEST_F(ThreadingStressTest, WorkersQueueWhileTheMainThreadRunsTheQueuesAndTimersKillJobs)
{
    // Touched only on the main thread: the queue hands the data over.
    std::vector<std::vector<int>> seen(Workers);
    int delayedRuns = 0;
    std::atomic<int> workersDone{0};

    for (int w = 0; w < Workers; ++w) {
        Threading::RunAsync([&, w] {
            for (int i = 0; i < ActionsPerWorker; ++i) {
                Threading::QueueOnMainThread([&seen, w, i] { seen[static_cast<std::size_t>(w)].push_back(i); });
                if (i % (ActionsPerWorker / DelayedPerWorker) == 0)
                    Threading::QueueOnMainThread([&delayedRuns] { ++delayedRuns; }, 0.001f * static_cast<float>(i % 50));
                if (i % 100 == 0) // shared names: re-queued by several threads at once
                    Threading::QueueOnMainThread([] {}, 0.01f, "shared " + std::to_string(i % 300));
            }
            workersDone.fetch_add(1);
        });
    }

    // Meanwhile the timer thread kills jobs whose flags the main thread reads every frame.
    constexpr int Jobs = 200;
    int completed = 0;
    int killed = 0;
    std::vector<std::shared_ptr<Coroutine>> jobs;
    for (int j = 0; j < Jobs; ++j) {
        jobs.push_back(Coroutine::Create(Forever(), true, [&](bool wasKilled) {
            ++completed;
            killed += wasKilled ? 1 : 0;
        }));
        jobs.back()->KillCoroutine(0.0f);
    }

    ASSERT_TRUE(StepUntil([&] {
        if (workersDone.load() < Workers || delayedRuns < Workers * DelayedPerWorker || completed < Jobs)
            return false;
        for (const auto& s : seen)
            if (s.size() < ActionsPerWorker)
                return false;
        return true;
    }));
    EXPECT_EQ(killed, Jobs);
    EXPECT_EQ(delayedRuns, Workers * DelayedPerWorker);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(ActionsPerWorker));
        for (int i = 0; i < ActionsPerWorker; ++i)
            ASSERT_EQ(s[static_cast<std::size_t>(i)], i) << "one worker's actions run in the order it queued them";
    }
}

TEST_F(ThreadingStressTest, TheDispatcherMayGoWhileWorkersStillQueue)
{
    std::atomic<int> started{0};
    for (int w = 0; w < 4; ++w) {
        Threading::RunAsync([&started] {
            started.fetch_add(1);
            for (int i = 0; i < 5000; ++i)
                Threading::QueueOnMainThread([] {}, i % 2 ? 0.0f : 0.01f);
        });
    }
    ASSERT_TRUE(StepUntil([&] { return started.load() == 4; }));
    Frames(3);
    Object::DestroyImmediate(Threading::Instance()->sceneObject());
    Threading::Instance();
    Frames(3);
    runtime_.reset(); // joins the workers
}

} // namespace
