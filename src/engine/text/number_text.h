#pragma once

#include "engine/text/culture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers and booleans in stored and authored text. Texts are written in one invariant
// form; reading takes that form first and the culture's form after it, so a value written
// under any device culture reads back the same under any other.
namespace Engine::Text {

// The general form with at most 7 significant digits, "." as decimal point and an
// exponent where needed ("1.5", "-0.25", "1E-05", "1.234568E+07"); "NaN", "Infinity",
// "-Infinity".
std::string FormatFloat(float value);

// A value's text form for people, in a culture: the general form above (doubles with 15
// significant digits) and whole numbers without digit grouping, written with the
// culture's decimal separator and minus sign ("-1,5" under de-DE).
std::string FormatFloat(float value, const Culture& culture);
std::string FormatDouble(double value, const Culture& culture);
std::string FormatInteger(long long value, const Culture& culture);
std::string FormatInteger(unsigned long long value, const Culture& culture);

// Surrounding white space, a leading sign and an exponent are accepted. The invariant
// form is tried first, then the culture's, which differs only by its decimal separator
// ("1,5" under de-DE). Group separators are not accepted: "1,5" under en-US is no number,
// never 15. Values beyond the float range are no number.
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Current());

// Decimal digits with surrounding white space and a leading "+" or "-"; none outside the
// type's range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// As above; a "-" sign is refused.
std::optional<std::uint64_t> ParseUInt64(std::string_view text);

// "true" or "false" in any letter case, with surrounding white space.
std::optional<bool> ParseBool(std::string_view text);

} // namespace Engine::Text
