/*
 * Checks counts that run from one value to another, at a given speed or within a given time, and
 * report through callbacks. Report supplies these callbacks and keeps the values and frame
 * numbers, so the tests see when something came as well as what. The step of 1/8 s is exact in
 * binary, which lets the float results be compared for equality.
 */
#include "foundation/utilities/counter_utility.h"

#include "engine/core/time.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Engine;
using Qor::Utilities::CounterUtility;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// What a count reported, and in which frame.
struct Report {
    std::vector<float> updates;
    // -1 marks a callback that has not been called.
    int startFrame = -1, lastUpdateFrame = -1, completeFrame = -1;

    // Hands the value on to OnFloat(), so both kinds of count fill updates. The callbacks hold
    // this, so a Report has to stay in place as long as its count may run.
    std::function<void(int)> OnInt()
    {
        return [this](int v) { OnFloat()(static_cast<float>(v)); };
    }
    std::function<void(float)> OnFloat()
    {
        return [this](float v) {
            updates.push_back(v);
            lastUpdateFrame = Time::frameCount();
        };
    }
    std::function<void()> OnStart()
    {
        return [this] { startFrame = Time::frameCount(); };
    }
    std::function<void()> OnComplete()
    {
        return [this] { completeFrame = Time::frameCount(); };
    }
};

class CounterUtilityTest : public TestSupport::EngineTest {
protected:
    static constexpr float dt = 0.125f;
};

TEST_F(CounterUtilityTest, CountsOnRealTimeRoundingHalvesToEvenAndCompletesWithTheTarget)
{
    Time::SetTimeScale(0.25f); // the count itself ignores the game clock
    Report r;
    CounterUtility::StartCountUp(0, 100, 50, 0, r.OnInt(), r.OnStart(), r.OnComplete());
    Frames(20, dt);
    // 6.25 steps of 50/s·⅛ s: 6.25→6, 12.5→12, 18.75→19, ..., 37.5→38, ...
    std::vector<float> expected;
    // 100 / 6.25 gives 16 updates. nearbyint rounds halves to even in the default mode, so 12.5
    // becomes 12, where std::round would give 13.
    for (int i = 1; i <= 16; ++i)
        expected.push_back(static_cast<float>(std::nearbyint(6.25 * i)));
    EXPECT_THAT(r.updates, ElementsAreArray(expected));
    EXPECT_EQ(r.updates[1], 12);
    EXPECT_EQ(r.updates[5], 38);
    EXPECT_EQ(r.completeFrame, r.lastUpdateFrame);
    // Sixteen updates span 15 frames, so the first one comes in the start frame itself.
    EXPECT_EQ(r.lastUpdateFrame - r.startFrame, 15);
}

TEST_F(CounterUtilityTest, EdgeCountsCompleteAsTheyShould)
{
    Report same, down, instant, still;
    CounterUtility::StartCountUp(5, 5, 10, 0, same.OnInt(), same.OnStart(), same.OnComplete());
    // 400/s over 1/8 s is 50 a frame; the speed is positive although the count goes down.
    CounterUtility::StartCountUp(100, 0, 400, 0, down.OnInt(), down.OnStart(), down.OnComplete());
    CounterUtility::StartCountUpTime(0, 10, 0, 0, instant.OnInt(), instant.OnStart(), instant.OnComplete());
    // At speed zero the count repeats 3 and never reaches 9, so it has to be killed, which does
    // not call OnComplete.
    auto endless = CounterUtility::StartCountUp(3, 9, 0, 0, still.OnInt(), still.OnStart(), still.OnComplete());
    Frames(4, dt);

    EXPECT_TRUE(same.updates.empty());
    EXPECT_EQ(same.completeFrame, same.startFrame);
    EXPECT_THAT(down.updates, ElementsAre(50, 0));
    EXPECT_EQ(down.completeFrame, down.lastUpdateFrame);
    EXPECT_TRUE(instant.updates.empty());
    EXPECT_EQ(instant.completeFrame, instant.startFrame);
    EXPECT_THAT(still.updates, ElementsAre(3, 3, 3, 3));
    EXPECT_EQ(still.completeFrame, -1);

    endless->KillCoroutine();
    Frames(2, dt);
    EXPECT_EQ(still.updates.size(), 4u);
    EXPECT_EQ(still.completeFrame, -1);
}

TEST_F(CounterUtilityTest, AFloatCountDeliversTheTargetExactlyAndCompletesAFrameLater)
{
    Report r;
    CounterUtility::StartFloatCountUpByTime(0.25f, 1.75f, 0.5f, 0, r.OnFloat(), r.OnStart(), r.OnComplete());
    Frames(6, dt);
    // The distance of 1.5 in 0.5 s makes four steps of 0.375.
    EXPECT_THAT(r.updates, ElementsAre(0.625f, 1.0f, 1.375f, 1.75f));
    EXPECT_EQ(r.completeFrame, r.lastUpdateFrame + 1);
}

TEST_F(CounterUtilityTest, TheStartDelayRunsOnGameTime)
{
    Time::SetTimeScale(0.5f);
    Report r;
    CounterUtility::StartCountUp(0, 1, 1, 0.25f, r.OnInt(), r.OnStart(), r.OnComplete());
    Frames(3, dt); // 0.1875 s of game time
    // On real time, 0.375 s by now, the delay would already be over.
    EXPECT_EQ(r.startFrame, -1);
    Frames(2, dt);
    EXPECT_NE(r.startFrame, -1);
}

} // namespace
