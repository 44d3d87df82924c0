/*
 * Exercises delayed actions and background workers, including what their destructors guarantee.
 * The timer runs either on a manual clock, where advancing it fires actions on the caller's
 * thread, or on its own thread in real time. Inner blocks end the services before the final
 * checks, and whatever their actions capture by reference is declared outside those blocks so that
 * it outlives them.
 */
#include "engine/threading/one_shot_timer.h"
#include "engine/threading/worker_threads.h"

#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;
using namespace std::chrono_literals;
using ::testing::ElementsAre;

namespace {

TEST(OneShotTimerTest, AManualClockFiresDueActionsInDueOrderOnTheCallingThread)
{
    OneShotTimer timer;
    timer.UseManualClock();
    std::vector<std::string> fired;
    const auto caller = std::this_thread::get_id();
    timer.Schedule(30ms, [&] { fired.push_back(std::this_thread::get_id() == caller ? "c" : "other thread"); });
    timer.Schedule(10ms, [&] { fired.push_back("a"); });
    // Due at the same moment as "a", so the order of scheduling has to break the tie.
    timer.Schedule(10ms, [&] { fired.push_back("b"); });
    timer.Advance(9ms);
    EXPECT_TRUE(fired.empty());
    // The steps add up: 9ms + 1ms reaches the two 10ms actions, and 20ms more reaches the one due
    // at 30ms.
    timer.Advance(1ms);
    EXPECT_THAT(fired, ElementsAre("a", "b"));
    EXPECT_EQ(timer.pending(), 1u);
    timer.Advance(20ms);
    EXPECT_THAT(fired, ElementsAre("a", "b", "c"));
}

TEST(OneShotTimerTest, TheThreadLogsAThrowingActionAndGoesOn)
{
    LogCapture log;
    std::promise<std::thread::id> fired;
    {
        OneShotTimer timer;
        timer.Schedule(0ms, [] { throw std::runtime_error("timer action failed"); });
        // Due after the throwing action, so the promise is fulfilled only if the timer thread
        // survived the exception.
        timer.Schedule(1ms, [&] { fired.set_value(std::this_thread::get_id()); });
        auto future = fired.get_future();
        // The wait is bounded so that a dead timer thread fails the test instead of hanging it.
        ASSERT_EQ(future.wait_for(10s), std::future_status::ready);
        EXPECT_NE(future.get(), std::this_thread::get_id());
    }
    EXPECT_TRUE(log.Contains(LogType::Exception, "timer action failed"));
}

TEST(OneShotTimerTest, StoppingDropsWhatHasNotFired)
{
    // Shared ownership keeps the flag valid for the action's copy, however long that copy lives.
    auto fired = std::make_shared<std::atomic<bool>>(false);
    {
        OneShotTimer timer;
        timer.Schedule(1h, [fired] { *fired = true; });
    }
    EXPECT_FALSE(*fired);
}

TEST(WorkerThreadsTest, AWorkersExceptionIsLoggedAndTheOthersFinishBeforeTheServiceGoes)
{
    LogCapture log;
    std::atomic<int> finished{0};
    {
        WorkerThreads workers;
        workers.Run([] { throw std::runtime_error("worker failed"); });
        for (int i = 0; i < 8; ++i)
            workers.Run([&] { finished.fetch_add(1); });
    }
    // Safe to expect all eight here because the destructor waits for the workers; without that
    // wait the count could still be rising.
    EXPECT_EQ(finished.load(), 8);
    EXPECT_TRUE(log.Contains(LogType::Exception, "worker failed"));
}

} // namespace
