#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "foundation/jobs/ipausable.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Qor {

// A job over one step-wise body, driven on CoroutineManager. It adds what the engine's
// scheduler lacks: a running flag, pause and continue, kill (at once or after a delay),
// a completion callback that tells whether the job was killed, and child jobs that run
// after the body.
//
// Jobs are shared: the driver keeps its job alive while it runs, so a caller may drop
// its reference to a started job. All of it is main-thread code except the delayed
// kill, whose timer writes the flags from the timer thread.
//
//   auto job = Coroutine::Create(Blink(), true, [](bool wasKilled) { ... });
//   job->Pause(); job->Continue(); job->KillCoroutine(0.5f);
class Coroutine final : public IPausable, public std::enable_shared_from_this<Coroutine> {
public:
    // Stores the body and the callback and, when shouldStart is set, starts the job: the
    // body's first step (and the whole job, if the body never yields) runs inside the call.
    static std::shared_ptr<Coroutine> Create(Engine::Routine coroutine, bool shouldStart = true,
                                             std::function<void(bool)> onJobComplete = nullptr);
    ~Coroutine() override;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;

    // Raised once when a run ends; the argument is wasKilled.
    Engine::Callback<void(bool)> OnJobComplete;

    // True from Start until the job has stopped.
    bool IsRunning() const;
    bool IsPaused() const override;
    // The body is held while paused; a wait it already yielded runs on.
    bool Pause() override;
    bool Continue() override;

    // Starts the driver on CoroutineManager. A job whose driver still runs is not started
    // again (logged as an error).
    void Start();

    // Stops the job at its next step: a pending wait ends first, then the rest of the body
    // is skipped and OnJobComplete(true) is raised.
    void KillCoroutine();
    // The same, from the one-shot timer thread once delayInSeconds (as whole milliseconds,
    // truncated) have passed.
    void KillCoroutine(float delayInSeconds);

    // Children run after the body, last added first, each to its own end.
    std::shared_ptr<Coroutine> CreateAndAddChildCoroutine(Engine::Routine coroutine);
    void AddChildCoroutine(std::shared_ptr<Coroutine> childJob);
    // Removes every occurrence of the child, keeping the others in order.
    void RemoveChildCoroutine(const std::shared_ptr<Coroutine>& childJob);

    // One-shot delayed actions: each starts a job without completion callback and returns
    // it. A null action is skipped.
    static std::shared_ptr<Coroutine> WaitForSeconds(float time, std::function<void()> onComplete);
    static std::shared_ptr<Coroutine> WaitForSecondsRealtime(float time, std::function<void()> onComplete);
    static std::shared_ptr<Coroutine> WaitForEndOfFrame(std::function<void()> onComplete);
    // One frame, `frames` times; none at all (the action runs inside the call) when frames <= 0.
    static std::shared_ptr<Coroutine> WaitFrames(int frames, std::function<void()> onComplete);
    static std::shared_ptr<Coroutine> WaitUntil(std::function<bool()> predicate, std::function<void()> onComplete);
    static std::shared_ptr<Coroutine> WaitWhile(std::function<bool()> predicate, std::function<void()> onComplete);
    // First until the predicate holds, then as long as it keeps holding.
    static std::shared_ptr<Coroutine> WaitUntilWhile(std::function<bool()> predicate,
                                                     std::function<void()> onComplete);

private:
    // The flags the timer thread writes. Shared with a pending delayed kill, which holds
    // them weakly, so a timer that fires after the job is gone touches nothing.
    struct Flags {
        std::mutex lock; // taken by the writers of a kill
        std::atomic<bool> isRunning{false};
        std::atomic<bool> isPaused{false};
        std::atomic<bool> wasKilled{false};
        void Kill();
    };

    Coroutine(Engine::Routine body, std::function<void(bool)> onJobComplete);

    Engine::RoutineHandle Launch();
    static Engine::Routine Drive(std::shared_ptr<Coroutine> self);
    static Engine::Routine RunChildren(std::shared_ptr<Coroutine> self);

    std::shared_ptr<Flags> flags = std::make_shared<Flags>();
    Engine::Routine coroutine;
    std::vector<std::shared_ptr<Coroutine>> childCoroutineStack; // the top is the back
    Engine::RoutineHandle driver;
};

} // namespace Qor
