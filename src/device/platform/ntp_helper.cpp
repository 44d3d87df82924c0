/*
 * Answers time requests from the engine's wall clock and reverses byte order with masks and
 * shifts.
 */
#include "device/platform/ntp_helper.h"

#include "engine/time/wall_clock.h"

namespace Qor::Platform {

Engine::DateTime NTPHelper::GetNetworkTime(const std::string& /*ntpServer*/) { return Engine::WallClock::Now(); }

std::uint32_t NTPHelper::SwapEndianness(std::uint64_t x)
{
    // The upper 32 bits are dropped first; 0x11223344 then becomes 0x44332211.
    const auto low = static_cast<std::uint32_t>(x);
    return ((low & 0x000000ffu) << 24) | ((low & 0x0000ff00u) << 8) | ((low & 0x00ff0000u) >> 8) |
           ((low & 0xff000000u) >> 24);
}

} // namespace Qor::Platform
