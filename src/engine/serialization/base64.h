#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Standard Base64 (RFC 4648 alphabet), padded with '=' to whole groups of four.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Nothing unless the text is exactly that form: whole groups, '=' only at the end, no
// other characters, no bits set past the last byte.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

} // namespace Engine
