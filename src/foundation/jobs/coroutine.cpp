/*
 * Runs a job as a routine inside a routine: the scheduler steps the driver made by Drive, and each
 * driver step reads the shared flags, then moves the body on once and passes along what it
 * yielded. Pausing, continuing and killing only write flags, so they take effect when the driver
 * is next stepped. After the body, RunChildren launches the children one by one, and then the
 * driver raises OnJobComplete. The static wait helpers wrap small routines in jobs that start at
 * once.
 */
#include "foundation/jobs/coroutine.h"

#include "engine/core/log.h"
#include "engine/threading/one_shot_timer.h"
#include "foundation/jobs/coroutine_manager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace Qor {

namespace {

// Whole milliseconds, truncated; a delay that is no number or negative kills at once.
std::chrono::milliseconds KillDelay(float seconds)
{
    // Negated on purpose: every comparison with NaN is false, so NaN lands here together with the
    // negatives.
    if (!(seconds >= 0.0f)) {
        Engine::Log::Warning("Coroutine: kill delay " + std::to_string(seconds) +
                             " is not a valid number of seconds; killing without delay");
        return std::chrono::milliseconds(0);
    }
    // The cap keeps infinite or huge delays within what the integer cast can hold. 0.5 gives 500,
    // and 0.0019 gives 1.
    const double ms = std::min(static_cast<double>(seconds) * 1000.0,
                               static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return std::chrono::milliseconds(static_cast<std::int64_t>(ms));
}

Engine::Routine AfterWait(Engine::YieldInstruction wait, std::function<void()> onComplete)
{
    co_yield std::move(wait);
    if (onComplete)
        onComplete();
}

// With frames = 2 the routine suspends twice and calls the action in its third step.
Engine::Routine AfterFrames(int frames, std::function<void()> onComplete)
{
    for (int i = 0; i < frames; ++i)
        co_yield nullptr;
    if (onComplete)
        onComplete();
}

Engine::Routine UntilThenWhile(std::function<bool()> predicate, std::function<void()> onComplete)
{
    co_yield Engine::WaitUntil{predicate};
    co_yield Engine::WaitWhile{predicate};
    if (onComplete)
        onComplete();
}

} // namespace

void Coroutine::Flags::Kill()
{
    // Readers use the atomics without this lock. wasKilled must be set before isRunning is
    // cleared, because Drive reads wasKilled as soon as it sees isRunning false.
    std::lock_guard guard(lock);
    wasKilled = true;
    isRunning = false;
    isPaused = false;
}

Coroutine::Coroutine(Engine::Routine body, std::function<void(bool)> onJobComplete) : coroutine(std::move(body))
{
    if (onJobComplete)
        OnJobComplete.Add(std::move(onJobComplete));
}

Coroutine::~Coroutine() = default;

std::shared_ptr<Coroutine> Coroutine::Create(Engine::Routine coroutine, bool shouldStart,
                                             std::function<void(bool)> onJobComplete)
{
    // The constructor is private, so make_shared cannot reach it. The shared_ptr must exist before
    // Start, since Launch calls shared_from_this.
    std::shared_ptr<Coroutine> job(new Coroutine(std::move(coroutine), std::move(onJobComplete)));
    if (shouldStart)
        job->Start();
    return job;
}

bool Coroutine::IsRunning() const { return flags->isRunning; }
bool Coroutine::IsPaused() const { return flags->isPaused; }
// exchange returns the old value, so of two racing calls only one reports the change.
bool Coroutine::Pause() { return !flags->isPaused.exchange(true); }
bool Coroutine::Continue() { return flags->isPaused.exchange(false); }

void Coroutine::Start() { Launch(); }

Engine::RoutineHandle Coroutine::Launch()
{
    // Tests the driver, not isRunning: after a kill the flag is already false while the old driver
    // may still be waiting, and a second driver would step the same body.
    if (driver.IsRunning()) {
        Engine::Log::Error("Coroutine: Start was called on a job whose driver still runs; ignored");
        return driver;
    }
    // Must precede StartCoroutine, whose first step runs inside the call and would take a false
    // flag for the end of the job.
    flags->isRunning = true;
    Engine::RoutineHandle started = CoroutineManager::Instance()->StartCoroutine(Drive(shared_from_this()));
    // Unless a completion callback inside the first step has started the job anew.
    if (!driver.IsRunning())
        driver = started;
    // The handle of this run, even if a callback has meanwhile put a newer one into driver.
    return started;
}

void Coroutine::KillCoroutine() { flags->Kill(); }

void Coroutine::KillCoroutine(float delayInSeconds)
{
    Engine::OneShotTimer::Current().Schedule(KillDelay(delayInSeconds), [weak = std::weak_ptr<Flags>(flags)] {
        if (const auto target = weak.lock())
            target->Kill();
    });
}

std::shared_ptr<Coroutine> Coroutine::CreateAndAddChildCoroutine(Engine::Routine body)
{
    // Left unstarted, so that RunChildren launches it after the parent's body.
    auto child = Create(std::move(body), false);
    AddChildCoroutine(child);
    return child;
}

void Coroutine::AddChildCoroutine(std::shared_ptr<Coroutine> childJob)
{
    childCoroutineStack.push_back(std::move(childJob));
}

void Coroutine::RemoveChildCoroutine(const std::shared_ptr<Coroutine>& childJob)
{
    // A child that RunChildren has already taken off the stack is not affected.
    std::erase(childCoroutineStack, childJob);
}

// Static, with self taken by value, so that the coroutine frame owns a reference; a member
// coroutine would hold only a bare this.
Engine::Routine Coroutine::Drive(std::shared_ptr<Coroutine> self)
{
    for (;;) {
        // Tested before the pause, so a kill also ends a paused job. A normal end comes through
        // here too, with wasKilled telling the two apart.
        if (!self->flags->isRunning) {
            // The driver counts as ended from here, so a callback may start the job anew.
            self->driver = {};
            self->OnJobComplete.Invoke(self->flags->wasKilled);
            co_return;
        }
        if (self->flags->isPaused) {
            co_yield nullptr;
            continue;
        }
        // A body's exception leaves the driver here: the scheduler logs it, and the job
        // stays marked as running without completing.
        if (self->coroutine.MoveNext()) {
            co_yield std::move(self->coroutine.Current());
            continue;
        }
        // To the driver all the children are one wait: the flags are read again only after the
        // last child has ended.
        if (!self->childCoroutineStack.empty())
            co_yield CoroutineManager::Instance()->StartCoroutine(RunChildren(self));
        self->flags->isRunning = false;
    }
}

Engine::Routine Coroutine::RunChildren(std::shared_ptr<Coroutine> self)
{
    while (!self->childCoroutineStack.empty()) {
        // Taken off before the launch, so the child's code may add or remove children while it
        // runs; the loop looks at the stack afresh each time.
        std::shared_ptr<Coroutine> child = std::move(self->childCoroutineStack.back());
        self->childCoroutineStack.pop_back();
        // For a child that is already running, Launch returns its current driver, and this waits
        // for that.
        co_yield child->Launch();
    }
}

std::shared_ptr<Coroutine> Coroutine::WaitForSeconds(float time, std::function<void()> onComplete)
{
    return Create(AfterWait(Engine::WaitForSeconds{time}, std::move(onComplete)));
}

std::shared_ptr<Coroutine> Coroutine::WaitForSecondsRealtime(float time, std::function<void()> onComplete)
{
    return Create(AfterWait(Engine::WaitForSecondsRealtime{time}, std::move(onComplete)));
}

std::shared_ptr<Coroutine> Coroutine::WaitForEndOfFrame(std::function<void()> onComplete)
{
    return Create(AfterWait(Engine::WaitForEndOfFrame{}, std::move(onComplete)));
}

std::shared_ptr<Coroutine> Coroutine::WaitFrames(int frames, std::function<void()> onComplete)
{
    return Create(AfterFrames(frames, std::move(onComplete)));
}

std::shared_ptr<Coroutine> Coroutine::WaitUntil(std::function<bool()> predicate, std::function<void()> onComplete)
{
    return Create(AfterWait(Engine::WaitUntil{predicate}, std::move(onComplete)));
}

std::shared_ptr<Coroutine> Coroutine::WaitWhile(std::function<bool()> predicate, std::function<void()> onComplete)
{
    return Create(AfterWait(Engine::WaitWhile{predicate}, std::move(onComplete)));
}

std::shared_ptr<Coroutine> Coroutine::WaitUntilWhile(std::function<bool()> predicate,
                                                     std::function<void()> onComplete)
{
    return Create(UntilThenWhile(std::move(predicate), std::move(onComplete)));
}

} // namespace Qor
