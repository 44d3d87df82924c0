/*
 * Checks that a touch movement is divided by the screen size or by the DPI, and rescaled from the
 * touch's own report interval to the length of the frame. SetUp fixes the resolution, the DPI and
 * the frame time, and the table then varies only the report interval.
 */
#include "engine/core/time.h"
#include "engine/rendering/screen.h"
#include "foundation/extensions/touch_extension.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::Touch;
using Qor::Extensions::TouchExtension;

class TouchExtensionTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Engine::Screen::SetResolution(1000, 500);
        Engine::Screen::SetDpi(250.0f);
        Step(0.02f);
    }

    static Touch Moved(float dx, float dy, float deltaTime)
    {
        Touch touch;
        touch.deltaPosition = {dx, dy};
        touch.deltaTime = deltaTime;
        return touch;
    }
};

TEST_F(TouchExtensionTest, DeltasAreScaledToTheFrameAndToTheScreen)
{
    // Each factor below is this frame time divided by the touch's delta time, such as 0.02 / 0.01
    // = 2, so another frame length would invalidate the table.
    ASSERT_FLOAT_EQ(Engine::Time::deltaTime(), 0.02f);
    struct Case {
        float touchDeltaTime;
        float factor;
    };
    // A finger reported twice a frame moved half as far per report; a delta time that
    // gives no finite ratio (0, or not a number) counts as one frame.
    const Case cases[] = {{0.02f, 1.0f}, {0.01f, 2.0f}, {0.04f, 0.5f}, {0.0f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const Case& c : cases) {
        const Touch touch = Moved(100.0f, -50.0f, c.touchDeltaTime);
        const Engine::Vector2 normalized = TouchExtension::GetNormalizedDelta(touch);
        // At factor 1, x is 100 / 1000 = 0.1 and y is -50 / 500 = -0.1.
        EXPECT_FLOAT_EQ(normalized.x, 0.1f * c.factor) << c.touchDeltaTime;
        EXPECT_FLOAT_EQ(normalized.y, -0.1f * c.factor) << c.touchDeltaTime;
        const Engine::Vector2 inches = TouchExtension::GetDpiDelta(touch);
        EXPECT_FLOAT_EQ(inches.x, 0.4f * c.factor) << c.touchDeltaTime;
        EXPECT_FLOAT_EQ(inches.y, -0.2f * c.factor) << c.touchDeltaTime;
    }
}

} // namespace
