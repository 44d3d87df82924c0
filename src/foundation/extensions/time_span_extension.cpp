/*
 * Formats time spans as timer texts by joining zero-padded fields, with whole totals for the
 * leading field of the fixed forms.
 */
#include "foundation/extensions/time_span_extension.h"

#include <fmt/format.h>

#include <cmath>

namespace Qor::Extensions {
namespace {

std::string Pad2(long long value)
{
    // The sign counts towards fmt's width, so -5 under {:02} would give "-5"; padding the positive
    // value gives "-05".
    return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

long long Floor(double value) { return static_cast<long long>(std::floor(value)); }

} // namespace

std::string TimeSpanExtension::ToTimeString(Engine::TimeSpan span)
{
    // Integer division drops the last digit, so 999 ms shows as 99 and never as 100.
    return Pad2(Floor(span.TotalMinutes())) + ":" + Pad2(span.Seconds()) + "." + Pad2(span.Milliseconds() / 10);
}

std::string TimeSpanExtension::ToDayTimeString(Engine::TimeSpan span)
{
    return Pad2(Floor(span.TotalHours())) + ":" + Pad2(span.Minutes()) + ":" + Pad2(span.Seconds());
}

std::string TimeSpanExtension::ToDynamicTimeString(Engine::TimeSpan span, std::string_view dayWord)
{
    // 25 hours are about 1.04 days and show as 2; exactly 24 hours show as 1.
    if (span.Days() >= 1)
        return fmt::format("{} {}", static_cast<long long>(std::ceil(span.TotalDays())), dayWord);
    if (span.Hours() == 0)
        return Pad2(span.Minutes()) + ":" + Pad2(span.Seconds());
    return fmt::format("{}:", span.Hours()) + Pad2(span.Minutes()) + ":" + Pad2(span.Seconds());
}

} // namespace Qor::Extensions
