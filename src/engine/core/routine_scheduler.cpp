/*
 * Steps coroutine bodies and, between steps, parks each on the list that matches the wait it
 * yielded. Start runs the first step through Advance, which loops until the body parks or ends;
 * the Resume passes later call Advance again for entries that are due. Entries carry a ticket, so
 * Finish cancels a wait by bumping the routine's ticket instead of searching the lists. Release
 * destroys the bodies and returns the record for reuse, either straight from Finish or later from
 * Collect.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Engine {

using Wait = detail::RunningRoutine::Wait;

// Bodies are destroyed while the lists their destructors may reach still exist. A host with live
// routines must outlive this call, because Unlink writes to host->routines_.
RoutineScheduler::~RoutineScheduler() { Clear(); }

// Growing a deque at its end leaves the elements in place, so Running pointers held by lists,
// hosts and handles stay valid. A reused record keeps its ticket count, so entries from its
// earlier use still fail to match.
RoutineScheduler::Running* RoutineScheduler::Allocate()
{
    if (!free_.empty()) {
        Running* r = free_.back();
        free_.pop_back();
        return r;
    }
    return &slots_.emplace_back();
}

// host must not be null. An invalid routine gives an empty handle and is not linked to the host.
RoutineHandle RoutineScheduler::Start(Component* host, Routine routine)
{
    if (!routine.IsValid())
        return {};
    Running& r = *Allocate();
    r.host = host;
    r.prevInHost = nullptr;
    r.nextInHost = host->routines_;
    if (host->routines_)
        host->routines_->prevInHost = &r;
    host->routines_ = &r;
    r.body = std::move(routine);
    r.state = std::make_shared<RoutineHandle::State>();
    r.state->id = ++nextId_;
    r.state->running = &r;
    r.finished = false;
    r.wait = Wait::None;
    // Taken before the first step: a body that ends inside Advance is released there, which resets
    // r.state, and the caller still needs a handle that reads as finished.
    RoutineHandle handle(r.state);
    Advance(r);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    if (const auto& state = handle.state(); state && state->running)
        Finish(*state->running);
}

void RoutineScheduler::StopAll(Component* host)
{
    while (Running* r = host->routines_)
        Finish(*r);
}

void RoutineScheduler::Unlink(Running& r)
{
    if (!r.host)
        return;
    if (r.prevInHost)
        r.prevInHost->nextInHost = r.nextInHost;
    else
        r.host->routines_ = r.nextInHost;
    if (r.nextInHost)
        r.nextInHost->prevInHost = r.prevInHost;
    r.prevInHost = r.nextInHost = nullptr;
    r.host = nullptr;
}

void RoutineScheduler::Finish(Running& r, bool releaseNow)
{
    if (r.finished)
        return;
    r.finished = true;
    r.state->finished = true;
    r.state->running = nullptr;
    if (r.wait == Wait::FixedStep)
        --liveFixed_;
    if (r.wait == Wait::Other && r.awaited)
        --r.awaited->liveWaiters;
    r.awaited = nullptr;
    r.wait = Wait::None;
    ++r.ticket;
    Unlink(r);
    // Waiters move to the ready list; they resume in the routine phase, not inside this call.
    for (const Entry& e : r.waiters)
        if (e.routine->ticket == e.ticket && e.routine->wait == Wait::Other) {
            // The waiter's ticket stays unchanged so that the copied entry still matches when
            // DrainReady reaches it.
            e.routine->wait = Wait::Ready;
            e.routine->awaited = nullptr;
            ready_.push_back(e);
        }
    r.waiters.clear();
    r.liveWaiters = 0;
    // A body that is stepping is still on the call stack and cannot be destroyed yet.
    if (releaseNow && !r.stepping)
        Release(r);
    else
        dead_.push_back(&r);
}

void RoutineScheduler::Release(Running& r)
{
    ++r.ticket;
    // Releasing a body runs its locals' destructors, which may end other routines.
    Routine body = std::move(r.body);
    std::vector<Routine> nested = std::move(r.nested);
    std::function<bool()> predicate = std::move(r.predicate);
    r.nested.clear();
    r.state.reset();
    r.waiters.clear();
    r.liveWaiters = 0;
    r.wait = Wait::None;
    // The record is reusable from here on. Its contents already sit in the locals, so a destructor
    // below that starts a routine may take this very record without disturbing them.
    free_.push_back(&r);
    while (!nested.empty())
        nested.pop_back(); // innermost first
    body = Routine();
    predicate = nullptr;
}

bool RoutineScheduler::HostGone(const Running& r) const
{
    const Component* host = r.host;
    const SceneObject* owner = host ? host->sceneObject() : nullptr;
    return !owner || !owner->activeInHierarchy() || !host->IsAlive();
}

// Steps the innermost body until it has to wait. With nested holding A then B, the end of B pops
// it and A goes on in the same call. When the outermost body ends, wait is still None, which the
// last lines take as the end.
void RoutineScheduler::Advance(Running& r)
{
    if (r.finished || r.stepping)
        return;
    r.stepping = true;
    r.wait = Wait::None;
    while (!r.finished && !r.empty()) {
        bool more = false;
        Routine& top = r.top();
        const bool ok = RunLogged([&] { more = top.MoveNext(); }, r.host);
        if (!ok) {
            r.stepping = false;
            Finish(r, true); // an exception ends the body; it goes at once
            return;
        }
        if (r.finished)
            break;
        if (!more) {
            if (r.nested.empty())
                break;
            r.nested.pop_back(); // resume the body that waited on the nested one
            continue;
        }
        YieldInstruction& current = top.Current();
        if (current.index() == 0) { // the common case, next frame
            r.yieldFrame = time_.frameCount;
            r.wait = Wait::NextFrame;
            frameWaits_.push_back({&r, r.ticket});
            break;
        }
        if (auto* nested = std::get_if<std::shared_ptr<Routine>>(&current)) {
            std::shared_ptr<Routine> body = std::move(*nested);
            current = WaitForNextFrame{};
            if (body && body->IsValid())
                r.nested.push_back(std::move(*body));
            continue;
        }
        if (auto* other = std::get_if<RoutineHandle>(&current)) {
            Running* awaited = other->state() ? other->state()->running : nullptr;
            // An ended routine, an empty handle or the routine's own handle gives nothing to wait
            // for, so the body goes on at once; waiting on itself would never end.
            if (!awaited || awaited == &r)
                continue;
            r.wait = Wait::Other;
            r.awaited = awaited;
            // Entries of stopped waiters stay behind until this sweep. With 3 live waiters it runs
            // once more than 14 entries are stored.
            if (awaited->waiters.size() > 2 * static_cast<std::size_t>(awaited->liveWaiters) + 8)
                std::erase_if(awaited->waiters, [](const Entry& e) { return e.routine->ticket != e.ticket; });
            awaited->waiters.push_back({&r, r.ticket});
            ++awaited->liveWaiters;
            break;
        }
        Park(r, current);
        break;
    }
    r.stepping = false;
    if (!r.finished && r.wait == Wait::None)
        Finish(r, true); // the body ran to its end; its frame goes at once
}

// The case numbers are positions in YieldInstruction, so the two must change together. Cases that
// break share the frame list polled by FrameWaitDue; those that return have filed the routine in a
// list of their own.
void RoutineScheduler::Park(Running& r, YieldInstruction& current)
{
    r.yieldFrame = time_.frameCount;
    switch (current.index()) {
    case 0: // WaitForNextFrame
        r.wait = Wait::NextFrame;
        break;
    case 1:
        r.wait = Wait::Seconds;
        // A 2-second wait yielded at time 10.5 is due once time reaches 12.5. Zero or negative
        // seconds still wait for a later frame, because of yieldFrame.
        r.resumeAt = time_.time + static_cast<double>(std::get<WaitForSeconds>(current).seconds);
        break;
    case 2:
        r.wait = Wait::Realtime;
        r.resumeAt = time_.realtimeSinceStartup + static_cast<double>(std::get<WaitForSecondsRealtime>(current).seconds);
        break;
    case 3: {
        r.wait = Wait::EndOfFrame;
        // Asked for inside a frame before its end: this frame; otherwise the next one.
        const bool thisFrame = frame_.inFrame && frame_.phase < FramePhase::EndOfFrame;
        // Here resumeAt holds a frame number, not a time: a yield in frame 7 before its end phase
        // gives 7, one made during that phase gives 8.
        r.resumeAt = time_.frameCount + (thisFrame ? 0 : 1);
        endOfFrameWaits_.push_back({&r, r.ticket});
        return;
    }
    case 4:
        r.wait = Wait::FixedStep;
        ++liveFixed_;
        fixedWaits_.push_back({&r, r.ticket});
        return;
    case 5:
    case 6: {
        const bool until = current.index() == 5;
        const std::uint64_t token =
            until ? std::get<WaitUntil>(current).token() : std::get<WaitWhile>(current).token();
        r.wait = until ? Wait::Until : Wait::While;
        r.predicate = detail::WaitPredicates::Take(token);
        if (!r.predicate)
            Log::Warning("A routine yielded a wait whose predicate was already used or has expired; it resumes next frame",
                         r.host);
        break;
    }
    default:
        r.wait = Wait::NextFrame;
        break;
    }
    frameWaits_.push_back({&r, r.ticket});
}

bool RoutineScheduler::FrameWaitDue(Running& r)
{
    if (time_.frameCount <= r.yieldFrame)
        return false;
    switch (r.wait) {
    case Wait::NextFrame: return true;
    case Wait::Seconds: return time_.time >= r.resumeAt;
    case Wait::Realtime: return time_.realtimeSinceStartup >= r.resumeAt;
    case Wait::Until:
    case Wait::While: {
        if (!r.predicate)
            return true;
        bool value = false;
        // The predicate may stop this very routine. Finish leaves r.predicate alone, so the
        // function is not destroyed while it runs.
        if (!RunLogged([&] { value = r.predicate(); }, r.host)) {
            Finish(r); // a throwing predicate ends its routine
            return false;
        }
        return r.wait == Wait::Until ? value : !value;
    }
    default: return false;
    }
}

void RoutineScheduler::ResumeFrameWaits()
{
    frameSpare_.clear();
    // The pass walks the old entries while Advance appends to the other list, so no iterator is
    // invalidated. A nested call would clear the list being walked.
    frameWaits_.swap(frameSpare_);
    // Routines that yield during the pass land in the fresh list, for the next frame.
    for (const Entry& e : frameSpare_) {
        Running& r = *e.routine;
        if (r.ticket != e.ticket)
            continue;
        // A routine whose host is inactive is ended here, not paused.
        if (HostGone(r)) {
            Finish(r);
            continue;
        }
        if (!FrameWaitDue(r)) {
            // The ticket differs when the predicate threw or stopped the routine; such an entry is
            // dropped.
            if (r.ticket == e.ticket)
                frameWaits_.push_back(e);
            continue;
        }
        ++r.ticket;
        if (r.predicate)
            r.predicate = nullptr;
        Advance(r);
    }
    frameSpare_.clear();
    DrainReady();
}

void RoutineScheduler::DrainReady()
{
    // Index loop: routines ending here add their own waiters to the same pass.
    for (std::size_t i = 0; i < ready_.size(); ++i) {
        // Copied, because Advance can grow ready_ and move its storage. If C awaits B and B ends
        // in this pass, C is appended and resumes in it too.
        const Entry e = ready_[i];
        Running& r = *e.routine;
        if (r.ticket != e.ticket || r.wait != Wait::Ready)
            continue;
        if (HostGone(r)) {
            Finish(r);
            continue;
        }
        ++r.ticket;
        Advance(r);
    }
    ready_.clear();
}

void RoutineScheduler::ResumeEndOfFrameWaits()
{
    endOfFrameSpare_.clear();
    endOfFrameWaits_.swap(endOfFrameSpare_);
    for (const Entry& e : endOfFrameSpare_) {
        Running& r = *e.routine;
        if (r.ticket != e.ticket)
            continue;
        if (HostGone(r)) {
            Finish(r);
            continue;
        }
        if (time_.frameCount < static_cast<int>(r.resumeAt)) {
            endOfFrameWaits_.push_back(e);
            continue;
        }
        ++r.ticket;
        Advance(r);
    }
    endOfFrameSpare_.clear();
}

void RoutineScheduler::ResumeFixedStepWaits()
{
    fixedSpare_.clear();
    fixedWaits_.swap(fixedSpare_);
    for (const Entry& e : fixedSpare_) {
        Running& r = *e.routine;
        if (r.ticket != e.ticket)
            continue;
        --liveFixed_;
        // Cleared together with the count, so that Finish below does not subtract this wait a
        // second time.
        r.wait = Wait::None;
        if (HostGone(r)) {
            Finish(r);
            continue;
        }
        ++r.ticket;
        Advance(r);
    }
    fixedSpare_.clear();
}

void RoutineScheduler::Collect()
{
    // Fixed-step waits are not passed at time scale 0, so stale entries are swept here.
    if (fixedWaits_.size() > 2 * liveFixed_ + 16)
        std::erase_if(fixedWaits_, [](const Entry& e) { return e.routine->ticket != e.ticket; });
    // Release runs destructors that may end further routines and refill dead_, hence the loop. A
    // pass that leaves as many entries as it took ends it; a body still stepping is put back each
    // time and would otherwise keep it going.
    while (!dead_.empty()) {
        auto dead = std::move(dead_);
        dead_.clear();
        for (Running* r : dead) {
            if (r->stepping) { // ended from inside its own body, which is still on the stack
                dead_.push_back(r);
                continue;
            }
            Release(*r);
        }
        if (!dead_.empty() && dead_.size() == dead.size())
            break;
    }
    detail::WaitPredicates::Sweep();
}

void RoutineScheduler::Clear()
{
    // Finish without releaseNow destroys no body, so no destructor can start a routine and grow
    // slots_ during this loop. Released records have no state and are skipped.
    for (Running& r : slots_)
        if (!r.finished && r.state)
            Finish(r);
    ready_.clear();
    frameWaits_.clear();
    endOfFrameWaits_.clear();
    fixedWaits_.clear();
    liveFixed_ = 0;
    for (Running* r : dead_)
        r->stepping = false;
    Collect();
}

} // namespace Engine
