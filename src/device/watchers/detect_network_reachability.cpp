/*
 * Watches the kind of network connection and, on request, pings an address to learn whether the
 * internet really answers. A coroutine polls the connection and announces changes, while ping
 * results arrive through a callback. Both the callback and the waiting coroutines share a
 * PingState, which is guarded by its lock and outlives the component if need be. A generation
 * number in that state tells a current result from one that was abandoned.
 */
#include "device/watchers/detect_network_reachability.h"

#include "device/settings/runtime_player_settings.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/device/network.h"
#include "engine/reflection/registration.h"
#include "foundation/events/event_system.h"
#include "foundation/jobs/coroutine.h"

namespace Qor::Platform {

void DetectNetworkReachability::OnAwake()
{
    // An address set on the component wins; the player setting only fills a gap.
    if (pingAddress.empty())
        pingAddress = RuntimePlayerSettings::Get("pingAddress");
    SetInternetAvailable(false);
    detectCoroutine = Coroutine::Create(Watch(Engine::Handle<DetectNetworkReachability>(this)));
}

void DetectNetworkReachability::OnDestroy()
{
    // Stops the watcher before the base class tears the component down.
    if (detectCoroutine) {
        detectCoroutine->KillCoroutine();
        detectCoroutine.reset();
    }
    AutoCreatedComponentSingleton::OnDestroy();
}

// Works through a handle instead of this, so the loop ends by itself once the component is gone.
Engine::Routine DetectNetworkReachability::Watch(Engine::Handle<DetectNetworkReachability> self)
{
    while (self) {
        // The cast carries the number over, so both enums must number their states alike.
        const auto now = static_cast<NetworkReachability>(Engine::Network::internetReachability());
        if (now != self->lastReachability) {
            // Stored before anyone is told, so a listener that reads it sees the new state.
            self->lastReachability = now;
            EventSystemExtensions::SendEvent<NetworkReachabilityEvent>(
                *EventSystem::Instance(), [now](NetworkReachabilityEvent& e) { e.Reachability = now; });
            // Tested again because a listener of the event may have destroyed the component.
            if (self && !self->OnInternetReachabilityChanged.Empty())
                self->OnInternetReachabilityChanged.Invoke();
        }
        co_yield nullptr;
    }
}

void DetectNetworkReachability::OnApplicationPause(bool paused)
{
    (paused ? OnBecameInactive : OnBecameActive).Invoke();
}

void DetectNetworkReachability::OnApplicationFocus(bool focused)
{
    // Outside the editor focus changes are ignored here, and activity follows the pause notices
    // alone.
    if (Engine::Application::isEditor())
        (focused ? OnBecameActive : OnBecameInactive).Invoke();
}

bool DetectNetworkReachability::InternetAvailable() const
{
    std::lock_guard guard(ping->lock);
    return ping->internetAvailable;
}

void DetectNetworkReachability::SetInternetAvailable(bool available)
{
    std::lock_guard guard(ping->lock);
    ping->internetAvailable = available;
}

bool DetectNetworkReachability::IsPending() const
{
    std::lock_guard guard(ping->lock);
    return ping->pending;
}

// Gives up on the ping in flight without stopping it. If it was sent under generation 0, the
// number is now 1, so its late result no longer matches and is dropped. Clearing pending lets a
// new ping start at once.
void DetectNetworkReachability::Abandon()
{
    std::lock_guard guard(ping->lock);
    ++ping->generation;
    ping->pending = false;
    ping->internetAvailable = false;
}

void DetectNetworkReachability::PingReachability(std::optional<std::string> address)
{
    std::uint64_t generation = 0;
    {
        // Testing and setting pending under one lock keeps two callers from both sending. The lock
        // is released before Send, because the result callback takes it too.
        std::lock_guard guard(ping->lock);
        if (ping->pending)
            return;
        const auto reachability = Engine::Network::internetReachability();
        const bool permitted =
            reachability == Engine::NetworkReachability::ReachableViaLocalAreaNetwork ||
            (reachability == Engine::NetworkReachability::ReachableViaCarrierDataNetwork && allowCarrierDataNetwork);
        // A connection that may not be used counts as no internet. Pending stays false, so a
        // waiter finishes at once instead of waiting for a ping that was never sent.
        if (!permitted) {
            ping->internetAvailable = false;
            return;
        }
        ping->pending = true;
        generation = ping->generation;
    }
    Engine::PingRequest request;
    // Only a missing address falls back to pingAddress; an empty string that was passed in is used
    // as it is.
    request.address = address ? *address : pingAddress;
    request.timeoutMilliseconds = timeOut;
    request.payload = std::string(32, 'a');
    request.timeToLive = 64;
    request.dontFragment = true;
    // Captures the shared state and not the component, so a result that arrives after the
    // component's destruction still has valid memory to write to.
    Engine::Network::pinger().Send(request, [state = ping, generation](const Engine::PingResult& result) {
        using Status = Engine::PingResult::Status;
        if (result.status == Status::Failed || result.status == Status::Cancelled)
            Engine::Log::Error(result.status == Status::Failed ? "Ping failed: " + result.error : "ping cancelled");
        std::lock_guard guard(state->lock);
        if (state->generation != generation)
            return; // abandoned: a newer ping owns the state
        // Any status other than success, a timeout included, counts as not available. Result and
        // pending change under the same lock, so a waiter never sees the ping finished with an old
        // answer.
        state->internetAvailable = result.status == Status::Success;
        state->pending = false;
    });
}

Engine::Routine DetectNetworkReachability::ExecuteAfterPing(std::optional<std::string> address,
                                                           std::function<void(bool)> onComplete)
{
    return AfterPing(Engine::Handle<DetectNetworkReachability>(this), ping, std::move(address), std::move(onComplete));
}

Engine::Routine DetectNetworkReachability::AfterPing(Engine::Handle<DetectNetworkReachability> self,
                                                    std::shared_ptr<PingState> state, std::optional<std::string> address,
                                                    std::function<void(bool)> onComplete)
{
    if (self) {
        // An explicit address must get its own ping, so a running one is abandoned first. Without
        // an address, PingReachability returns early while a ping is pending, and this call shares
        // that ping's result.
        if (address)
            self->Abandon();
        self->PingReachability(std::move(address));
    }
    for (;;) {
        {
            // The inner scope frees the lock before the yield, so it is never held while the
            // coroutine is suspended.
            std::lock_guard guard(state->lock);
            if (!state->pending)
                break;
        }
        co_yield nullptr;
    }
    if (onComplete) {
        std::unique_lock guard(state->lock);
        const bool available = state->internetAvailable;
        // Unlocked before the call, so onComplete may use InternetAvailable or start another ping,
        // both of which take this lock.
        guard.unlock();
        onComplete(available);
    }
}

} // namespace Qor::Platform

RTTR_REGISTRATION
{
    using Qor::Platform::DetectNetworkReachability;
    Engine::Reflection::Class<DetectNetworkReachability>("Qor.Platform.DetectNetworkReachability")
        .Field("allowCarrierDataNetwork", &DetectNetworkReachability::allowCarrierDataNetwork)
        .Field("pingAddress", &DetectNetworkReachability::pingAddress)
        .Field("timeOut", &DetectNetworkReachability::timeOut);
}
