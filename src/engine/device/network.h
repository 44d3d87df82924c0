#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

// Numbered as the platform numbers it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

struct PingRequest {
    std::string address; // an IPv4 address in dotted form
    int timeoutMilliseconds = 5000;
    std::string payload;
    int timeToLive = 64;
    bool dontFragment = true;
};

struct PingResult {
    enum class Status { Success, TimedOut, Failed, Cancelled };
    Status status = Status::Failed;
    std::string error; // what failed, for Failed
};

// Sends one ICMP echo request and reports the outcome on a worker thread, exactly once.
class Pinger {
public:
    virtual ~Pinger() = default;
    virtual void Send(const PingRequest& request, std::function<void(const PingResult&)> onComplete) = 0;
};

// The current runtime's network: its reachability and the pinger that tests real access.
// Both can be replaced, so tests never reach outside the machine.
class Network {
public:
    // The value given to SetReachability, else the desktop's: through the local area
    // network while a non-loopback interface is up with an address, else not reachable.
    static NetworkReachability internetReachability();
    // None goes back to the desktop's value.
    static void SetReachability(std::optional<NetworkReachability> reachability);

    // An ICMP pinger on the worker threads unless replaced.
    static Pinger& pinger();
    // Null goes back to the ICMP pinger.
    static void SetPinger(std::shared_ptr<Pinger> replacement);
};

// Echo requests over an ICMP socket: the unprivileged datagram kind where the system
// allows it, else a raw socket. Each request runs on its own worker thread.
class IcmpPinger final : public Pinger {
public:
    void Send(const PingRequest& request, std::function<void(const PingResult&)> onComplete) override;
    // The blocking exchange itself.
    static PingResult Exchange(const PingRequest& request);
};

} // namespace Engine
