/*
 * Holds a moment as a count of ticks since 0001-01-01 and converts it to and from calendar fields,
 * text, and local or universal time. Constructors and Parse check the fields before building the
 * count; Civil splits it again for the date getters, month arithmetic and formatting. Arithmetic
 * throws when a result leaves the range, while zone conversions stop at its ends. Offsets come
 * from one process-wide atomic value, or from the operating system while that holds its marker.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Engine {
namespace {

// Entry m - 1 is the number of days before month m and entry m the number up to its end, so their
// difference is the month's length: 59 - 31 = 28 for February. The thirteenth entry makes this
// work for December.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Four 100-year spans of 36'524 days make 146'096, one day short of 400 years, and four 365-day
// years fall one short of 1'461. Civil has to allow for both odd days.
constexpr std::int64_t DaysPer400Years = 146'097;
constexpr std::int64_t DaysPer100Years = 36'524;
constexpr std::int64_t DaysPer4Years = 1'461;

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
const int* DaysToMonth(int year) { return Leap(year) ? DaysToMonth366 : DaysToMonth365; }

bool ValidDate(int year, int month, int day)
{
    // The month must be checked before it is used as an index into the table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const int* table = DaysToMonth(year);
    return day <= table[month] - table[month - 1];
}

bool ValidTime(int hour, int minute, int second)
{
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// For a valid date only.
std::int64_t DateToTicks(int year, int month, int day)
{
    // Counts the whole years before this one, with their leap days, then the days within the year.
    // For 2024-03-01, y is 2023: 738'395 + 505 - 20 + 5 + 60 + 1 - 1 = 738'945 days.
    const std::int64_t y = year - 1;
    const std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second)
{
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

// Called from the constructor's initializer list, so a bad field throws before there is an object.
// A second of 60 is refused as well.
std::int64_t CheckedTicks(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    if (!ValidDate(year, month, day))
        throw std::out_of_range(fmt::format("DateTime: {:04}-{:02}-{:02} is not a valid date", year, month, day));
    if (!ValidTime(hour, minute, second) || millisecond < 0 || millisecond > 999)
        throw std::out_of_range(fmt::format("DateTime: {:02}:{:02}:{:02}.{:03} is not a valid time of day", hour,
                                            minute, second, millisecond));
    return DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
           millisecond * TimeSpan::TicksPerMillisecond;
}

[[noreturn]] void ThrowResultOutOfRange()
{
    throw std::out_of_range("DateTime: the result lies outside 0001-01-01 to 9999-12-31");
}

// Used by the zone conversions: midnight of 0001-01-01 at +02:00 would be two hours before the
// range in UTC and becomes tick 0.
std::int64_t Clamped(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

// INT64_MIN: no fixed offset, the operating system's zone is used.
constexpr std::int64_t SystemZone = INT64_MIN;
// Atomic, so one thread can change the zone while others convert.
std::atomic<std::int64_t> fixedOffsetTicks{SystemZone};

std::int64_t SystemOffsetTicks(std::int64_t utcTicks)
{
    const std::time_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // localtime_r fills this local struct, so threads share no buffer. A failed call counts as
    // offset zero.
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    return local.tm_gmtoff * TimeSpan::TicksPerSecond;
}

// The offset that was in force at a local time: the offset at the instant it names.
std::int64_t OffsetForLocalTicks(std::int64_t localTicks)
{
    const std::int64_t fixed = fixedOffsetTicks.load();
    if (fixed != SystemZone)
        return fixed;
    // The inner call reads the local time as if it were UTC, which gives a first guess; the outer
    // call looks up the offset at the instant that guess yields. Where +01:00 turns to +02:00 at
    // 01:00 UTC, local 01:30 is first guessed as +02:00, which leads to 23:30 UTC and the right
    // answer, +01:00.
    return SystemOffsetTicks(localTicks - SystemOffsetTicks(localTicks));
}

std::string ZoneSuffix(DateTimeKind kind, std::int64_t localTicks)
{
    if (kind == DateTimeKind::Utc)
        return "Z";
    if (kind == DateTimeKind::Unspecified)
        return "";
    const std::int64_t minutes = OffsetForLocalTicks(localTicks) / TimeSpan::TicksPerMinute;
    // Splitting the magnitude keeps the sign out of the parts: -90 minutes prints as "-01:30",
    // while dividing -90 itself would give -1 and -30.
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

// Reads the text forms front to back.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // The '\0' at the end matches no digit or separator, so Take and Number need no end test of
    // their own.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++pos_;
        return true;
    }
    // minDigits to maxDigits decimal digits; `count` receives how many were read.
    bool Number(int minDigits, int maxDigits, int& value, int* count = nullptr)
    {
        // Digits read stay consumed even when there are too few, so a caller gives up rather than
        // trying another form. The widest call asks for seven digits, which an int holds.
        int digits = 0;
        value = 0;
        while (digits < maxDigits && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        if (count)
            *count = digits;
        return digits >= minDigits;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    // A non-space character is known to exist here, so find_last_not_of cannot return npos.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

void DateTime::ThrowTicksOutOfRange(std::int64_t ticks)
{
    throw std::out_of_range(fmt::format("DateTime: {} ticks lies outside 0 to {}", ticks, MaxTicks));
}

// The shorter constructors all lead to the one with milliseconds, where the fields are checked.
DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(CheckedTicks(year, month, day, hour, minute, second, millisecond)), kind_(kind)
{
}

bool DateTime::IsLeapYear(int year)
{
    if (year < 1 || year > 9999)
        throw std::out_of_range(fmt::format("DateTime: year {} lies outside 1 to 9999", year));
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        throw std::out_of_range(fmt::format("DateTime: month {} lies outside 1 to 12", month));
    // Goes through IsLeapYear, not Leap, so that a year outside 1 to 9999 throws.
    const int* table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return table[month] - table[month - 1];
}

void DateTime::Civil(int& year, int& month, int& day) const
{
    // Whole 400-, 100-, 4- and 1-year cycles; the last year of a cycle may be the 4th
    // (or 4th century) only on its final, leap day.
    std::int64_t n = ticks_ / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    // The cap matters on the last day of a cycle. For 0400-12-31, n is 146'096 and the quotient 4
    // is held at 3, leaving 36'524; 24 four-year spans leave 1'460, whose quotient 4 is again held
    // at 3, leaving 365. The year is 300 + 96 + 3 + 1 = 400 and day 365 falls on 31 December.
    const std::int64_t y100 = std::min<std::int64_t>(n / DaysPer100Years, 3);
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    const std::int64_t y1 = std::min<std::int64_t>(n / 365, 3);
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* table = DaysToMonth(year);
    month = 1;
    // n is counted from 0 and smaller than the year's length, so the loop stops at month 12 at the
    // latest.
    while (n >= table[month])
        ++month;
    day = static_cast<int>(n - table[month - 1] + 1);
}

// Year, Month and Day each repeat the whole split, so code that needs several parts calls Civil
// once instead.
int DateTime::Year() const
{
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return year;
}

int DateTime::Month() const
{
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return month;
}

int DateTime::Day() const
{
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return day;
}

// Day 0 maps to 1 and day 6 to 0, so the enum has to count from Sunday as 0.
Engine::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const
{
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    // Counted from 1: 1 March of a leap year is 60 + 1 = 61.
    return DaysToMonth(year)[month - 1] + day;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    std::int64_t sum = 0;
    // Signed overflow is undefined in C++, so the builtin has to detect it before the range test
    // means anything.
    if (__builtin_add_overflow(ticks_, ticks, &sum) || sum < 0 || sum > MaxTicks)
        ThrowResultOutOfRange();
    return DateTime(sum, kind_);
}

DateTime DateTime::AddUnits(double amount, std::int64_t ticksPerUnit) const
{
    if (std::isnan(amount))
        throw std::invalid_argument("DateTime: cannot add NaN");
    // Fractions of a unit count, rounded to the nearest tick. The range test below must come
    // before llround, whose result is unspecified for values too large for it; an infinite amount
    // fails that test too.
    const double ticks = amount * static_cast<double>(ticksPerUnit);
    // Beyond the width of the whole range no start can stay inside it.
    if (!(std::fabs(ticks) <= static_cast<double>(MaxTicks)))
        ThrowResultOutOfRange();
    return AddTicks(std::llround(ticks));
}

DateTime DateTime::AddMonths(int months) const
{
    constexpr int monthsInRange = 12 * 10'000;
    // Bounding the argument first keeps the sum below from overflowing an int.
    if (months < -monthsInRange || months > monthsInRange)
        ThrowResultOutOfRange();
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    const int index = year * 12 + (month - 1) + months; // months since the start of year 0
    // Index 12 is January of year 1 and 120'000 would be January of year 10'000.
    if (index < 12 || index >= 10'000 * 12)
        ThrowResultOutOfRange();
    year = index / 12;
    month = index % 12 + 1;
    // A day the target month lacks becomes its last day. 2024-01-31 plus one month has index
    // 24'289, so year 2024 and month 2, and the day is min(31, 60 - 31) = 29. The time of day is
    // added back unchanged.
    day = std::min(day, DaysToMonth(year)[month] - DaysToMonth(year)[month - 1]);
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const
{
    // Checked before the multiplication, which could overflow. 29 February moved to a common year
    // ends on the 28th, through AddMonths.
    if (years < -10'000 || years > 10'000)
        ThrowResultOutOfRange();
    return AddMonths(years * 12);
}

DateTime operator-(const DateTime& time, TimeSpan span)
{
    // Subtracts directly instead of adding the negated span, because the smallest 64-bit value has
    // no negation.
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(time.ticks_, span.Ticks(), &difference) || difference < 0 ||
        difference > DateTime::MaxTicks)
        ThrowResultOutOfRange();
    return DateTime(difference, time.kind_);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind_ == DateTimeKind::Utc)
        return *this;
    // An Unspecified time is taken as local here, whereas ToLocalTime takes it as UTC.
    return DateTime(Clamped(ticks_ - OffsetForLocalTicks(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (kind_ == DateTimeKind::Local)
        return *this;
    return DateTime(Clamped(ticks_ + LocalTimeZone::UtcOffset(*this).Ticks()), DateTimeKind::Local);
}

std::string DateTime::ToString() const
{
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, Hour(), Minute(), Second());
}

std::string DateTime::ToIsoString() const
{
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    // The remainder below one second is printed as seven digits, one per tick place, so no
    // precision is lost.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", year, month, day, Hour(), Minute(), Second(),
                       ticks_ % TimeSpan::TicksPerSecond, ZoneSuffix(kind_, ticks_));
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Reader in(Trimmed(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
    // The year needs exactly four digits, month and day one or two, so "2024-3-5" is accepted.
    if (!in.Number(4, 4, year) || !in.Take('-') || !in.Number(1, 2, month) || !in.Take('-') ||
        !in.Number(1, 2, day))
        return std::nullopt;

    // The time is optional, but once a separator is read, hour and minute must follow:
    // "2024-03-05T" fails.
    if (in.Take(' ') || in.Take('T')) {
        if (!in.Number(1, 2, hour) || !in.Take(':') || !in.Number(1, 2, minute))
            return std::nullopt;
        if (in.Take(':')) {
            if (!in.Number(1, 2, second))
                return std::nullopt;
            if (in.Take('.')) {
                int digits = 0;
                if (!in.Number(1, 7, fraction, &digits))
                    return std::nullopt;
                // Pads the fraction to seven places, which makes it a number of ticks: ".25" is
                // read as 25 with two digits and becomes 2'500'000.
                for (; digits < 7; ++digits)
                    fraction *= 10;
            }
        }
    }

    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetTicks = 0;
    // The zone part may follow a bare date as well as a time.
    if (in.Take('Z')) {
        kind = DateTimeKind::Utc;
    } else if (const char sign = in.Peek(); sign == '+' || sign == '-') {
        in.Take(sign);
        int offsetHours = 0, offsetMinutes = 0;
        if (!in.Number(2, 2, offsetHours))
            return std::nullopt;
        if (!in.AtEnd()) { // "+hh", "+hh:mm" or "+hhmm"
            in.Take(':');
            if (!in.Number(2, 2, offsetMinutes))
                return std::nullopt;
        }
        if (offsetHours > 14 || offsetMinutes > 59)
            return std::nullopt;
        offsetTicks = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
        if (sign == '-')
            offsetTicks = -offsetTicks;
        kind = DateTimeKind::Local;
    }
    // Must come before DateToTicks, which indexes its table by month unchecked. Text left over
    // fails too, and bad fields give nullopt here where the constructors throw.
    if (!in.AtEnd() || !ValidDate(year, month, day) || !ValidTime(hour, minute, second))
        return std::nullopt;

    const std::int64_t ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + fraction;
    if (kind != DateTimeKind::Local)
        return DateTime(ticks, kind);
    // A written offset fixes the instant, and the result shows it in the current local zone, not
    // as written: 12:00+02:00 is 10:00 UTC and, with the zone set to +05:00, comes back as 15:00.
    const std::int64_t utc = ticks - offsetTicks;
    if (utc < 0 || utc > MaxTicks)
        return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

// Reads the argument's ticks as UTC whatever its kind says.
TimeSpan LocalTimeZone::UtcOffset(const DateTime& utc)
{
    const std::int64_t fixed = fixedOffsetTicks.load();
    return TimeSpan(fixed != SystemZone ? fixed : SystemOffsetTicks(utc.Ticks()));
}

void LocalTimeZone::SetFixedOffset(TimeSpan offset)
{
    // The limits also keep the marker value for the system zone from ever being stored as an
    // offset.
    if (offset < TimeSpan(0, -14, 0, 0) || offset > TimeSpan(0, 14, 0, 0))
        throw std::out_of_range("LocalTimeZone: an offset lies within -14:00 to +14:00, not " + offset.ToString());
    fixedOffsetTicks.store(offset.Ticks());
}

void LocalTimeZone::UseSystemZone() { fixedOffsetTicks.store(SystemZone); }

} // namespace Engine
