#pragma once

#include "engine/time/date_time.h"

#include <cstdint>
#include <string>

namespace Qor::Platform {

// Network time, answered from the device's clock: nothing is sent.
class NTPHelper {
public:
    static constexpr const char* kDefaultNtpServer = "pool.ntp.org";

    NTPHelper() = delete;

    // The device's current local time; the server is not asked.
    static Engine::DateTime GetNetworkTime(const std::string& ntpServer = kDefaultNtpServer);
    // The low 32 bits of x with their four bytes reversed.
    static std::uint32_t SwapEndianness(std::uint64_t x);
};

} // namespace Qor::Platform
