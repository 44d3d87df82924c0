#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// The value of one hexadecimal digit, either case; -1 for anything else.
constexpr int HexDigitValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F')
        return static_cast<int>(c - U'A') + 10;
    return -1;
}

// The bytes of a colour written "RRGGBB" or "RRGGBBAA" (alpha 255 for six digits); none for
// any other length or a character that is not a digit.
template <class CharT>
std::optional<std::array<std::uint8_t, 4>> ParseHexColor(std::basic_string_view<CharT> digits)
{
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigitValue(static_cast<char32_t>(digits[i]));
        const int low = HexDigitValue(static_cast<char32_t>(digits[i + 1]));
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return channels;
}

} // namespace Engine
