/*
 * Pairs calls with their answers by id. Run registers a call and files its answer in the
 * mutex-guarded inbox; the Update hook runs Deliver, which empties the inbox, hands over the
 * answers that match a waiting call, then fails the calls past their deadline. Only the inbox is
 * locked; the rest of State belongs to the main thread.
 */
#include "engine/services/service_calls.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

struct ServiceCalls::State {
    struct Call {
        std::uint64_t id;
        int frame;       // the frame of the call: its answer comes in a later one
        double deadline; // in real seconds since startup
        std::string what;
        std::function<void(bool)> unanswered;
    };

    std::string owner;
    Runtime* runtime = nullptr;
    std::weak_ptr<Inbox> inbox;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> arrived; // taken, for a later frame
    std::vector<Call> calls;
    double defaultTimeout = 0;
    double timeout = 0;
    std::uint64_t lastId = 0;
    std::uint64_t hook = 0;

    std::vector<Call>::iterator Find(std::uint64_t id)
    {
        return std::find_if(calls.begin(), calls.end(), [id](const Call& c) { return c.id == id; });
    }

    // An exception from the caller's answer ends here, so the remaining answers of the frame are
    // still delivered.
    void Answer(const std::function<void()>& deliver, const std::string& what) const
    {
        try {
            deliver();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error(owner + ": the answer to " + what + " threw");
        }
    }

    void Deliver()
    {
        const int frame = runtime->time().frameCount;
        const double now = runtime->time().realtimeSinceStartup;
        // The lock is held only for the move. An answer run under it could start a call whose
        // service posts at once, locking the same mutex twice.
        if (const auto box = inbox.lock()) {
            std::lock_guard lock(box->mutex);
            for (auto& answer : box->answers)
                arrived.push_back(std::move(answer));
            box->answers.clear();
        }
        // Answers given now may start calls: those wait for the next frame.
        for (auto& [id, deliver] : std::exchange(arrived, {})) {
            const auto call = Find(id);
            if (call == calls.end()) {
                Log::Warning(owner + ": an answer came for a call that was answered already or timed out; it is dropped");
                continue;
            }
            // A call made in frame 7 and answered inside it waits for frame 8. It goes into the
            // emptied `arrived`, not the list being walked.
            if (call->frame >= frame) {
                arrived.emplace_back(id, std::move(deliver));
                continue;
            }
            // The call leaves the list before its answer runs, since the answer may start calls
            // and so invalidate the iterator.
            const std::string what = call->what;
            calls.erase(call);
            Answer(deliver, what);
        }
        // Arrived answers were handled first, so one that is already in wins over the time-out.
        // Ids are kept instead of iterators because the answers below can change the list.
        std::vector<std::uint64_t> late;
        for (const Call& call : calls)
            if (call.frame < frame && call.deadline <= now)
                late.push_back(call.id);
        for (const std::uint64_t id : late) {
            const auto call = Find(id);
            if (call == calls.end())
                continue;
            Call expired = std::move(*call);
            calls.erase(call);
            Log::Warning(fmt::format("{}: the service did not answer {} within {:g} s; the call fails", owner,
                                     expired.what, timeout));
            Answer([&expired] { expired.unanswered(true); }, expired.what);
        }
    }
};

ServiceCalls::ServiceCalls(std::string owner, double timeoutSeconds) : state_(std::make_shared<State>())
{
    state_->owner = std::move(owner);
    state_->runtime = &Runtime::Current();
    state_->inbox = inbox_;
    state_->defaultTimeout = state_->timeout = timeoutSeconds;
    // The weak pointer lets the hook outlive the ServiceCalls and then do nothing; the locked one
    // keeps State alive while Deliver runs.
    state_->hook = state_->runtime->AddPhaseHook(FramePhase::Update, [weak = std::weak_ptr<State>(state_)] {
        if (const auto state = weak.lock())
            state->Deliver();
    });
}

ServiceCalls::~ServiceCalls() = default;

// Affects later calls only: Register fixes each deadline.
void ServiceCalls::SetTimeout(double seconds) { state_->timeout = seconds > 0 ? seconds : state_->defaultTimeout; }
double ServiceCalls::timeout() const { return state_->timeout; }
std::size_t ServiceCalls::waiting() const { return state_->calls.size(); }

std::uint64_t ServiceCalls::Register(std::string what, std::function<void(bool)> unanswered)
{
    const std::uint64_t id = ++state_->lastId;
    state_->calls.push_back({id, state_->runtime->time().frameCount,
                             state_->runtime->time().realtimeSinceStartup + state_->timeout, std::move(what),
                             std::move(unanswered)});
    return id;
}

// Filed through the inbox, so this answer too comes in a later frame. If the service posted before
// it threw, that answer stands first and this one is dropped.
void ServiceCalls::Failed(std::uint64_t id, const std::string& reason)
{
    const auto call = state_->Find(id);
    if (call == state_->calls.end())
        return;
    Log::Warning(state_->owner + ": " + call->what + " failed in the service: " + reason);
    std::lock_guard lock(inbox_->mutex);
    inbox_->answers.emplace_back(id, [unanswered = call->unanswered] { unanswered(false); });
}

} // namespace Engine
