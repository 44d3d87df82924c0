/*
 * Formats floats for display through a culture, first turning each into the double its shortest
 * text stands for, and converts seconds to time spans within the span's limits.
 */
#include "foundation/extensions/float_extension.h"

#include "engine/core/log.h"
#include "engine/text/culture.h"

#include <charconv>
#include <cmath>

namespace Qor::Extensions {
namespace {

// The double that the float's shortest text reads as.
double AsShown(float value)
{
    // Infinities and not-a-number skip the round trip through text.
    if (!std::isfinite(value))
        return value;
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shown = value;
    // Widening 0.1f directly gives about 0.1000000015; reading back its text "0.1" gives the
    // double nearest 0.1, so rounding follows the visible digits.
    std::from_chars(buffer, written.ptr, shown);
    return shown;
}

} // namespace

std::string FloatExtension::ToStringCulture(float value, int digits, std::string_view cultureName)
{
    return Engine::Culture::Get(cultureName).FormatNumber(AsShown(value), digits);
}

std::string FloatExtension::ToStringCultureCurrency(float value, std::string_view cultureName)
{
    return Engine::Culture::Get(cultureName).FormatCurrency(AsShown(value));
}

std::string FloatExtension::ToStringPercentage(float value)
{
    return Engine::Culture::Current().FormatPercent(AsShown(value), 0);
}

Engine::TimeSpan FloatExtension::ToTimeSpan(float seconds)
{
    using Engine::TimeSpan;
    // Tested first because not-a-number fails both range comparisons below and would reach
    // FromSeconds.
    if (std::isnan(seconds)) {
        Engine::Log::Error("FloatExtension.ToTimeSpan: the seconds are not a number; using 0");
        return TimeSpan::Zero;
    }
    if (seconds <= TimeSpan::MinValue.TotalSeconds())
        return TimeSpan::MinValue;
    if (seconds >= TimeSpan::MaxValue.TotalSeconds())
        return TimeSpan::MaxValue;
    return TimeSpan::FromSeconds(seconds);
}

// So 0 and 5 match, while 0 and -5 do not.
bool FloatExtension::HaveSameSign(float a, float b) { return (a >= 0.0f) == (b >= 0.0f); }

} // namespace Qor::Extensions
