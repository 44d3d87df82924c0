/*
 * Computes how long to wait until a notification is due, reading the same date fields either as a
 * repeat interval or as a local calendar time.
 */
#include "online/review/push_notification.h"

#include "engine/core/log.h"

#include <ctime>

namespace Mewsly {

bool PushNotification::HasValidDate() const
{
    // Ranges are checked before the casts below, which would turn negative values into large
    // unsigned ones.
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return false;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Settles the length of the month: 2024-02-29 passes, 2023-02-29 does not.
    return date.ok();
}

std::chrono::seconds PushNotification::TimeSpan() const { return TimeSpan(std::chrono::system_clock::now()); }

std::chrono::seconds PushNotification::TimeSpan(std::chrono::system_clock::time_point now) const
{
    using namespace std::chrono;
    // Here the fields are a length of time, not a date, so now is ignored: day 1, hour 2, minute
    // 30 give 95400 seconds.
    if (repeatedNotification)
        return hours(24) * day + hours(hour) + minutes(minute) + seconds(second);
    if (!HasValidDate()) {
        Engine::Log::Warning("PushNotification " + std::to_string(id) + ": " + std::to_string(year) + "-" +
                             std::to_string(month) + "-" + std::to_string(day) +
                             " is not a valid date; its time span is zero");
        return seconds(0);
    }
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    const std::time_t at = std::mktime(&local);
    if (at == static_cast<std::time_t>(-1))
        return seconds(0);
    // Negative once the date has passed; fractions of a second are cut off toward zero.
    return duration_cast<seconds>(system_clock::from_time_t(at) - now);
}

} // namespace Mewsly
