#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase,
};

// Whether a split keeps the empty parts between adjacent separators.
enum class StringSplitOptions {
    None = 0,
    RemoveEmptyEntries = 1,
};

// Text helpers shared by every layer. Texts are UTF-8. Where a rule counts characters it
// counts UTF-16 code units, so a character outside the Basic Multilingual Plane counts as two.
namespace Text {

// Invalid UTF-8 becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// The one white-space set of the project: the Unicode White_Space property (ASCII
// spaces and controls 9-13, U+0085, U+00A0, the space separators, U+2028, U+2029).
bool IsWhiteSpace(char32_t c);
// General categories L*, Nd and P*.
bool IsLetter(char32_t c);
bool IsDigit(char32_t c);
bool IsPunctuation(char32_t c);

// Without white space at both ends.
std::string Trim(std::string_view text);

// Ordinal comparison after simple, culture-free upper-casing of each character.
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool ContainsOrdinalIgnoreCase(std::string_view text, std::string_view part);

// Substring test under the comparison; an empty part is always contained.
bool Contains(std::string_view text, std::string_view part, StringComparison comparison);

// Every occurrence of `from` replaced by `to`, left to right and without overlaps; the
// match is exact and case-sensitive. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The parts of the text between separators. At each place the first separator in list
// order that stands there is cut out; empty separators never match, so without a
// non-empty one the whole text is the one part.
std::vector<std::string> Split(std::string_view text, const std::vector<std::string>& separators,
                               StringSplitOptions options);

// The tail of the text from a position counted in UTF-16 units; none when the position
// lies outside 0 to the length (the length itself gives the empty text).
std::optional<std::string> Tail(std::string_view text, int start);

} // namespace Text
} // namespace Engine
