/*
 * Checks a process-wide clock that can be pinned, advanced and released, with the local zone fixed
 * two hours ahead of UTC so that local and UTC readings are known numbers. The override and the
 * zone are static state shared between tests, so the fixture sets the zone before a test and drops
 * both afterwards. The tests go through conversion between the two kinds of time, the upper end of
 * the calendar, nested scopes that put back the previous state, and reads from several threads
 * during advances.
 */
#include "engine/time/wall_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Engine {
namespace {

class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override { LocalTimeZone::SetFixedOffset(TimeSpan::FromHours(2)); }
    void TearDown() override
    {
        WallClock::ClearOverride();
        LocalTimeZone::UseSystemZone();
    }
};

TEST_F(WallClockTest, PinnedClockCrossesMidnightAndGoesBackwards)
{
    WallClock::SetOverride(DateTime(2016, 3, 31, 23, 59, 59, DateTimeKind::Local));
    const DateTime before = WallClock::Now();
    // The expected times are built without a kind, yet match a Local and a Utc reading alike, so
    // equality says nothing about the kind and it needs its own check.
    EXPECT_EQ(before, DateTime(2016, 3, 31, 23, 59, 59));
    EXPECT_EQ(before.Kind(), DateTimeKind::Local);
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2016, 3, 31, 21, 59, 59));
    EXPECT_EQ(WallClock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(WallClock::Now(), before); // a pinned clock stands still

    WallClock::Advance(TimeSpan::FromSeconds(2));
    const DateTime after = WallClock::Now();
    EXPECT_EQ(after, DateTime(2016, 4, 1, 0, 0, 1));
    // Two seconds turn day 31 into day 1: a new date does not mean that a full day has passed.
    EXPECT_NE(after.Day(), before.Day());
    EXPECT_LT((after - before).TotalDays(), 1.0);

    WallClock::Advance(TimeSpan::FromDays(-3));
    EXPECT_EQ(WallClock::Now(), DateTime(2016, 3, 29, 0, 0, 1));
    // From 31 March 23:59:59 back to 29 March 00:00:01 is two seconds short of three days, about
    // -2.99998.
    EXPECT_LT((WallClock::Now() - before).TotalDays(), -2.9);

    // A UTC time is pinned as it is.
    WallClock::SetOverride(DateTime(2016, 3, 31, 22, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(WallClock::Now(), DateTime(2016, 4, 1, 0, 0, 0));
}

TEST_F(WallClockTest, AdvancingPastTheCalendarThrowsAndKeepsTheTime)
{
    WallClock::SetOverride(DateTime(9999, 12, 31, 23, 0, 0, DateTimeKind::Utc));
    // Two hours after 23:00 would fall in the year 10000. The throw must come before the pinned
    // time is changed.
    EXPECT_THROW(WallClock::Advance(TimeSpan::FromHours(2)), std::out_of_range);
    EXPECT_EQ(WallClock::UtcNow(), DateTime(9999, 12, 31, 23, 0, 0));
}

TEST_F(WallClockTest, ScopedClockRestoresWhatWasThere)
{
    // std::time counts whole seconds, so the result is compared with a margin of five seconds, not
    // with zero.
    const auto secondsFromSystemClock = [] {
        const DateTime system = DateTime(DateTime::UnixEpochTicks).AddSeconds(static_cast<double>(std::time(nullptr)));
        return (WallClock::UtcNow() - system).TotalSeconds();
    };
    EXPECT_LT(std::abs(secondsFromSystemClock()), 5.0);
    {
        ScopedWallClock outer(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc));
        {
            ScopedWallClock inner(DateTime(2021, 6, 1, 0, 0, 0, DateTimeKind::Utc));
            EXPECT_EQ(WallClock::UtcNow(), DateTime(2021, 6, 1));
        }
        // The inner scope puts back the time it found, not the system clock.
        EXPECT_EQ(WallClock::UtcNow(), DateTime(2020, 1, 1));
    }
    // The outer scope found no override, so it must leave none, rather than a pin at the current
    // time.
    EXPECT_FALSE(WallClock::HasOverride());

    // Advancing an unpinned clock pins the current time first.
    WallClock::Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(WallClock::HasOverride());
    EXPECT_LT(std::abs(secondsFromSystemClock() - 86400), 5.0);
}

TEST_F(WallClockTest, WorkersReadWhileTheMainThreadAdvances)
{
    WallClock::SetOverride(DateTime(2016, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    std::atomic<bool> wentBackwards{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&] {
            DateTime last = WallClock::UtcNow();
            for (int i = 0; i < 20000; ++i) {
                const DateTime now = WallClock::UtcNow();
                // Equal readings are fine, since several reads can fall between two advances.
                if (now < last)
                    wentBackwards = true;
                last = now;
            }
        });
    for (int i = 0; i < 20000; ++i)
        WallClock::Advance(TimeSpan::FromTicks(1));
    // The readers use this test's locals by reference, so they must end before the flag is judged
    // and the locals go away.
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_FALSE(wentBackwards);
    // One tick for each of the 20000 advances: none was lost to the concurrent reads.
    EXPECT_EQ(WallClock::UtcNow(), DateTime(2016, 1, 1).AddTicks(20000));
}

} // namespace
} // namespace Engine
