/*
 * Pins down calendar dates and time spans that are both counted in ticks of 100 nanoseconds, dates
 * from 0001-01-01 and spans as a signed 64-bit number. Fields, arithmetic, zone conversion and
 * text forms are checked against literal values, then at the limits, where dates and spans report
 * failure with different exception types. The local zone is a process-wide setting: the fixture
 * fixes it before a test and puts the system zone back afterwards, and the one test that changes
 * the environment restores it itself. Equality of dates ignores the kind, so the tests check the
 * kind separately where it matters.
 */
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// Local time at a fixed +02:00, so nothing depends on the machine's zone.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { LocalTimeZone::SetFixedOffset(TimeSpan::FromHours(2)); }
    // Without this, the fixed offset would leak into later tests in the same process, including
    // those that don't use the fixture.
    void TearDown() override { LocalTimeZone::UseSystemZone(); }
};

TEST_F(DateTimeTest, KnownDatesHaveKnownTicksAndFields)
{
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // 730119 days lie between 0001-01-01 and 2000-01-01, times 864000000000 ticks a day.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A millisecond holds 10000 ticks, so 9999 more after .999 reach the last tick of the
    // calendar, .9999999.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue);

    const DateTime t(2016, 2, 29, 23, 59, 58, 125);
    EXPECT_EQ(t.Year(), 2016);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Millisecond(), 125);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(t.Date(), DateTime(2016, 2, 29));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 23, 59, 58, 125));

    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(2016, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue.DayOfYear(), 365);
}

TEST_F(DateTimeTest, EveryDayOfFourCenturiesReadsBackItsFields)
{
    // Covers all leap rules (4, 100, 400) and the cycle boundaries of the day count.
    std::int64_t expectedTicks = DateTime(1600, 1, 1).Ticks();
    // The count starts from the constructor's own value for 1600-01-01, so this loop proves that
    // the days follow each other without gaps; the absolute position is fixed by the known dates
    // above. The range includes 1600 and 2000 as leap years and 1700, 1800 and 1900 as common
    // ones.
    for (int year = 1600; year < 2001; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
                const DateTime date(year, month, day);
                // Asserting stops at the first wrong day; one slip in the day count would
                // otherwise report a failure for each of the many days after it.
                ASSERT_EQ(date.Ticks(), expectedTicks) << year << "-" << month << "-" << day;
                ASSERT_EQ(date.Year(), year);
                ASSERT_EQ(date.Month(), month);
                ASSERT_EQ(date.Day(), day);
                expectedTicks += TimeSpan::TicksPerDay;
            }
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(DateTime::IsLeapYear(2016));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2017));
    EXPECT_EQ(DateTime::DaysInMonth(2016, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2017, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2017, 12), 31);
}

TEST_F(DateTimeTest, MonthArithmeticCutsTheDayToTheTargetMonth)
{
    struct Case {
        int year, month, day, months;
        int toYear, toMonth, toDay;
    };
    // The month moves first and the day is then cut to fit: 2016-08-31 minus 30 months lands in
    // February 2014, which has 28 days. The last row goes back 9998 * 12 + 11 = 119987 months,
    // from the last month of the calendar to the first, and must not be refused.
    const Case cases[] = {
        {2016, 1, 31, 1, 2016, 2, 29},   {2017, 1, 31, 1, 2017, 2, 28},  {1900, 1, 31, 1, 1900, 2, 28},
        {2000, 1, 31, 1, 2000, 2, 29},   {2016, 12, 15, 1, 2017, 1, 15}, {2016, 1, 15, -1, 2015, 12, 15},
        {2016, 3, 31, -1, 2016, 2, 29},  {2016, 5, 31, 13, 2017, 6, 30}, {2016, 2, 29, 12, 2017, 2, 28},
        {2016, 2, 29, -48, 2012, 2, 29}, {2016, 8, 31, -30, 2014, 2, 28}, {1, 1, 1, 0, 1, 1, 1},
        {9999, 12, 31, -119987, 1, 1, 31},
    };
    for (const Case& c : cases) {
        // The time of day and the kind are set so that the loop can show that month arithmetic
        // leaves both untouched.
        const DateTime from(c.year, c.month, c.day, 10, 30, 15, DateTimeKind::Local);
        const DateTime to = from.AddMonths(c.months);
        EXPECT_EQ(to, DateTime(c.toYear, c.toMonth, c.toDay, 10, 30, 15))
            << from.ToString() << " + " << c.months << " months gave " << to.ToString();
        EXPECT_EQ(to.Kind(), DateTimeKind::Local);
    }
    EXPECT_EQ(DateTime(2016, 2, 29).AddYears(1), DateTime(2017, 2, 28));
    EXPECT_EQ(DateTime(2016, 2, 29).AddYears(-4), DateTime(2012, 2, 29));
}

TEST_F(DateTimeTest, AddingTimeAndTakingDifferences)
{
    const DateTime t(2016, 3, 31, 23, 0, 0);
    // Half past midnight on the next day, which here also crosses into April.
    EXPECT_EQ(t.AddHours(1.5), DateTime(2016, 4, 1, 0, 30, 0));
    EXPECT_EQ(t.AddDays(-31), DateTime(2016, 2, 29, 23, 0, 0));
    EXPECT_EQ(t.AddMinutes(-0.5), DateTime(2016, 3, 31, 22, 59, 30));
    EXPECT_EQ(t.AddSeconds(0.25).Millisecond(), 250);
    // The fraction must survive: 1.5 ms * 10000 ticks = 15000, where rounding to whole
    // milliseconds would give 10000 or 20000.
    EXPECT_EQ(t.AddMilliseconds(1.5).Ticks() - t.Ticks(), 15000);
    EXPECT_EQ(t + TimeSpan::FromDays(1) - TimeSpan::FromDays(1), t);

    // Two days, not one, because 2016-02-29 lies between them.
    EXPECT_EQ(DateTime(2016, 3, 1) - DateTime(2016, 2, 28), TimeSpan::FromDays(2));
    EXPECT_EQ(DateTime(2016, 2, 28) - DateTime(2016, 3, 1), TimeSpan::FromDays(-2));
    EXPECT_EQ((DateTime::MaxValue - DateTime::MinValue).Ticks(), DateTime::MaxTicks);

    // The kind takes no part in comparisons.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(5, DateTimeKind::Local), DateTime(6, DateTimeKind::Utc));
}

TEST_F(DateTimeTest, LeavingTheRangeThrowsOutOfRange)
{
    EXPECT_THROW(DateTime(2017, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2016, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2016, 1, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2016, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2016, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2016, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // MaxTicks itself is still a valid date, so the limit is inclusive.
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(2016, 0), std::out_of_range);

    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), std::out_of_range);
    // The plain sum would exceed the 64-bit range, so the limit has to be checked without first
    // computing a wrapped total.
    EXPECT_THROW(DateTime::MaxValue.AddTicks(INT64_MAX), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), std::out_of_range);
    // Far too large for a 64-bit integer. Converting such a double directly is undefined in C++,
    // so the range has to be tested while the value is still a double.
    EXPECT_THROW(DateTime::MinValue.AddDays(1e300), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(std::numeric_limits<double>::infinity()), std::out_of_range);
    // NaN is neither too large nor too small, and it gets its own exception type.
    EXPECT_THROW(DateTime::MinValue.AddSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(DateTime::MaxValue.AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddMonths(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddMonths(INT32_MAX), std::out_of_range);
    // Twelve times this number of years does not fit in 32 bits, so the conversion to months needs
    // wider arithmetic or an earlier check.
    EXPECT_THROW(DateTime::MaxValue.AddYears(INT32_MIN), std::out_of_range);
    // The smallest span has no positive counterpart in 64 bits, so subtraction can't be done by
    // negating and adding. Negating it throws std::overflow_error, while a date has to report
    // std::out_of_range.
    EXPECT_THROW(DateTime::MaxValue - TimeSpan::MinValue, std::out_of_range);
    EXPECT_THROW(DateTime::MinValue - TimeSpan::FromTicks(1), std::out_of_range);
}

TEST_F(DateTimeTest, ZoneConversionsUseTheConfiguredOffset)
{
    const DateTime utc(2016, 12, 31, 23, 30, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    // 23:30 plus two hours passes midnight and changes day, month and year together.
    EXPECT_EQ(local, DateTime(2017, 1, 1, 1, 30, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // A date already in the target kind is not shifted a second time.
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
    // Unspecified counts as local on the way to UTC and as UTC on the way to local.
    EXPECT_EQ(DateTime(2017, 1, 1, 1, 30, 0).ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2016, 12, 31, 23, 30, 0).ToLocalTime(), local);

    // A shift past the calendar's ends holds at the end.
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue);
    EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime(), DateTime::MinValue);

    EXPECT_THROW(LocalTimeZone::SetFixedOffset(TimeSpan::FromHours(14.5)), std::out_of_range);
}

TEST(LocalTimeZone, SystemZoneFollowsDaylightSaving)
{
    // A POSIX rule needs no zone database: CET, +01:00 in winter and +02:00 in summer.
    const char* saved = std::getenv("TZ");
    // Copied into a string before setenv, which may invalidate the pointer returned by getenv. An
    // unset variable is kept apart from an empty one so that either can be restored.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    // POSIX counts offsets westward, so CET-1 means one hour ahead of UTC. Summer time runs from
    // the last Sunday in March to the last Sunday in October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library read the changed TZ; it is needed again after the old value is put back.
    tzset();
    LocalTimeZone::UseSystemZone();

    EXPECT_EQ(LocalTimeZone::UtcOffset(DateTime(2016, 1, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan::FromHours(1));
    EXPECT_EQ(LocalTimeZone::UtcOffset(DateTime(2016, 7, 15, 12, 0, 0, DateTimeKind::Utc)), TimeSpan::FromHours(2));
    // The offset has to be found from a local time here: noon in July minus two hours is 10:00
    // UTC, noon in January minus one hour is 11:00.
    EXPECT_EQ(DateTime(2016, 7, 15, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2016, 7, 15, 10, 0, 0));
    EXPECT_EQ(DateTime(2016, 1, 15, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2016, 1, 15, 11, 0, 0));

    // The checks above don't abort the test when they fail, so this restoring code is reached
    // after a failed one too.
    if (previous)
        setenv("TZ", previous->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(DateTimeTest, TextFormsRoundTrip)
{
    // 1234567 ticks are 0.1234567 seconds. The plain form drops them, while the ISO form writes
    // all seven digits and so loses nothing.
    const DateTime t(DateTime(2016, 2, 9, 3, 4, 5).Ticks() + 1234567);
    EXPECT_EQ(t.ToString(), "2016-02-09 03:04:05");
    EXPECT_EQ(t.ToIsoString(), "2016-02-09T03:04:05.1234567");
    EXPECT_EQ(DateTime(t.Ticks(), DateTimeKind::Utc).ToIsoString(), "2016-02-09T03:04:05.1234567Z");
    EXPECT_EQ(DateTime(t.Ticks(), DateTimeKind::Local).ToIsoString(), "2016-02-09T03:04:05.1234567+02:00");
    // A negative offset with a half hour shows that the sign is written once, in front of the
    // hours. It stays in force for the rest of this test, so the local round trip below uses
    // -03:30.
    LocalTimeZone::SetFixedOffset(-TimeSpan(0, 3, 30, 0));
    EXPECT_EQ(DateTime(t.Ticks(), DateTimeKind::Local).ToIsoString(), "2016-02-09T03:04:05.1234567-03:30");
    EXPECT_EQ(DateTime::MinValue.ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue.ToIsoString(), "9999-12-31T23:59:59.9999999");

    // The plain text has no fraction, so parsing gives back the whole second rather than t.
    EXPECT_EQ(DateTime::Parse(t.ToString()), DateTime(2016, 2, 9, 3, 4, 5));
    for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        const DateTime original(t.Ticks(), kind);
        // The suffix carries the kind: none for unspecified, Z for UTC and an offset for local.
        // Parsing must recover it along with the ticks.
        const auto parsed = DateTime::Parse(original.ToIsoString());
        ASSERT_TRUE(parsed) << original.ToIsoString();
        EXPECT_EQ(parsed->Ticks(), original.Ticks()) << original.ToIsoString();
        EXPECT_EQ(parsed->Kind(), kind) << original.ToIsoString();
    }
}

TEST_F(DateTimeTest, ParseIsLenientAboutLayoutButNotAboutValues)
{
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // An offset is first removed and the local one then added: 03:04:05+01:00 is 02:04:05 UTC and
    // 04:04:05 at +02:00. With -0100, 23:04:05 becomes 00:04:05 UTC on the next day and then
    // 02:04:05. A single fraction digit counts as tenths, so .5 is 500 ms.
    const Case good[] = {
        {"  2016-2-9 3:04  ", DateTime(2016, 2, 9, 3, 4, 0), DateTimeKind::Unspecified},
        {"2016-02-09", DateTime(2016, 2, 9), DateTimeKind::Unspecified},
        {"2016-02-09T03:04:05.5", DateTime(2016, 2, 9, 3, 4, 5, 500), DateTimeKind::Unspecified},
        {"2016-02-09T03:04:05Z", DateTime(2016, 2, 9, 3, 4, 5), DateTimeKind::Utc},
        // The instant, in local time (+02:00 here).
        {"2016-02-09T03:04:05+01:00", DateTime(2016, 2, 9, 4, 4, 5), DateTimeKind::Local},
        {"2016-02-09T23:04:05-0100", DateTime(2016, 2, 10, 2, 4, 5), DateTimeKind::Local},
    };
    for (const Case& c : good) {
        const auto parsed = DateTime::Parse(c.text);
        // Stops here on a failed parse, since the lines below dereference the result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text << " read as " << parsed->ToString();
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }

    // Bad text gives an empty result, not an exception. Eight fraction digits are finer than a
    // tick and are refused rather than rounded. The last entry is well formed, but its instant
    // lies an hour before the first date in UTC; parsing rejects it, whereas converting a date
    // holds at the end.
    for (const char* bad : {"", "   ", "2016-02-30", "2016-13-01", "0000-01-01", "16-02-09", "2016-02-09 24:00",
                            "2016-02-09 12:60", "2016-02-09T03:04:05.12345678", "2016-02-09T03:04:05.", "2016-02-09x",
                            "2016-02-09 03:04:05 extra", "2016-02-09T03:04:05+15:00", "2016/02/09",
                            "0001-01-01T00:00:00+01:00"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(TimeSpan, TextForm)
{
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days appear only when there are any, and the fraction is either absent or seven digits long.
    // Minus 25.5 hours is written as the sign followed by 1 day, 1 hour and 30 minutes. The
    // smallest span ends in 8 where the largest ends in 7, so its digits can't come from simply
    // negating the 64-bit value.
    const Case cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan::FromSeconds(59), "00:00:59"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
        {TimeSpan::FromMilliseconds(1500), "00:00:01.5000000"},
        {TimeSpan::FromHours(-25.5), "-1.01:30:00"},
        {TimeSpan::FromHours(100), "4.04:00:00"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.span.ToString(), c.text);
}

TEST(TimeSpan, ComponentsAndTotals)
{
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // Each part takes the sign of the whole span; days are not rounded down to -2 with positive
    // hours making up the rest.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Milliseconds(), -5);

    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(-2.5).TotalMilliseconds(), -2500);
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3000000); // rounded, not truncated
    EXPECT_EQ(TimeSpan::FromDays(1) - TimeSpan::FromHours(1), TimeSpan(0, 23, 0, 0));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero);
}

TEST(TimeSpan, LeavingTheInt64RangeThrows)
{
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan::FromTicks(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan::FromTicks(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue + TimeSpan::MinValue, std::overflow_error);
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()), std::overflow_error);
    // 9.3e15 ms * 10000 = 9.3e19 ticks, above the 64-bit limit of about 9.22e18, although the
    // number of milliseconds alone would fit.
    EXPECT_THROW(TimeSpan::FromMilliseconds(9.3e15), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0, 0), std::overflow_error);
    // The largest whole number of days that fits; the multiplication by ticks per day must not
    // overflow before this point.
    EXPECT_EQ(TimeSpan(10675199, 0, 0, 0).Days(), 10675199);
    // The largest span can be negated, and the result is one tick above the smallest.
    EXPECT_EQ(-TimeSpan::MaxValue, TimeSpan::FromTicks(INT64_MIN + 1));
}

} // namespace
} // namespace Engine
