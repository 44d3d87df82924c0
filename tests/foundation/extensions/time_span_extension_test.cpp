/*
 * Formats a table of durations in three ways and compares each result with exact text; a failure
 * prints the span, which identifies the row.
 */
#include "foundation/extensions/time_span_extension.h"

#include <gtest/gtest.h>

namespace {

using Engine::TimeSpan;
using Qor::Extensions::TimeSpanExtension;

TimeSpan Seconds(double s) { return TimeSpan::FromSeconds(s); }

TEST(TimeSpanExtensionTest, FormatsTimers)
{
    struct Case {
        TimeSpan span;
        const char* time;
        const char* dayTime;
        const char* dynamic;
    };
    // Minutes in the first text and hours in the second run on without wrapping: 27:05:09 is 27 *
    // 60 + 5 = 1625 minutes. Hundredths are cut, not rounded, so 1.999 s ends in 01.99. From 24
    // hours on, the third text counts started days: 100 / 24 = 4.17 gives 5.
    const Case cases[] = {
        {Seconds(0), "00:00.00", "00:00:00", "00:00"},
        {Seconds(75.5), "01:15.50", "00:01:15", "01:15"},
        {Seconds(59 * 60 + 59), "59:59.00", "00:59:59", "59:59"},
        {Seconds(3600), "60:00.00", "01:00:00", "1:00:00"},
        {TimeSpan(0, 27, 5, 9), "1625:09.00", "27:05:09", "2 days"},
        {TimeSpan(1, 0, 0, 0), "1440:00.00", "24:00:00", "1 days"},
        {TimeSpan(1, 0, 0, 1), "1440:01.00", "24:00:01", "2 days"},
        {TimeSpan(0, 100, 0, 0), "6000:00.00", "100:00:00", "5 days"},
        {TimeSpan(0, 0, 0, 1, 999), "00:01.99", "00:00:01", "00:01"},
        {TimeSpan(0, 23, 59, 59), "1439:59.00", "23:59:59", "23:59:59"},
        {Seconds(-75.5), "-02:-15.-50", "-01:-01:-15", "-01:-15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpanExtension::ToTimeString(c.span), c.time) << c.span.ToString();
        EXPECT_EQ(TimeSpanExtension::ToDayTimeString(c.span), c.dayTime) << c.span.ToString();
        EXPECT_EQ(TimeSpanExtension::ToDynamicTimeString(c.span, "days"), c.dynamic) << c.span.ToString();
    }
}

} // namespace
