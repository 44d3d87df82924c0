#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Crypto {

using Md5Digest = std::array<std::uint8_t, 16>;

// MD5 of the bytes. A checksum for keys and names, not a protection of secrets.
Md5Digest Md5(std::string_view bytes);
// The digest as 32 lower-case hexadecimal digits, two per byte.
std::string Md5Hex(std::string_view bytes);

} // namespace Engine::Crypto
