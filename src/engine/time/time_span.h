/*
 * A value type around one signed tick count, which is its whole state. The factories taking a
 * double go through FromUnits, which rounds and checks the range, while the tick constructor and
 * FromTicks store the count unchanged. Component getters cut the span into whole parts, and the
 * Total getters give the entire span in one unit as a double.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

// A signed length of time in ticks of 100 ns. Every operation that could leave the
// int64 range throws std::overflow_error instead; NaN throws std::invalid_argument.
class TimeSpan {
public:
    // Each larger unit is built from the one before it, and the divisions below rely on all of
    // them being in ticks.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    // Declared here but defined below the class, because a constexpr object of the type needs the
    // type to be complete.
    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer, whose unit is unknown, does not turn into a span unnoticed.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // Rounded to the nearest tick.
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
    // For example 1.5 hours times 36,000,000,000 is 54,000,000,000 ticks.
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }
    static TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    // Whole components; a negative span has negative components.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // Integer division and remainder both cut toward zero, so -90 minutes give Hours -1 and
    // Minutes -30, which add up to the span again.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // A double holds 53 bits exactly, so beyond about 28 years of ticks the conversion can lose
    // the last ones. Compare Ticks when exactness matters.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan operator-() const;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    // The sum is worked out before the assignment, so when it throws this span keeps its old
    // value.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    // Compares ticks_, the sole data member, and the defaulted form supplies == as well.
    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;

    // "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the fraction only when
    // it is not zero.
    std::string ToString() const;

private:
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
// One tick further from zero than MaxValue, which is why this value alone cannot be negated.
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

} // namespace Engine
