/*
 * Checks that a capture rate fixes the game-time length of a frame at one over the rate, while
 * realtimeSinceStartup goes on adding up the measured lengths. The first two tests hand their own
 * frame lengths to Step, and the last one runs on measured frames.
 */
#include "engine/core/time.h"

#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class CaptureFramerateTest : public TestSupport::EngineTest {};

TEST_F(CaptureFramerateTest, EachFrameIsOneOverTheRateWhateverTheRealTime)
{
    Time::SetCaptureFramerate(25);
    double real = 0.0;
    int frame = 0;
    for (const float measured : {0.001f, 0.5f, 5.0f, 0.0f, 1.0f / 60.0f}) {
        Step(measured);
        real += measured;
        ++frame;
        SCOPED_TRACE(measured);
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.04f);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.04f);
        EXPECT_NEAR(Time::time(), 0.04 * frame, 1e-5);
        EXPECT_NEAR(Time::realtimeSinceStartup(), real, 1e-5);
    }
}

TEST_F(CaptureFramerateTest, TheTimeScaleStillScalesGameTimeAndZeroReturnsToRealTime)
{
    Time::SetCaptureFramerate(10);
    Time::SetTimeScale(0.5f);
    Step(0.3f);
    // At rate 10 the unscaled frame is 0.1 s and the scale halves it to 0.05 s; the measured 0.3 s
    // plays no part.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);

    Time::SetCaptureFramerate(0);
    Step(0.3f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.15f);
    // 0.05 s from the captured frame plus 0.3 * 0.5 = 0.15 s from the measured one.
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);

    // A negative rate reads back as 0, which means no capture.
    Time::SetCaptureFramerate(-5);
    EXPECT_EQ(Time::captureFramerate(), 0);
}

// With the steady clock measuring frames, a capture rate still makes game time exact.
class CaptureOnTheRealClockTest : public TestSupport::EngineTest {
protected:
    CaptureOnTheRealClockTest() : EngineTest({true, false}) {}
};

TEST_F(CaptureOnTheRealClockTest, GameTimeIgnoresTheMeasuredFrames)
{
    Time::SetCaptureFramerate(50);
    Frames(4);
    EXPECT_NEAR(Time::time(), 0.08, 1e-6);
    EXPECT_EQ(Time::frameCount(), 4);
}

} // namespace
