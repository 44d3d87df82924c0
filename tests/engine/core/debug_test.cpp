/*
 * Checks what Debug records for drawn lines and rays, how long those records live, and that
 * clearing the console notifies subscribers. Lifetime is measured in game time, so the tests steer
 * it through Step and the time scale, then read the remaining lines back.
 */
#include "engine/core/debug.h"
#include "engine/core/time.h"

#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class DebugTest : public TestSupport::EngineTest {
protected:
    // Lines in the lifetime tests have distinct positive durations, so the list of durations tells
    // which of them are left.
    std::vector<float> Durations()
    {
        std::vector<float> out;
        for (const DebugLine& line : Debug::lines())
            out.push_back(line.duration);
        return out;
    }
};

TEST_F(DebugTest, LinesAndRaysAreRecordedAsDrawn)
{
    Step();
    Debug::DrawLine({0, 0, 0}, {1, 2, 3}, Color::red, 2.0f, false);
    Debug::DrawRay({1, 1, 1}, {0, 0, 5});
    const auto lines = Debug::lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].end, Vector3(1, 2, 3));
    EXPECT_EQ(lines[0].color, Color::red);
    EXPECT_FALSE(lines[0].depthTest);
    EXPECT_EQ(lines[1].start, Vector3(1, 1, 1));
    // A ray takes a direction, not an end point: (1,1,1) + (0,0,5) = (1,1,6).
    EXPECT_EQ(lines[1].end, Vector3(1, 1, 6));
    EXPECT_EQ(lines[1].color, Color::white);
    EXPECT_TRUE(lines[1].depthTest);
}

// At 0.25 s frames and time scale 0.5, game time moves 0.125 s a frame.
TEST_F(DebugTest, EachLineLastsItsDurationOfGameTimeAndAZeroDurationOneFrame)
{
    Time::SetTimeScale(0.5f);
    Step(0.25f);
    for (const float duration : {0.0f, -1.0f, 0.1f, 0.25f, 0.5f})
        Debug::DrawLine({}, {1, 0, 0}, Color::white, duration);
    // The negative duration is stored as 0.
    EXPECT_THAT(Durations(), ::testing::ElementsAre(0.0f, 0.0f, 0.1f, 0.25f, 0.5f));
    Step(0.25f);
    // 0.125 s have passed, which ends the 0.1 s line as well as the two one-frame lines.
    EXPECT_THAT(Durations(), ::testing::ElementsAre(0.25f, 0.5f));
    Step(0.25f);
    // At exactly 0.25 s the 0.25 s line is gone, so a line ends when its full duration is reached.
    // The 0.5 s line survives 0.375 s and goes at 0.5 s.
    EXPECT_THAT(Durations(), ::testing::ElementsAre(0.5f));
    Step(0.25f);
    EXPECT_THAT(Durations(), ::testing::ElementsAre(0.5f));
    Step(0.25f);
    EXPECT_THAT(Durations(), ::testing::IsEmpty());
}

TEST_F(DebugTest, TimeScaleZeroHoldsTimedLinesButNotOneFrameLines)
{
    Step();
    Debug::DrawLine({}, {1, 0, 0}, Color::white, 0.1f);
    Debug::DrawLine({}, {1, 0, 0});
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_THAT(Durations(), ::testing::ElementsAre(0.1f));
}

TEST_F(DebugTest, ClearingTheConsoleIsANoticeToItsListeners)
{
    int heard = 0;
    {
        // The subscription lasts as long as the token, so leaving this block ends it and the
        // second clear is not counted.
        auto token = Debug::developerConsoleCleared().Subscribe([&] { ++heard; });
        Debug::ClearDeveloperConsole();
        EXPECT_EQ(heard, 1);
    }
    Debug::ClearDeveloperConsole();
    EXPECT_EQ(heard, 1);
}

} // namespace
