/*
 * Checks how long a frame sleeps after its work, and when a window is chosen over running
 * headless.
 */
#include "engine/platform/desktop/frame_pacer.h"

#include "engine/platform/desktop/backend_choice.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Engine::Desktop::Backend;
using Engine::Desktop::FramePacer;

TEST(FramePacer, SleepsTheRestOfTheBudgetOnlyWithoutVsync)
{
    // Of a 20 ms budget, 5 ms spent leaves 15 ms; at 20 ms or more the sleep is zero, never
    // negative.
    const struct {
        bool vsync;
        std::chrono::nanoseconds spent;
        std::chrono::nanoseconds sleep;
    } cases[] = {
        {false, 0ms, 20ms}, {false, 5ms, 15ms}, {false, 20ms, 0ms}, {false, 35ms, 0ms},
        {true, 0ms, 0ms},   {true, 5ms, 0ms},
    };
    for (const auto& c : cases) {
        const FramePacer pacer(0.02f, c.vsync);
        // The pacer takes its target as a float, and 0.02f is not exactly 20 ms, so counts may
        // differ by 1000 ns.
        EXPECT_NEAR(static_cast<double>(pacer.SleepFor(c.spent).count()), static_cast<double>(c.sleep.count()), 1000.0)
            << "vsync " << c.vsync << ", spent " << c.spent.count() << " ns";
    }
}

TEST(FramePacer, ANonPositiveTargetFallsBackToSixtyFrames)
{
    // The fallback frame lasts 1e9 / 60, about 16,666,667 ns.
    const FramePacer pacer(0.0f, false);
    EXPECT_NEAR(static_cast<double>(pacer.SleepFor(0ns).count()), 1e9 / 60.0, 1000.0);
}

TEST(BackendChoice, AWindowOnlyWithADisplayAndWithoutHeadless)
{
    EXPECT_EQ(Engine::Desktop::ChooseBackend(false, true), Backend::Window);
    EXPECT_EQ(Engine::Desktop::ChooseBackend(true, true), Backend::Headless);
    EXPECT_EQ(Engine::Desktop::ChooseBackend(false, false), Backend::Headless);
    EXPECT_EQ(Engine::Desktop::ChooseBackend(true, false), Backend::Headless);
}

} // namespace
