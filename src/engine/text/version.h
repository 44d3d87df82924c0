#pragma once

#include <compare>

namespace Engine {

// A four-part version number, compared part by part.
struct Version {
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;

    friend constexpr auto operator<=>(const Version&, const Version&) = default;
};

} // namespace Engine
