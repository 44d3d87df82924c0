/*
 * Keeps calls by method name with their due times and runs them by polling. Cancel and Run only
 * flag entries, through Drop, and Compact erases them later, so it must not be called while Run is
 * walking the list. livePerHost_ counts the uncancelled entries of a host, which lets Cancel and
 * Has return early.
 */
#include "engine/core/delayed_calls.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/messages.h"

#include <rttr/type.h>

namespace Engine {

void DelayedCalls::Add(Component* host, const std::string& method, double due, float repeat)
{
    auto call = std::make_unique<Call>();
    call->host = Handle<Component>(host);
    // The plain address serves as a key only, so the host's count can still be settled once the
    // handle no longer resolves.
    call->hostKey = host;
    call->method = method;
    call->due = due;
    call->repeat = repeat;
    calls_.push_back(std::move(call));
    ++livePerHost_[host];
}

void DelayedCalls::Drop(Call& call)
{
    // Without this return a second Drop would lower the host's count twice.
    if (call.cancelled)
        return;
    call.cancelled = true;
    dirty_ = true;
    if (auto it = livePerHost_.find(call.hostKey); it != livePerHost_.end() && --it->second <= 0)
        livePerHost_.erase(it);
}

void DelayedCalls::Cancel(const Component* host, const std::string* method)
{
    if (!livePerHost_.contains(host))
        return;
    for (auto& c : calls_)
        if (c->hostKey == host && !c->cancelled && (!method || c->method == *method))
            Drop(*c);
}

bool DelayedCalls::Has(const Component* host, const std::string* method) const
{
    if (!livePerHost_.contains(host))
        return false;
    for (auto& c : calls_)
        if (!c->cancelled && c->hostKey == host && c->host && (!method || c->method == *method))
            return true;
    return false;
}

void DelayedCalls::Run(double now)
{
    // Calls added by a method that runs here wait for the next Run. They may regrow the vector,
    // but `call` stays valid because each entry is allocated separately.
    const std::size_t count = calls_.size();
    for (std::size_t n = 0; n < count; ++n) {
        Call& call = *calls_[n];
        if (call.cancelled)
            continue;
        Component* host = call.host.Get();
        if (!host) {
            Drop(call);
            continue;
        }
        if (now < call.due)
            continue;
        // Settled before the method runs, so a one-shot call no longer counts in Has. Repeats step
        // from the due time, not from now: due 2.0, repeat 0.5 and now 2.6 give 2.5, which runs at
        // the next Run, once per Run until caught up.
        if (call.repeat > 0)
            call.due += call.repeat;
        else
            Drop(call);
        const std::string method = call.method; // the call may be cancelled by what it runs
        bool delivered = false;
        RunLogged([&] { delivered = Messages::Invoke(*host, method, {}); }, host);
        if (!delivered && IsAlive(host))
            Log::Error("Trying to Invoke method: " + std::string(rttr::type::get(*host).get_name()) + "." + method +
                           " couldn't be called.",
                       host);
    }
}

void DelayedCalls::Compact()
{
    if (!dirty_)
        return;
    dirty_ = false;
    std::erase_if(calls_, [](auto& c) { return c->cancelled; });
}

void DelayedCalls::Clear()
{
    calls_.clear();
    livePerHost_.clear();
    dirty_ = false;
}

} // namespace Engine
