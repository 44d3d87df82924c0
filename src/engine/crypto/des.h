#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine::Crypto {

using DesKey = std::array<std::uint8_t, 8>;
using DesBlock = std::array<std::uint8_t, 8>;

// Single DES in CBC mode with PKCS#7 padding (1 to 8 bytes, a whole block when the data
// already fills its last one). The key is taken as it stands: parity bits are ignored.
// A 56-bit cipher: it hides values from a casual reader, it protects nothing.
std::vector<std::uint8_t> DesCbcEncrypt(const DesKey& key, const DesBlock& iv, std::span<const std::uint8_t> plain);
// None when the length is not a positive multiple of 8 or the padding is malformed.
std::optional<std::vector<std::uint8_t>> DesCbcDecrypt(const DesKey& key, const DesBlock& iv,
                                                       std::span<const std::uint8_t> cipher);

} // namespace Engine::Crypto
