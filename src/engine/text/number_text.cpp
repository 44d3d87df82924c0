/*
 * Converts numbers and booleans to text and back. Formatting first builds an invariant text with
 * "." and "-", then InCulture puts in the culture's own symbols. Parsing trims the text, drops one
 * plus sign for numbers and accepts a number only if std::from_chars consumes everything; bad
 * input gives an empty optional.
 */
#include "engine/text/number_text.h"

#include "engine/text/icu_string.h"
#include "engine/text/text.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <charconv>
#include <cmath>

namespace Engine::Text {
namespace {

// The text without one leading "+", unless a "-" follows it.
std::string_view WithoutPlus(std::string_view text)
{
    // std::from_chars takes a minus but no plus. "+5" becomes "5", while "+-5" and a lone "+" keep
    // their plus and are refused by the callers.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    const std::string trimmed = Trim(text);
    // A view into `trimmed`, which therefore has to stay a named local.
    const std::string_view digits = WithoutPlus(trimmed);
    if (digits.empty() || digits[0] == '+')
        return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses numbers out of range, such as 2147483648 for 32 bits, and leftovers, such as the
    // ".0" of "12.0".
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::optional<float> ParseInvariantFloat(std::string_view text)
{
    text = WithoutPlus(text);
    if (text.empty() || text[0] == '+')
        return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Symbol(const Culture& culture, icu::DecimalFormatSymbols::ENumberFormatSymbol symbol, const char* fallback)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale =
        culture.Name().empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(culture.Name(), status);
    const icu::DecimalFormatSymbols symbols(locale, status);
    // ICU calls do nothing once the status holds a failure, so one test covers both the locale and
    // the symbols.
    if (U_FAILURE(status))
        return fallback;
    return detail::FromIcu(symbols.getSymbol(symbol));
}

std::string DecimalSeparator(const Culture& culture)
{
    return Symbol(culture, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, ".");
}

// An invariant number text with the culture's decimal separator and minus sign.
std::string InCulture(std::string_view invariant, const Culture& culture)
{
    const std::string separator = DecimalSeparator(culture);
    const std::string minus = Symbol(culture, icu::DecimalFormatSymbols::kMinusSignSymbol, "-");
    std::string text;
    // One pass, so a symbol just inserted is never replaced in turn. The minus of an exponent
    // changes as well.
    for (const char c : invariant) {
        if (c == '.')
            text += separator;
        else if (c == '-')
            text += minus;
        else
            text += c;
    }
    return text;
}

} // namespace

std::string FormatFloat(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Seven significant digits, without trailing zeros: 0.1f gives "0.1" and 12345678 gives
    // "1.234568E+07".
    return fmt::format("{:.7G}", value);
}

std::string FormatFloat(float value, const Culture& culture) { return InCulture(FormatFloat(value), culture); }

std::string FormatDouble(double value, const Culture& culture)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return InCulture(value > 0 ? "Infinity" : "-Infinity", culture);
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 gives "0.3", or "0,3" in German.
    return InCulture(fmt::format("{:.15G}", value), culture);
}

// No digit grouping, unlike Culture::FormatInteger.
std::string FormatInteger(long long value, const Culture& culture)
{
    return InCulture(std::to_string(value), culture);
}

// Without a sign or a decimal separator there is nothing for the culture to change.
std::string FormatInteger(unsigned long long value, const Culture&) { return std::to_string(value); }

std::optional<float> ParseFloat(std::string_view text, const Culture& culture)
{
    const std::string trimmed = Trim(text);
    // The invariant reading wins in every culture: "1.234" is 1.234 even in German, where the
    // point groups digits.
    if (auto value = ParseInvariantFloat(trimmed))
        return value;
    const std::string separator = DecimalSeparator(culture);
    const auto at = trimmed.find(separator);
    // A text that has both a point and the culture's separator is refused, so German "1.234,5"
    // gives none.
    if (separator == "." || separator.empty() || at == std::string::npos || trimmed.find('.') != std::string::npos)
        return std::nullopt;
    // Only the first separator is replaced: "1,5" becomes "1.5", while "1,2,3" becomes "1.2,3" and
    // fails on its leftover.
    return ParseInvariantFloat(trimmed.substr(0, at) + '.' + trimmed.substr(at + separator.size()));
}

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseWhole<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }

// Being unsigned, it refuses any minus sign, even in "-0".
std::optional<std::uint64_t> ParseUInt64(std::string_view text) { return ParseWhole<std::uint64_t>(text); }

// Accepts just the two words, in any case; "1" or "yes" gives none.
std::optional<bool> ParseBool(std::string_view text)
{
    const std::string trimmed = Trim(text);
    if (EqualsOrdinalIgnoreCase(trimmed, "true"))
        return true;
    if (EqualsOrdinalIgnoreCase(trimmed, "false"))
        return false;
    return std::nullopt;
}

} // namespace Engine::Text
