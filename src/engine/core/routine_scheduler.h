#pragma once

#include "engine/core/frame_clock.h"
#include "engine/core/frame_phase.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Engine {

class Component;

namespace detail {

// One entry of a wait list. Valid while the routine's ticket still matches: a routine bumps
// its ticket whenever it leaves a wait, so stale entries are skipped, never searched for.
struct RoutineEntry {
    RunningRoutine* routine;
    std::uint32_t ticket;
};

struct RunningRoutine {
    enum class Wait : std::uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedStep, Until, While, Other, Ready };

    // Read on every resume, so kept together at the front.
    std::uint32_t ticket = 0;
    Wait wait = Wait::None;
    bool stepping = false;
    bool finished = false;
    int yieldFrame = 0;
    Component* host = nullptr;
    Routine body;               // the routine's own body
    std::vector<Routine> nested; // bodies it yielded, innermost last
    double resumeAt = 0;

    RunningRoutine* prevInHost = nullptr;
    RunningRoutine* nextInHost = nullptr;
    std::shared_ptr<RoutineHandle::State> state;
    std::function<bool()> predicate;
    std::vector<RoutineEntry> waiters; // routines waiting for this one to end, in yield order
    std::uint32_t liveWaiters = 0;
    RunningRoutine* awaited = nullptr; // while waiting on another routine

    Routine& top() { return nested.empty() ? body : nested.back(); }
    bool empty() const { return !body.IsValid(); }
};

} // namespace detail

// Runs routines: each waits in exactly one list (the frame list polled in the routine phase,
// the end-of-frame list, the fixed-step list, or the waiters of the routine it awaits), so a
// pass touches only the routines that wait for it. Routines are kept per host. Ending a
// routine runs nobody's code: its waiters resume in the next routine phase, and its body is
// released at the end of the frame.
class RoutineScheduler {
public:
    RoutineScheduler(const TimeState& time, const FrameState& frame) : time_(time), frame_(frame) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step inside the call.
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* host);

    // The routine phase: next frame, seconds and until/while waits in yield order, then the
    // routines whose awaited routine has ended.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    void ResumeFixedStepWaits();
    // Releases the bodies of ended routines; at the end of the frame.
    void Collect();
    // Ends every routine without resuming any (teardown).
    void Clear();

private:
    using Entry = detail::RoutineEntry;
    using Running = detail::RunningRoutine;

    Running* Allocate();
    void Advance(Running& r);
    void Park(Running& r, YieldInstruction& current);
    // Ends the routine. A stopped routine's body is released at the end of the frame, so a
    // stop runs nobody's code; one that ran to its end is released at once.
    void Finish(Running& r, bool releaseNow = false);
    void Release(Running& r);
    void Unlink(Running& r);
    bool HostGone(const Running& r) const;
    bool FrameWaitDue(Running& r);
    void DrainReady();

    const TimeState& time_;
    const FrameState& frame_;
    std::deque<Running> slots_;
    std::vector<Running*> free_;
    std::vector<Running*> dead_;
    std::vector<Entry> frameWaits_, frameSpare_;
    std::vector<Entry> endOfFrameWaits_, endOfFrameSpare_;
    std::vector<Entry> fixedWaits_, fixedSpare_;
    std::vector<Entry> ready_;
    std::size_t liveFixed_ = 0;
    std::uint64_t nextId_ = 0;
};

} // namespace Engine
