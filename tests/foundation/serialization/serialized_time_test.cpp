/*
 * Checks a calendar value with minute resolution whose fields are checked when it is used, not
 * when it is built. A case table feeds good and bad fields to Ticks(), and the later tests take
 * values through calendar arithmetic, comparison, hashing and conversion from and to
 * Engine::DateTime. Bad fields surface as std::out_of_range from Ticks(), AddDays() and
 * ToDateTime(), while GetHashCode() accepts them.
 */
#include "foundation/serialization/serialized_time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Qor::SerializedTime;

TEST(SerializedTime, TicksCheckTheFields)
{
    struct Case {
        SerializedTime time;
        const char* error; // null: valid
    };
    // 1900 and 2000 cover the century rule: 1900 divides by 100 but not by 400, so it has no 29
    // February, while 2000 has one. Years 0 and 10000 lie just outside the accepted range, and a
    // default-constructed value is rejected for its date.
    const Case cases[] = {
        {SerializedTime(2017, 2, 29, 0, 0), "BadYearMonthDay"},
        {SerializedTime(2016, 2, 29, 23, 59), nullptr},
        {SerializedTime(2016, 1, 1, 24, 0), "BadHourMinuteSecond"},
        {SerializedTime(2016, 1, 1, 0, 60), "BadHourMinuteSecond"},
        {SerializedTime(2016, 1, 1, -1, 0), "BadHourMinuteSecond"},
        {SerializedTime(1900, 2, 29), "BadYearMonthDay"},
        {SerializedTime(2000, 2, 29), nullptr},
        {SerializedTime(2016, 13, 1), "BadYearMonthDay"},
        {SerializedTime(2016, 4, 31), "BadYearMonthDay"},
        {SerializedTime(0, 1, 1), "BadYearMonthDay"},
        {SerializedTime(10000, 1, 1), "BadYearMonthDay"},
        {SerializedTime(9999, 12, 31, 23, 59), nullptr},
        {SerializedTime(), "BadYearMonthDay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.time.year) + "-" + std::to_string(c.time.month) + "-" + std::to_string(c.time.day));
        if (!c.error) {
            EXPECT_EQ(c.time.Ticks(), c.time.ToDateTime().Ticks());
            continue;
        }
        try {
            (void)c.time.Ticks();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    // Ticks count from 1 January of year 1, so that date gives zero.
    EXPECT_EQ(SerializedTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(SerializedTime(1, 1, 2, 1, 1).Ticks(),
              SerializedTime::TicksPerDay + SerializedTime::TicksPerHour + SerializedTime::TicksPerMinute);
}

TEST(SerializedTime, CalendarArithmetic)
{
    const SerializedTime endOfJanuary(2016, 1, 31, 10, 30);
    EXPECT_TRUE(endOfJanuary.AddMonths(1).Equals(SerializedTime(2016, 2, 29, 10, 30)));
    // Thirteen months on is February 2017, which has 28 days, so day 31 is clamped to 28 and the
    // time of day is kept.
    EXPECT_TRUE(endOfJanuary.AddMonths(13).Equals(SerializedTime(2017, 2, 28, 10, 30)));
    EXPECT_TRUE(SerializedTime(2016, 2, 29).AddYears(1).Equals(SerializedTime(2017, 2, 28)));
    EXPECT_TRUE(SerializedTime(2016, 12, 31, 23, 59).AddMinutes(1).Equals(SerializedTime(2017, 1, 1, 0, 0)));
    EXPECT_TRUE(SerializedTime(2016, 3, 1).AddDays(-1).Equals(SerializedTime(2016, 2, 29)));
    // Seconds of a span are dropped from the result.
    EXPECT_TRUE((SerializedTime(2016, 1, 1) + Engine::TimeSpan::FromSeconds(119)).Equals(SerializedTime(2016, 1, 1, 0, 1)));
    // One second back is 23:59:59, and without its seconds 23:59, so the stored value moves by a
    // whole minute.
    EXPECT_TRUE((SerializedTime(2016, 1, 1) - Engine::TimeSpan::FromSeconds(1)).Equals(SerializedTime(2015, 12, 31, 23, 59)));
    EXPECT_THROW((void)SerializedTime(2016, 2, 30).AddDays(1), std::out_of_range);
}

TEST(SerializedTime, ComparisonAndHash)
{
    const SerializedTime a(2016, 5, 1, 12, 0);
    const SerializedTime b(2016, 5, 2, 12, 0);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b >= a);
    EXPECT_TRUE(a == SerializedTime(2016, 5, 1, 12, 0));
    // Here 3 ^ 20 ^ 3 ^ 15 = 27. The year takes no part, so the same day and time in different
    // years collide.
    EXPECT_EQ(SerializedTime(2016, 3, 5, 12, 30).GetHashCode(), 3 ^ (5 << 2) ^ (12 >> 2) ^ (30 >> 1));
    EXPECT_EQ(SerializedTime(1999, 3, 5, 12, 30).GetHashCode(), SerializedTime(2016, 3, 5, 12, 30).GetHashCode());
    // The day is multiplied by 4 because shifting a negative value left is undefined before C++20.
    // Both right shifts give -2 and cancel out, leaving -1 ^ -32 = 31.
    EXPECT_EQ(SerializedTime(0, -1, -8, -5, -3).GetHashCode(), -1 ^ (-8 * 4) ^ (-5 >> 2) ^ (-3 >> 1));
}

TEST(SerializedTime, ConvertsFromADateTimeDroppingSeconds)
{
    const Engine::DateTime time(2016, 7, 8, 9, 10, 59);
    const SerializedTime serialized = SerializedTime::FromDateTime(time);
    EXPECT_TRUE(serialized.Equals(SerializedTime(2016, 7, 8, 9, 10)));
    EXPECT_EQ(serialized.ToDateTime(), Engine::DateTime(2016, 7, 8, 9, 10, 0));
    EXPECT_THROW((void)SerializedTime(2016, 2, 30).ToDateTime(), std::out_of_range);
}

} // namespace
