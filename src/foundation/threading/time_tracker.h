#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/time/date_time.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Qor {

class Coroutine;

// An interval timer on a routine job: raises OnTimerInterval every `interval` seconds of
// game time and, while OnDayChanged has subscribers, checks the device's wall clock for
// a change of day at each interval. Main thread only. Dispose it to stop it; destroying
// it undisposed only kills its job. Do not destroy it from inside its own callbacks.
class TimeTracker {
public:
    explicit TimeTracker(Engine::DateTime startTime, std::int32_t interval = 1);
    ~TimeTracker();
    TimeTracker(const TimeTracker&) = delete;
    TimeTracker& operator=(const TimeTracker&) = delete;

    // Raised with the number of days that passed since the last day change.
    Engine::Callback<void(std::int32_t)> OnDayChanged;
    Engine::Callback<void()> OnTimerInterval;
    // Raised once, by Dispose.
    Engine::Callback<void()> OnTimerFinished;

    // Kills the job, raises OnTimerFinished and drops every subscriber.
    void Dispose();

    // The wall-clock time from `last` to `now`; none when the clock stands at or before
    // `last`, as after it was set back. Whoever keeps `last` then leaves it where it was,
    // so that time counted once is not counted again when the clock comes forward.
    static std::optional<Engine::TimeSpan> ElapsedSince(const Engine::DateTime& last, const Engine::DateTime& now);

private:
    Engine::Routine Run();
    void CheckDayChange();

    std::shared_ptr<Coroutine> updateCoroutine;
    Engine::DateTime startTime;
    Engine::DateTime lastTimerEvent; // when a day change was last raised
    std::int32_t timerInterval;
    std::optional<Engine::WaitForSeconds> cachedYieldInstruction;
};

} // namespace Qor
