/*
 * Exercises the static front that passes named events to a sink. With no sink installed events
 * land in a shared recording, an installed sink receives them instead, and an event with an empty
 * name is refused. The sink and the recording are static state, so the fixture resets them around
 * each test.
 */
#include "engine/services/analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::Analytics;
using Engine::AnalyticsEvent;
using Engine::AnalyticsResult;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::Recording().Clear(); }
    void TearDown() override
    {
        // Also covers a test that stopped early, whose sink would otherwise take the events of the
        // next test.
        Analytics::SetSink(nullptr);
        Analytics::Recording().Clear();
    }
};

class CountingSink final : public Engine::AnalyticsSink {
public:
    AnalyticsResult Send(const AnalyticsEvent& event) override
    {
        names.push_back(event.name);
        return AnalyticsResult::Ok;
    }
    std::vector<std::string> names;
};

TEST_F(AnalyticsTest, EventsAreRecordedInOrderWithTheirParameters)
{
    EXPECT_EQ(Analytics::CustomEvent("Consumables", {{"Bought", "Energieriegel"}}), AnalyticsResult::Ok);
    EXPECT_EQ(Analytics::CustomEvent("Game started"), AnalyticsResult::Ok);
    EXPECT_THAT(Analytics::Recording().Events(),
                ::testing::ElementsAre(AnalyticsEvent{"Consumables", {{"Bought", "Energieriegel"}}},
                                       AnalyticsEvent{"Game started", {}}));
}

TEST_F(AnalyticsTest, AnEventWithoutANameIsRefusedAndNotRecorded)
{
    EXPECT_EQ(Analytics::CustomEvent("", {{"a", "b"}}), AnalyticsResult::InvalidData);
    EXPECT_TRUE(Analytics::Recording().Events().empty());
}

TEST_F(AnalyticsTest, AnInstalledSinkTakesTheEventsUntilItIsRemoved)
{
    auto sink = std::make_shared<CountingSink>();
    Analytics::SetSink(sink);
    Analytics::CustomEvent("One");
    Analytics::SetSink(nullptr);
    Analytics::CustomEvent("Two");
    EXPECT_THAT(sink->names, ::testing::ElementsAre("One"));
    // A size of one shows that the first event went to the sink alone and was not recorded as
    // well.
    ASSERT_EQ(Analytics::Recording().Events().size(), 1u);
    EXPECT_EQ(Analytics::Recording().Events()[0].name, "Two");
}

TEST(RecordingAnalyticsSinkTest, AFullRecordingDropsItsOldestEvents)
{
    // The limit is 2: a and b fill it, then c pushes out a, which leaves b and c in order.
    Engine::RecordingAnalyticsSink sink(2);
    for (const char* name : {"a", "b", "c"})
        sink.Send({name, {}});
    const auto events = sink.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "b");
    EXPECT_EQ(events[1].name, "c");
}

} // namespace
