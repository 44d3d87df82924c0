#pragma once

#include "engine/text/culture.h"
#include "engine/text/number_text.h"
#include "engine/text/text.h"
#include "engine/text/version.h"

#include <fmt/format.h>

#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

namespace Qor::Extensions {

// Text operations of the framework. Where a rule counts characters it counts UTF-16
// code units (see Engine::Text).
class StringExtension {
public:
    StringExtension() = delete;

    // Replaces every {key} in the text by value: exact and case-sensitive, left to right,
    // without overlaps. A key already written in braces means the same placeholder. An
    // empty text logs a warning and comes back unchanged.
    static std::string Substitute(std::string_view text, std::string_view key, std::string_view value);
    // The value's text form in place of the placeholder: numbers in the device culture's
    // form ("1,5" under de-DE, no digit grouping), anything else as fmt writes it.
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static std::string Substitute(std::string_view text, std::string_view key, const T& value)
    {
        return Substitute(text, key, std::string_view(CultureText(value)));
    }
    // Every (key, value) pair in the order the range gives them, each on the result of
    // the one before.
    template <std::ranges::input_range Pairs>
    static std::string Substitute(std::string_view text, const Pairs& pairs)
    {
        std::string result(text);
        for (const auto& [key, value] : pairs)
            result = Substitute(result, key, value);
        return result;
    }

    // MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string ToMD5(std::string_view text);
    // Without its block comments, trimmed at both ends.
    static std::string StripComments(std::string_view text);
    // The block comments, each followed by a line break.
    static std::string GetComments(std::string_view text);
    // Characters of U+3001..U+FFFF (one per UTF-16 unit) plus the runs of non-white-space.
    static int CountWords(std::string_view text);
    // Positions where white space is followed by a letter, digit or punctuation, plus 1
    // for a text longer than 2 characters.
    static int CountWordsFast(std::string_view text);

    static bool ContainsIgnoreCase(std::string_view text, std::string_view part);
    static bool Contains(std::string_view text, std::string_view part, Engine::StringComparison comparison);
    static bool EqualsIgnoreCase(std::string_view text, std::string_view other);

    static bool IsEmailAddress(std::string_view text);
    static std::string RemoveWhitespace(std::string_view text);
    // HotelStars -> "Hotel Stars": a space before each capital that starts a new word.
    static std::string CamelCaseToSpaces(std::string_view text);

    // The first specific culture, in the culture list's order, under which the text is
    // a currency amount gives its value; false and 0 when none does.
    static bool TryParseCurrency(std::string_view text, double& value);

    // "major.minor[.build[.revision]]", each part a whole number; missing parts are 0.
    static bool TryParseVersion(std::string_view text, Engine::Version& version);
    // As TryParseVersion; a malformed text throws std::invalid_argument.
    static Engine::Version ParseVersion(std::string_view text);

    // Regular-expression metacharacters and white space escaped with a backslash.
    static std::string Escape(std::string_view text);
    // Undoes Escape.
    static std::string Unescape(std::string_view text);

private:
    template <class T>
    static std::string CultureText(const T& value)
    {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char> || !std::is_arithmetic_v<T>)
            return fmt::format("{}", value);
        else if constexpr (std::is_same_v<T, float>)
            return Engine::Text::FormatFloat(value, Engine::Culture::Current());
        else if constexpr (std::is_floating_point_v<T>)
            return Engine::Text::FormatDouble(static_cast<double>(value), Engine::Culture::Current());
        else if constexpr (std::is_signed_v<T>)
            return Engine::Text::FormatInteger(static_cast<long long>(value), Engine::Culture::Current());
        else
            return Engine::Text::FormatInteger(static_cast<unsigned long long>(value), Engine::Culture::Current());
    }
};

// Releases a builder's memory instead of only emptying it.
class StringBuilderExtension {
public:
    StringBuilderExtension() = delete;
    static void Clear(std::string& builder);
};

} // namespace Qor::Extensions
