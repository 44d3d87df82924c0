/*
 * Keeps actions ordered by due time and runs each once when its time comes, on a thread of its own
 * or, with the manual clock, inside Advance. Schedule adds an entry and wakes the thread, whose
 * loop sleeps until the earliest due time. Both ways end in FireDue, which takes due entries out
 * under the mutex and runs them without it. That one mutex guards the entries, the clock mode and
 * the stop flag.
 */
#include "engine/threading/one_shot_timer.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <exception>
#include <utility>
#include <vector>

namespace Engine {

OneShotTimer::~OneShotTimer()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the thread cannot miss it between testing the flag and starting
        // to wait. The join comes after the unlock because the thread needs the mutex to leave its
        // wait.
        stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

OneShotTimer& OneShotTimer::Current() { return Runtime::Current().Service<OneShotTimer>(); }

void OneShotTimer::Schedule(std::chrono::milliseconds due, Action action)
{
    {
        std::lock_guard lock(mutex_);
        entries_.emplace(Now() + due, std::move(action));
        if (!thread_.joinable())
            thread_ = std::thread(&OneShotTimer::Run, this);
    }
    // The new entry may be due before the one the thread is sleeping for, so it must work out its
    // wait again.
    changed_.notify_all();
}

std::size_t OneShotTimer::pending() const
{
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void OneShotTimer::UseManualClock()
{
    std::lock_guard lock(mutex_);
    // A second call must not set the manual time back to the real clock.
    if (!manual_)
        manualNow_ = Clock::now();
    manual_ = true;
}

void OneShotTimer::Advance(std::chrono::milliseconds span)
{
    std::unique_lock lock(mutex_);
    if (!manual_) {
        Log::Error("OneShotTimer: Advance needs the manual clock (UseManualClock)");
        return;
    }
    manualNow_ += span;
    FireDue(lock);
}

OneShotTimer::Clock::time_point OneShotTimer::Now() const { return manual_ ? manualNow_ : Clock::now(); }

void OneShotTimer::Run()
{
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // The waits need no condition of their own: after any wake-up, even a spurious one, the
        // loop tests everything again.
        if (manual_ || entries_.empty())
            changed_.wait(lock);
        else if (entries_.begin()->first > Clock::now())
            changed_.wait_until(lock, entries_.begin()->first);
        else
            FireDue(lock);
    }
}

// Expects the lock held and returns with it held, but gives it up in between, so callers must not
// rely on earlier reads of the entries.
void OneShotTimer::FireDue(std::unique_lock<std::mutex>& lock)
{
    std::vector<Action> due;
    const auto now = Now();
    while (!entries_.empty() && entries_.begin()->first <= now) {
        due.push_back(std::move(entries_.begin()->second));
        entries_.erase(entries_.begin());
    }
    // Run unlocked: an action may arm the timer again.
    lock.unlock();
    for (auto& action : due)
        if (action)
            RunLogged(action, nullptr, "OneShotTimer: unknown exception in a timer action");
    // Destroys the actions while still unlocked: a captured object's destructor that called the
    // timer would otherwise block on the mutex.
    due.clear();
    lock.lock();
}

} // namespace Engine
