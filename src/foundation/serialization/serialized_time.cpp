/*
 * Turns five calendar fields into ticks or an engine date-time, and a date-time back into fields.
 * The date and the time of day are checked and converted apart, and Ticks() adds the two results.
 */
#include "foundation/serialization/serialized_time.h"

#include "engine/reflection/registration.h"

#include <stdexcept>

namespace Qor {

std::int64_t SerializedTime::DateToTicks(int year, int month, int day)
{
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        const auto& days = leap ? DaysToMonth366 : DaysToMonth365;
        // Neighbouring table entries differ by the month's length: February has 60 - 31 = 29 days
        // in a leap year, otherwise 59 - 31 = 28.
        if (day >= 1 && day <= days[month] - days[month - 1]) {
            const std::int64_t y = year - 1;
            // Counts whole days before the date, leap days included. For 1 March 2000, y is 1999:
            // 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179 days.
            return (y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1) * TicksPerDay;
        }
    }
    throw std::out_of_range("BadYearMonthDay");
}

std::int64_t SerializedTime::TimeToTicks(int hour, int minute)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        throw std::out_of_range("BadHourMinuteSecond");
    return minute * TicksPerMinute + hour * TicksPerHour;
}

Engine::DateTime SerializedTime::ToDateTime() const
{
    return Engine::DateTime(year, month, day, hour, minute, 0);
}

SerializedTime SerializedTime::FromDateTime(const Engine::DateTime& dateTime)
{
    return SerializedTime(dateTime.Year(), dateTime.Month(), dateTime.Day(), dateTime.Hour(), dateTime.Minute());
}

} // namespace Qor

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using Qor::SerializedTime;
    Class<SerializedTime>("Qor.SerializedTime")
        .Serializable()
        .Field("year", &SerializedTime::year)
        .Field("month", &SerializedTime::month)
        .Field("day", &SerializedTime::day)
        .Field("hour", &SerializedTime::hour)
        .Field("minute", &SerializedTime::minute);
}
