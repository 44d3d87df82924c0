/*
 * Reports whether the machine looks connected and sends ICMP echo requests. A reachability value
 * or pinger set by the caller is held in the current runtime's state and wins over the defaults,
 * which are worked out on demand. The default pinger moves each request to a worker thread, where
 * a blocking exchange opens a socket, sends one packet and waits for the matching reply or the
 * deadline. That exchange reads none of the shared state.
 */
#include "engine/device/network.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/threading/worker_threads.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

struct NetworkState {
    std::optional<NetworkReachability> reachability;
    std::shared_ptr<Pinger> pinger;
};

NetworkState& State() { return Runtime::Current().Service<NetworkState>(); }

// Looks at the interfaces only and sends nothing, so a positive answer does not prove that a
// remote host responds. A failed query counts as not reachable, and the carrier value is not
// produced here.
NetworkReachability DesktopReachability()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return NetworkReachability::NotReachable;
    bool connected = false;
    for (const ifaddrs* entry = list; entry && !connected; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        // An entry can carry a null address, so the pointer is tested before its family is read.
        const bool hasAddress =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        connected = up && !loopback && hasAddress;
    }
    freeifaddrs(list);
    return connected ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

// The Internet checksum: adds the bytes as big-endian 16-bit words, folds the carries back in and
// inverts the result. For 08 00 00 00 12 34 00 01 the sum is 0x1A35 and the result 0xE5CA. An odd
// last byte counts as the high half of a word.
std::uint16_t Checksum(const std::vector<std::uint8_t>& bytes)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        sum += static_cast<std::uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    if (bytes.size() % 2)
        sum += static_cast<std::uint32_t>(bytes.back() << 8);
    // One fold can carry again: 0x1FFFF becomes 0x10000 and only then 1.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

PingResult Failure(const char* what)
{
    // Saved first, because building the message could change errno.
    const int code = errno;
    return {PingResult::Status::Failed, std::string(what) + ": " + std::strerror(code)};
}

// Closes the socket when it goes.
struct Socket {
    int fd = -1;
    ~Socket()
    {
        if (fd >= 0)
            close(fd);
    }
};

} // namespace

NetworkReachability Network::internetReachability()
{
    // An empty optional means no override, so the interfaces are queried afresh on each call.
    const auto& chosen = State().reachability;
    return chosen ? *chosen : DesktopReachability();
}

void Network::SetReachability(std::optional<NetworkReachability> reachability) { State().reachability = reachability; }

// Creates the default on first use and keeps it. The reference can dangle once SetPinger drops the
// last owner of the object.
Pinger& Network::pinger()
{
    auto& state = State();
    if (!state.pinger)
        state.pinger = std::make_shared<IcmpPinger>();
    return *state.pinger;
}

void Network::SetPinger(std::shared_ptr<Pinger> replacement) { State().pinger = std::move(replacement); }

void IcmpPinger::Send(const PingRequest& request, std::function<void(const PingResult&)> onComplete)
{
    // The request is captured by value because the caller's object may be gone when the worker
    // runs. The callback therefore runs on that worker too.
    WorkerThreads::Current().Run([request, onComplete = std::move(onComplete)] { onComplete(Exchange(request)); });
}

PingResult IcmpPinger::Exchange(const PingRequest& request)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    // Only numeric addresses parse, so a host name fails here without a lookup.
    if (inet_pton(AF_INET, request.address.c_str(), &target.sin_addr) != 1)
        return {PingResult::Status::Failed, "'" + request.address + "' is not an IPv4 address"};

    Socket socket;
    bool raw = false;
    socket.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket.fd < 0) {
        socket.fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        raw = true;
    }
    if (socket.fd < 0)
        return Failure("no ICMP socket");
    const int ttl = request.timeToLive;
    // The first mode sets the don't-fragment flag on the packet, the second leaves it clear.
    const int fragment = request.dontFragment ? IP_PMTUDISC_DO : IP_PMTUDISC_DONT;
    if (setsockopt(socket.fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl) != 0 ||
        setsockopt(socket.fd, IPPROTO_IP, IP_MTU_DISCOVER, &fragment, sizeof fragment) != 0)
        return Failure("socket options");

    // Echo request: type 8, code 0, checksum, identifier, sequence 1, then the payload. A
    // datagram socket gets its identifier from the system and filters the replies by it.
    const auto identifier = static_cast<std::uint16_t>(getpid() ^ reinterpret_cast<std::uintptr_t>(&socket));
    std::vector<std::uint8_t> packet = {ICMP_ECHO, 0, 0, 0, static_cast<std::uint8_t>(identifier >> 8),
                                        static_cast<std::uint8_t>(identifier), 0, 1};
    packet.insert(packet.end(), request.payload.begin(), request.payload.end());
    // Computed while bytes 2 and 3 are still zero, as the checksum covers its own field; the
    // result is then stored there high byte first.
    const std::uint16_t sum = Checksum(packet);
    packet[2] = static_cast<std::uint8_t>(sum >> 8);
    packet[3] = static_cast<std::uint8_t>(sum);
    if (sendto(socket.fd, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target) < 0)
        return Failure("send");

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(request.timeoutMilliseconds);
    std::vector<std::uint8_t> reply(65536);
    for (;;) {
        // Recomputed on each pass, so interrupted waits and unrelated packets do not extend the
        // timeout. Less than a whole millisecond left rounds down to 0 and counts as timed out.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return {PingResult::Status::TimedOut, {}};
        pollfd waiting{socket.fd, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno != EINTR)
            return Failure("wait");
        if (ready <= 0)
            continue;
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t got = recvfrom(socket.fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got < 0)
            return Failure("receive");
        std::size_t offset = 0;
        if (raw) { // a raw socket hands over the IP header too, and every ICMP message
            if (got < 1)
                continue;
            // The low four bits give the header length in 32-bit words: 5 means that the ICMP
            // message starts at byte 20.
            offset = static_cast<std::size_t>(reply[0] & 0x0F) * 4;
        }
        // The 8-byte ICMP header must be complete before its fields are read, and replies from
        // other hosts are passed over.
        if (static_cast<std::size_t>(got) < offset + 8 || from.sin_addr.s_addr != target.sin_addr.s_addr)
            continue;
        const std::uint8_t* icmp = reply.data() + offset;
        // A raw socket also sees replies meant for other processes, so the identifier is compared
        // here; on a datagram socket it may differ from the one written into the packet.
        const bool ours = !raw || (icmp[4] == packet[4] && icmp[5] == packet[5]);
        if (icmp[0] == ICMP_ECHOREPLY && ours && icmp[7] == 1)
            return {PingResult::Status::Success, {}};
    }
}

} // namespace Engine
