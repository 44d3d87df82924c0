#pragma once

#include <cstdint>
#include <span>

namespace Engine::Crypto {

// Fills the bytes from the operating system's cryptographically strong source
// (getrandom). Throws std::system_error if the system cannot deliver them.
void SecureRandomBytes(std::span<std::uint8_t> bytes);

} // namespace Engine::Crypto
