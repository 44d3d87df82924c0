/*
 * Checks a timer that raises an event after each interval of game time and reports how many days
 * the wall clock has moved on. The two clocks are set apart from each other: Step() advances game
 * time, while a scoped override fixes the wall clock. IntervalAt() combines them, override first,
 * and the tests collect the raised events in local counters and vectors. A table covers the day
 * changes; single tests cover late subscription, disposal and destruction.
 */
#include "foundation/threading/time_tracker.h"

#include "engine/core/time.h"
#include "engine/time/wall_clock.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace Engine;
using Qor::TimeTracker;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

constexpr int Interval = 60;

class TimeTrackerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // A fixed offset makes local times independent of the machine's zone. The setting is
        // static, so TearDown() has to undo it.
        LocalTimeZone::SetFixedOffset(TimeSpan::FromHours(2));
        // With a lower cap a single step of 60 s would be cut short and the interval would not end
        // in one frame.
        Time::SetMaximumDeltaTime(Interval);
    }
    void TearDown() override { LocalTimeZone::UseSystemZone(); }

    // Sets the wall clock, then lets one interval of game time pass.
    void IntervalAt(const DateTime& now)
    {
        // Destroys the previous override before building the next, so two of them never overlap.
        wallClock.emplace(now);
        Step(Interval);
    }

    std::optional<ScopedWallClock> wallClock;
};

struct DayChangeCase {
    const char* name;
    DateTime start;
    std::vector<DateTime> intervals; // the wall clock at each interval
    // One entry for each event, so {1, 1} means two events of one day and {2} a single event of
    // two days.
    std::vector<int> raised;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes.
    friend void PrintTo(const DayChangeCase& c, std::ostream* os) { *os << c.name; }
};

class TimeTrackerDayChangeTest : public TimeTrackerTest, public ::testing::WithParamInterface<DayChangeCase> {};

TEST_P(TimeTrackerDayChangeTest, RaisesTheDaysThatPassedOnTheWallClock)
{
    const DayChangeCase& c = GetParam();
    TimeTracker tracker(c.start, Interval);
    std::vector<int> raised;
    tracker.OnDayChanged.Add([&](int days) { raised.push_back(days); });
    for (const DateTime& now : c.intervals)
        IntervalAt(now);
    EXPECT_THAT(raised, ElementsAreArray(c.raised)) << c.name;
}

// Covers March 2024 only, which is why the month-end case reaches April through AddMinutes().
DateTime At(int day, int hour, int minute = 0) { return DateTime(2024, 3, day, hour, minute, 0, DateTimeKind::Local); }

// The count is not the number of midnights: 10 March 12:00 to 12 March 00:01 passes two, but is
// only 36 hours and a minute, and raises 1. A single midnight raises 1 even when just a minute has
// passed, as from 23:59 to 00:00.
INSTANTIATE_TEST_SUITE_P(
    Clocks, TimeTrackerDayChangeTest,
    ::testing::Values(
        DayChangeCase{"same day", At(10, 9), {At(10, 10), At(10, 23, 59)}, {}},
        DayChangeCase{"across midnight", At(10, 23, 59), {At(11, 0, 0), At(11, 0, 1)}, {1}},
        DayChangeCase{"two whole days", At(10, 10), {At(12, 10, 30)}, {2}},
        DayChangeCase{"a day and a half counts one", At(10, 12), {At(12, 0, 1)}, {1}},
        DayChangeCase{"day after day", At(10, 12), {At(11, 0, 5), At(11, 13), At(12, 0, 5)}, {1, 1}},
        DayChangeCase{"across a month end", At(31, 23, 59), {At(31, 23, 59).AddMinutes(2)}, {1}},
        // Set back across midnight: no day is raised, and none when the clock comes back.
        DayChangeCase{"back across midnight", At(11, 0, 30), {At(10, 23), At(11, 0, 10), At(11, 1), At(12, 0, 1)}, {1}},
        DayChangeCase{"back several days", At(15, 12), {At(12, 12), At(14, 12), At(15, 13), At(16, 0, 1)}, {1}}),
    [](const auto& test) {
        std::string name = test.param.name;
        // GoogleTest accepts only letters, digits and underscores here, so "same day" becomes
        // "same_day". The names have to stay distinct after this. The cast is needed because
        // isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(TimeTrackerTest, RaisesTheIntervalEveryIntervalOfGameTime)
{
    Time::SetMaximumDeltaTime(1);
    TimeTracker tracker(At(10, 9), 2);
    int intervals = 0;
    tracker.OnTimerInterval.Add([&] { ++intervals; });
    Frames(5, 1); // the wait of the first step ends at 2 s, then at 4 s
    EXPECT_EQ(intervals, 2);
}

TEST_F(TimeTrackerTest, WithoutADayChangeSubscriberTheLastDayChangeStaysAtTheStart)
{
    TimeTracker tracker(At(10, 9), Interval);
    // Nobody listens for day changes yet, so 12 March is not taken as the last change and the
    // later subscriber still gets the 2 days since 10 March.
    IntervalAt(At(12, 9));
    std::vector<int> raised;
    tracker.OnDayChanged.Add([&](int days) { raised.push_back(days); });
    IntervalAt(At(12, 10));
    EXPECT_THAT(raised, ElementsAre(2));
}

TEST_F(TimeTrackerTest, DisposeRaisesTheFinishOnceAndNothingFollows)
{
    TimeTracker tracker(At(10, 9), Interval);
    int intervals = 0;
    int finished = 0;
    std::vector<int> raised;
    tracker.OnTimerInterval.Add([&] { ++intervals; });
    tracker.OnTimerFinished.Add([&] { ++finished; });
    tracker.OnDayChanged.Add([&](int days) { raised.push_back(days); });
    IntervalAt(At(10, 10));
    tracker.Dispose();
    tracker.Dispose();
    // Each of these calls passes both an interval and a midnight, so a job still running would
    // show in either event.
    IntervalAt(At(12, 10));
    IntervalAt(At(13, 10));
    EXPECT_EQ(intervals, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(raised.empty());
}

TEST_F(TimeTrackerTest, MayBeDisposedFromItsOwnIntervalCallback)
{
    TimeTracker tracker(At(10, 9), Interval);
    int intervals = 0;
    tracker.OnTimerInterval.Add([&] {
        ++intervals;
        // Ends the timer while it is still raising this very event; the object itself lives on to
        // the end of the test.
        tracker.Dispose();
    });
    IntervalAt(At(10, 10));
    IntervalAt(At(10, 11));
    EXPECT_EQ(intervals, 1);
}

TEST_F(TimeTrackerTest, DestroyedUndisposedItsJobStops)
{
    int intervals = 0;
    {
        // Destroyed at the end of this scope without Dispose(). The counter stands outside it, so
        // that it can be read afterwards.
        TimeTracker tracker(At(10, 9), Interval);
        tracker.OnTimerInterval.Add([&] { ++intervals; });
        IntervalAt(At(10, 10));
    }
    IntervalAt(At(10, 11));
    IntervalAt(At(10, 12));
    EXPECT_EQ(intervals, 1);
}

} // namespace
