/*
 * Checked arithmetic and the text form for a 64-bit tick count. Building from parts, scaling from
 * a double, negating, adding and subtracting all test the range before handing out a value, so an
 * overflow ends in an exception and not in a wrapped span. ToString splits the magnitude with
 * plain divisions and puts the sign in front.
 */
#include "engine/time/time_span.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Engine {


// The parts are summed as they come, so they may pass their usual ranges or differ in sign: 1 hour
// and -30 minutes make 30 minutes.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
{
    // In milliseconds the sum of int32 parts cannot overflow; only the step to ticks can.
    const std::int64_t totalMs = std::int64_t{days} * 86'400'000 + std::int64_t{hours} * 3'600'000 +
                                 std::int64_t{minutes} * 60'000 + std::int64_t{seconds} * 1000 + milliseconds;
    if (__builtin_mul_overflow(totalMs, TicksPerMillisecond, &ticks_))
        throw std::overflow_error(fmt::format("TimeSpan: {} days, {}:{}:{}.{} is too long", days, hours, minutes,
                                              seconds, milliseconds));
}

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit)
{
    if (std::isnan(value))
        throw std::invalid_argument("TimeSpan: NaN is not a length of time");
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // 2^63 is exact as a double, and every double below it fits an int64 once rounded.
    constexpr double limit = 9223372036854775808.0;
    // Infinity passes the NaN test and is stopped here. -2^63 itself is allowed because it is the
    // lowest int64, while +2^63 is one too many.
    if (!(ticks >= -limit && ticks < limit))
        throw std::overflow_error(fmt::format("TimeSpan: {} ticks is out of range", ticks));
    // Halves round away from zero: 2.5 ticks become 3, and -2.5 become -3.
    return TimeSpan(std::llround(ticks));
}

TimeSpan TimeSpan::operator-() const
{
    // The lowest int64 has no positive counterpart, so negating it would be undefined behaviour.
    if (ticks_ == INT64_MIN)
        throw std::overflow_error("TimeSpan: the negation of MinValue is out of range");
    return TimeSpan(-ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum))
        throw std::overflow_error("TimeSpan: the sum is out of range");
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference))
        throw std::overflow_error("TimeSpan: the difference is out of range");
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const
{
    // The magnitude in unsigned arithmetic, so MinValue prints too.
    const std::uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : ticks_;
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t hours = magnitude / TicksPerHour % 24;
    const std::uint64_t minutes = magnitude / TicksPerMinute % 60;
    const std::uint64_t seconds = magnitude / TicksPerSecond % 60;
    const std::uint64_t fraction = magnitude % TicksPerSecond;

    std::string text = ticks_ < 0 ? "-" : "";
    if (days != 0)
        text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    // Padded to seven digits because a tick is a ten-millionth of a second: -15,000,000 ticks
    // print as "-00:00:01.5000000".
    if (fraction != 0)
        text += fmt::format(".{:07}", fraction);
    return text;
}

} // namespace Engine
