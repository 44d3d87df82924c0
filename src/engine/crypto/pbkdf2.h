#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Crypto {

// PBKDF2 (RFC 2898) over HMAC-SHA1: `length` bytes derived from the password and salt.
std::vector<std::uint8_t> Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                         unsigned iterations, std::size_t length);

} // namespace Engine::Crypto
