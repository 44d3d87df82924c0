#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Engine {

// Calls an action once after a delay, on the timer's own thread. One per runtime (see
// Current), stopped with it: actions that have not fired by then are dropped, so an
// action must hold what it touches weakly or shared. An action's exception is logged.
//
// Tests switch it to a manual clock, which only Advance moves; due actions then fire
// on the thread that calls Advance, and no real time needs to pass.
class OneShotTimer {
public:
    using Action = std::function<void()>;

    OneShotTimer() = default;
    ~OneShotTimer();
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;

    // The current runtime's timer. Main thread only.
    static OneShotTimer& Current();

    // Any thread. A due time of zero or less fires as soon as the timer gets to it.
    void Schedule(std::chrono::milliseconds due, Action action);
    // Actions armed and not yet fired.
    std::size_t pending() const;

    // From now on only Advance moves this timer's clock. Armed actions keep their due times.
    void UseManualClock();
    // Moves the manual clock forward and fires, on the calling thread, whatever came due.
    void Advance(std::chrono::milliseconds span);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point Now() const; // with mutex_ held
    void Run();
    void FireDue(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<Clock::time_point, Action> entries_; // by due time, in arming order among equals
    bool manual_ = false;
    Clock::time_point manualNow_;
    bool stop_ = false;
    std::thread thread_; // started by the first Schedule
};

} // namespace Engine
