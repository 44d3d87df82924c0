#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "foundation/events/framework_events.h"
#include "foundation/singletons/component_singleton.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Qor {
class Coroutine;
}

namespace Qor::Platform {

// Watches the engine's network reachability every frame and announces each change as a
// NetworkReachabilityEvent on the bus, then through OnInternetReachabilityChanged. It can
// also test real internet access with one ICMP echo request at a time.
//
// The ping completes on a worker thread. Its verdict and the pending flag are handed back
// together under a lock, and a ping abandoned by ExecuteAfterPing with an address can no
// longer change either once it completes late.
class DetectNetworkReachability : public AutoCreatedComponentSingleton<DetectNetworkReachability> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    Engine::Callback<void()> OnInternetReachabilityChanged;
    Engine::Callback<void()> OnBecameActive;   // the application resumed
    Engine::Callback<void()> OnBecameInactive; // the application paused

    // Whether a ping may go out over mobile data.
    bool allowCarrierDataNetwork = false;
    // The default ping target; when not authored, the "pingAddress" of RuntimePlayerSettings.
    std::string pingAddress;
    int timeOut = 5000; // milliseconds

    // The last ping's verdict.
    bool InternetAvailable() const;
    void SetInternetAvailable(bool available);
    // True while a ping is outstanding.
    bool IsPending() const;

    // Sends one echo request unless one is pending, when the device has a local area
    // connection, or carrier data that allowCarrierDataNetwork permits; otherwise
    // InternetAvailable becomes false and nothing is sent.
    void PingReachability(std::optional<std::string> address = std::nullopt);
    // A routine for the caller to run: pings (an address abandons any pending ping, none
    // reuses it), waits frame by frame until the ping completed, then calls onComplete
    // with InternetAvailable.
    Engine::Routine ExecuteAfterPing(std::optional<std::string> address = std::nullopt,
                                     std::function<void(bool)> onComplete = nullptr);

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    // Shared with the workers of pings in flight, so a late completion finds it alive.
    struct PingState {
        mutable std::mutex lock;
        bool internetAvailable = false;
        bool pending = false;
        std::uint64_t generation = 0; // raised when a ping is abandoned
    };

    static Engine::Routine Watch(Engine::Handle<DetectNetworkReachability> self);
    static Engine::Routine AfterPing(Engine::Handle<DetectNetworkReachability> self, std::shared_ptr<PingState> state,
                                     std::optional<std::string> address, std::function<void(bool)> onComplete);
    void Abandon();

    NetworkReachability lastReachability = NetworkReachability::NotReachable;
    std::shared_ptr<Coroutine> detectCoroutine;
    std::shared_ptr<PingState> ping = std::make_shared<PingState>();
};

} // namespace Qor::Platform
