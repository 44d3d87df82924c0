/*
 * Converts colours to hex text and back, one 8-bit channel at a time. Malformed input falls back
 * to a fixed value instead of raising an error, so a caller cannot tell it from a real colour.
 */
#include "game/extensions/color_extension.h"

#include "engine/text/number_text.h"

#include <charconv>
#include <cstdint>

namespace Mewsly {
namespace {

std::string FormatChannel(std::uint8_t channel, std::string_view format)
{
    const char kind = format.empty() ? 'D' : format.front();
    // A missing or unreadable width becomes 0, which means no padding.
    const int width = format.size() > 1 ? Engine::Text::ParseInt32(format.substr(1)).value_or(0) : 0;
    char buffer[8];
    const bool hex = kind == 'X' || kind == 'x';
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, channel, hex ? 16 : 10).ptr;
    std::string digits(buffer, end);
    // The conversion writes lower-case letters, so only "X" needs this step.
    if (kind == 'X')
        for (char& c : digits)
            c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    // Pads but never cuts: 10 in "X2" becomes "0A", while 255 in "D2" stays "255".
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

std::uint8_t ReadByte(std::string_view pair)
{
    unsigned value = 0;
    const auto result = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    // Parsing stops at the first character that is no hex digit; without the pointer test "1G"
    // would read as 1.
    if (result.ec != std::errc() || result.ptr != pair.data() + pair.size())
        return 0;
    return static_cast<std::uint8_t>(value);
}

} // namespace

std::string ColorExtension::ToHexFormat(const Engine::Color& colour, std::string_view format)
{
    const Engine::Color32 c(colour);
    return FormatChannel(c.r, format) + FormatChannel(c.g, format) + FormatChannel(c.b, format) +
           FormatChannel(c.a, format);
}

Engine::Color ColorExtension::FromHexFormat(std::string_view hex)
{
    if (hex.empty())
        return Engine::Color(Engine::Color32(255, 255, 255, 255));
    Engine::Color32 c(0, 0, 0, 255);
    if (hex.size() == 8)
        c.a = ReadByte(hex.substr(6, 2));
    if (hex.size() == 6 || hex.size() == 8) {
        c.r = ReadByte(hex.substr(0, 2));
        c.g = ReadByte(hex.substr(2, 2));
        c.b = ReadByte(hex.substr(4, 2));
    }
    return Engine::Color(c);
}

} // namespace Mewsly
