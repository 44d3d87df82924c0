#pragma once

#include "engine/time/time_span.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A point on the proleptic Gregorian calendar: ticks of 100 ns since 0001-01-01 00:00:00,
// up to the last tick of 9999-12-31. Anything that would leave that range throws
// std::out_of_range; a NaN amount throws std::invalid_argument.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01
    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind)
    {
        if (ticks < 0 || ticks > MaxTicks)
            ThrowTicksOutOfRange(ticks);
    }
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    Engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    // Fractional amounts are rounded to the nearest tick.
    DateTime AddMilliseconds(double milliseconds) const { return AddUnits(milliseconds, TimeSpan::TicksPerMillisecond); }
    DateTime AddSeconds(double seconds) const { return AddUnits(seconds, TimeSpan::TicksPerSecond); }
    DateTime AddMinutes(double minutes) const { return AddUnits(minutes, TimeSpan::TicksPerMinute); }
    DateTime AddHours(double hours) const { return AddUnits(hours, TimeSpan::TicksPerHour); }
    DateTime AddDays(double days) const { return AddUnits(days, TimeSpan::TicksPerDay); }
    // Calendar months: the day is cut to the length of the target month, so
    // January 31 plus one month is the last day of February. The time of day stays.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    friend DateTime operator+(const DateTime& time, TimeSpan span) { return time.Add(span); }
    friend DateTime operator-(const DateTime& time, TimeSpan span);
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a.ticks_ - b.ticks_); }

    // The kind takes no part in comparisons, only the ticks.
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

    // A UTC time stays as it is; others are taken as local time. Results beyond the
    // range are held at MinValue or MaxValue, since a zone shift near the ends is no fault.
    DateTime ToUniversalTime() const;
    // A local time stays as it is; others are taken as UTC.
    DateTime ToLocalTime() const;

    // "yyyy-MM-dd HH:mm:ss", the form shown and stored as text.
    std::string ToString() const;
    // ISO 8601 round trip: "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" for UTC, the local
    // offset ("+02:00") for local time, nothing for an unspecified kind.
    std::string ToIsoString() const;

    // Reads both text forms leniently: surrounding white space, one-digit fields other
    // than the year, ' ' or 'T' before the time, optional seconds, 1 to 7 fraction digits.
    // A "Z" gives a UTC time, an offset gives that instant in local time, no zone an
    // unspecified kind. A date alone means midnight. Nothing for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    [[noreturn]] static void ThrowTicksOutOfRange(std::int64_t ticks);
    DateTime AddUnits(double amount, std::int64_t ticksPerUnit) const;
    void Civil(int& year, int& month, int& day) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};

// The offset of local time from UTC. By default the operating system's zone, daylight
// saving included; a fixed offset can be configured instead (tests do, so their
// local times do not depend on the machine). Thread-safe.
class LocalTimeZone {
public:
    // The offset in force at a UTC instant.
    static TimeSpan UtcOffset(const DateTime& utc);
    // Throws std::out_of_range beyond ±14 hours.
    static void SetFixedOffset(TimeSpan offset);
    static void UseSystemZone();
};

} // namespace Engine
