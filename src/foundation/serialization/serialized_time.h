#pragma once

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

#include <array>
#include <cstdint>

namespace Qor {

// A calendar time to the minute, stored as its five fields. The fields are not checked
// when set; conversions to ticks or a date-time throw std::out_of_range for invalid ones.
struct SerializedTime {
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;
    // Days before each month, in a common and in a leap year.
    static constexpr std::array<int, 13> DaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    static constexpr std::array<int, 13> DaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;

    constexpr SerializedTime() = default;
    constexpr explicit SerializedTime(int year, int month = 0, int day = 0, int hour = 0, int minute = 0)
        : year(year), month(month), day(day), hour(hour), minute(minute)
    {
    }

    int Year() const { return year; }
    int Month() const { return month; }
    int Day() const { return day; }
    int Minute() const { return minute; }

    // Ticks of 100 ns since 0001-01-01 00:00. Throws std::out_of_range "BadYearMonthDay" or
    // "BadHourMinuteSecond".
    std::int64_t Ticks() const { return DateToTicks(year, month, day) + TimeToTicks(hour, minute); }
    static std::int64_t DateToTicks(int year, int month, int day);
    static std::int64_t TimeToTicks(int hour, int minute);

    // With 0 seconds, kind unspecified; throws for invalid fields as the date-time does.
    Engine::DateTime ToDateTime() const;
    // Seconds and below are dropped.
    static SerializedTime FromDateTime(const Engine::DateTime& dateTime);

    // By the calendar: a month added to 31 January gives the last day of February.
    SerializedTime AddYears(int years) const { return FromDateTime(ToDateTime().AddYears(years)); }
    SerializedTime AddMonths(int months) const { return FromDateTime(ToDateTime().AddMonths(months)); }
    SerializedTime AddDays(int days) const { return FromDateTime(ToDateTime().AddDays(days)); }
    SerializedTime AddMinutes(int minutes) const { return FromDateTime(ToDateTime().AddMinutes(minutes)); }

    friend SerializedTime operator+(const SerializedTime& time, Engine::TimeSpan span)
    {
        return FromDateTime(time.ToDateTime() + span);
    }
    friend SerializedTime operator-(const SerializedTime& time, Engine::TimeSpan span)
    {
        return FromDateTime(time.ToDateTime() - span);
    }

    // Compared as date-times.
    friend bool operator==(const SerializedTime& a, const SerializedTime& b) { return a.ToDateTime() == b.ToDateTime(); }
    friend auto operator<=>(const SerializedTime& a, const SerializedTime& b) { return a.ToDateTime() <=> b.ToDateTime(); }

    // Field by field, without conversion.
    bool Equals(const SerializedTime& other) const
    {
        return year == other.year && month == other.month && day == other.day && hour == other.hour &&
               minute == other.minute;
    }
    // The year takes no part.
    int GetHashCode() const { return month ^ (day << 2) ^ (hour >> 2) ^ (minute >> 1); }
};

} // namespace Qor
