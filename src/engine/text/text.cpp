/*
 * Implements the shared text helpers on UTF-8 input, using ICU for character properties and
 * decoding. Trimming and case-blind comparison walk the text by code point, replacing and
 * splitting work on plain bytes, and the tail is cut in UTF-16 units after a conversion.
 * Culture-aware containment is handed to the Culture class, while the ordinal kinds are answered
 * here. The last block makes the split options known to reflection by name.
 */
#include "engine/text/text.h"

#include "engine/reflection/registration.h"
#include "engine/text/culture.h"
#include "engine/text/icu_string.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace Engine::Text {
namespace {

// Decodes the code point at i and advances i; invalid bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    UChar32 c = 0;
    auto index = static_cast<std::int32_t>(i);
    // Moves the index past at least one byte even on invalid input, which is what ends the
    // callers' loops.
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), index, static_cast<std::int32_t>(text.size()), c);
    i = static_cast<std::size_t>(index);
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

std::u32string UpperCodePoints(std::string_view text)
{
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    // The simple mapping turns one code point into exactly one, so "ß" stays as it is and does not
    // equal "SS".
    for (std::size_t i = 0; i < text.size();)
        out += static_cast<char32_t>(u_toupper(static_cast<UChar32>(NextCodePoint(text, i))));
    return out;
}

} // namespace

std::u16string ToUtf16(std::string_view utf8)
{
    const icu::UnicodeString text = detail::ToIcu(utf8);
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

std::string ToUtf8(std::u16string_view utf16)
{
    // This constructor aliases the caller's buffer without copying; false says that the view need
    // not end in a null character.
    return detail::FromIcu(icu::UnicodeString(false, utf16.data(), static_cast<std::int32_t>(utf16.size())));
}

bool IsWhiteSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }
bool IsLetter(char32_t c) { return u_isalpha(static_cast<UChar32>(c)); }
bool IsDigit(char32_t c) { return u_isdigit(static_cast<UChar32>(c)); }
bool IsPunctuation(char32_t c) { return u_ispunct(static_cast<UChar32>(c)); }

std::string Trim(std::string_view text)
{
    // The start values are crossed, so a text of white space alone leaves begin >= end and gives
    // an empty result. For " a b " begin becomes 1 and end 4, which keeps the inner space.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        if (!IsWhiteSpace(NextCodePoint(text, i))) {
            begin = std::min(begin, start);
            end = i;
        }
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b)
{
    return UpperCodePoints(a) == UpperCodePoints(b);
}

bool ContainsOrdinalIgnoreCase(std::string_view text, std::string_view part)
{
    return UpperCodePoints(text).find(UpperCodePoints(part)) != std::u32string::npos;
}

bool Contains(std::string_view text, std::string_view part, StringComparison comparison)
{
    switch (comparison) {
    case StringComparison::CurrentCulture: return Culture::Current().Contains(text, part, false);
    case StringComparison::CurrentCultureIgnoreCase: return Culture::Current().Contains(text, part, true);
    case StringComparison::InvariantCulture: return Culture::Invariant().Contains(text, part, false);
    case StringComparison::InvariantCultureIgnoreCase: return Culture::Invariant().Contains(text, part, true);
    case StringComparison::Ordinal: return text.find(part) != std::string_view::npos;
    case StringComparison::OrdinalIgnoreCase: return ContainsOrdinalIgnoreCase(text, part);
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty search text would be found at the same position again and again, and the loop below
    // would not end.
    if (from.empty())
        return std::string(text);
    std::string result;
    std::size_t pos = 0;
    // The search resumes after the found text in the source, so inserted text is not searched
    // again: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t found; (found = text.find(from, pos)) != std::string_view::npos; pos = found + from.size()) {
        result.append(text.substr(pos, found - pos));
        result.append(to);
    }
    result.append(text.substr(pos));
    return result;
}

std::vector<std::string> Split(std::string_view text, const std::vector<std::string>& separators,
                               StringSplitOptions options)
{
    std::vector<std::string> parts;
    const auto keep = [&](std::string_view part) {
        if (!part.empty() || options != StringSplitOptions::RemoveEmptyEntries)
            parts.emplace_back(part);
    };
    std::size_t partStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        // List order decides, not length: "a::b" split by ":" then "::" gives "a", "", "b", but
        // with "::" listed first it gives "a", "b".
        const auto separator = std::find_if(separators.begin(), separators.end(), [&](const std::string& s) {
            return !s.empty() && text.substr(at).starts_with(s);
        });
        if (separator == separators.end()) {
            ++at;
            continue;
        }
        keep(text.substr(partStart, at - partStart));
        at += separator->size();
        partStart = at;
    }
    // The rest is a part too, so an empty text gives one empty part unless empty parts are
    // removed.
    keep(text.substr(partStart));
    return parts;
}

std::optional<std::string> Tail(std::string_view text, int start)
{
    const std::u16string units = ToUtf16(text);
    // The sign is tested first, because a negative start would become a huge number in the cast.
    if (start < 0 || static_cast<std::size_t>(start) > units.size())
        return std::nullopt;
    return ToUtf8(std::u16string_view(units).substr(static_cast<std::size_t>(start)));
}

} // namespace Engine::Text

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    Enum<Engine::StringSplitOptions>("Engine.StringSplitOptions",
                                     {{"None", Engine::StringSplitOptions::None},
                                      {"RemoveEmptyEntries", Engine::StringSplitOptions::RemoveEmptyEntries}});
}
