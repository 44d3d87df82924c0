/*
 * Creates random ids and converts them to and from their hyphenated text. NewGuid fills sixteen
 * bytes from the custom source if one is set, otherwise from the system, and then stamps the
 * version and variant bits. Parse and ToString use the same byte order, so text written by one is
 * read back to an equal id by the other.
 */
#include "engine/core/guid.h"

#include "engine/core/hex_digits.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

Guid::ByteSource& CustomSource()
{
    static Guid::ByteSource source;
    return source;
}

void FillFromSystem(std::span<std::uint8_t> buffer)
{
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from what is already filled.
    while (filled < buffer.size()) {
        const ssize_t got = getrandom(buffer.data() + filled, buffer.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "Guid: getrandom failed");
        }
        filled += static_cast<std::size_t>(got);
    }
}

bool IsHyphenPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

} // namespace

Guid Guid::NewGuid()
{
    Bytes bytes{};
    if (const ByteSource& source = CustomSource())
        source(bytes);
    else
        FillFromSystem(bytes);
    // Only the marker bits are overwritten: a byte 6 of 0xff becomes 0x4f, and a byte 8 of 0xff
    // becomes 0xbf.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80); // variant 10xx
    return Guid(bytes);
}

void Guid::SetByteSource(ByteSource source) { CustomSource() = std::move(source); }

std::optional<Guid> Guid::Parse(std::string_view text)
{
    if (text.size() != 36)
        return std::nullopt;
    Bytes bytes{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenPosition(i)) {
            if (text[i] != '-')
                return std::nullopt;
            continue;
        }
        const int value = HexDigitValue(static_cast<char32_t>(static_cast<unsigned char>(text[i])));
        if (value < 0)
            return std::nullopt;
        // The first digit of a pair is shifted up by the second: "a7" gives 0x0a, then 0xa7.
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] << 4 | value);
        ++nibble;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const
{
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Hyphens before these bytes land at text positions 8, 13, 18 and 23, where Parse expects
        // them.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += digits[bytes_[i] >> 4];
        text += digits[bytes_[i] & 0x0f];
    }
    return text;
}

} // namespace Engine
