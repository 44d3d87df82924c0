#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The one 32-bit hash of a name that the animation controller's parameters and states are
// addressed by, and that every other user of such ids shares: FNV-1a (32-bit: offset basis
// 2166136261, prime 16777619, xor then multiply per byte) over the UTF-8 bytes of the name,
// read as a signed 32-bit integer. "" hashes to -2128831035.
constexpr std::int32_t NameHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace Engine
