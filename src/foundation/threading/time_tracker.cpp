/*
 * Runs a routine that waits for the interval, raises OnTimerInterval and then, if OnDayChanged has
 * subscribers, compares the wall clock with lastTimerEvent. That reference begins at the given
 * start time and moves only when a day change is raised, so shorter spans add up across intervals.
 */
#include "foundation/threading/time_tracker.h"

#include "engine/time/wall_clock.h"
#include "foundation/jobs/coroutine.h"

namespace Qor {

TimeTracker::TimeTracker(Engine::DateTime start, std::int32_t interval)
    : startTime(start), lastTimerEvent(start), timerInterval(interval)
{
    updateCoroutine = Coroutine::Create(Run());
}

TimeTracker::~TimeTracker()
{
    if (updateCoroutine)
        updateCoroutine->KillCoroutine();
}

void TimeTracker::Dispose()
{
    if (updateCoroutine) {
        updateCoroutine->KillCoroutine();
        updateCoroutine.reset();
    }
    cachedYieldInstruction.reset();
    // Raised before the lists are cleared, or nobody would be left to hear it.
    OnTimerFinished.Invoke();
    OnDayChanged.Clear();
    OnTimerInterval.Clear();
    OnTimerFinished.Clear();
}

Engine::Routine TimeTracker::Run()
{
    cachedYieldInstruction = Engine::WaitForSeconds{static_cast<float>(timerInterval)};
    // Ends when a callback disposed the tracker.
    while (cachedYieldInstruction) {
        co_yield *cachedYieldInstruction;
        OnTimerInterval.Invoke();
        if (!OnDayChanged.Empty())
            CheckDayChange();
    }
}

std::optional<Engine::TimeSpan> TimeTracker::ElapsedSince(const Engine::DateTime& last, const Engine::DateTime& now)
{
    if (now <= last)
        return std::nullopt;
    return now - last;
}

void TimeTracker::CheckDayChange()
{
    const Engine::DateTime now = Engine::WallClock::Now();
    const std::optional<Engine::TimeSpan> elapsed = ElapsedSince(lastTimerEvent, now);
    if (!elapsed)
        return;
    const double days = elapsed->TotalDays();
    // From 23:00 to 01:00 the next day is about 0.08 days, but the day differs, so 1 is reported.
    // A span of 50 hours, about 2.08 days, reports 2.
    if (days >= 1.0 || now.Day() != lastTimerEvent.Day()) {
        OnDayChanged.Invoke(days < 1.0 ? 1 : static_cast<std::int32_t>(days));
        lastTimerEvent = now;
    }
}

} // namespace Qor
