#pragma once

#include <string>

namespace Engine {

// The install's unique identifier: a random UUID (version 4) made on first use and kept
// in the preference store, never derived from the hardware or the machine.
class DeviceIdentifier {
public:
    static constexpr const char* PreferenceKey = "Engine.DeviceUniqueIdentifier";

    static std::string Get();
};

} // namespace Engine
