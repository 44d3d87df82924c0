/*
 * Times a frame from BeginFrame to EndFrame and sleeps off what is left of a fixed budget, or
 * nothing under vsync.
 */
#include "engine/platform/desktop/frame_pacer.h"

#include <thread>

namespace Engine::Desktop {

// A target of zero or less falls back to 1/60 s.
FramePacer::FramePacer(float targetFrameSeconds, bool vsync)
    : budget_(std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::duration<float>(targetFrameSeconds > 0.0f ? targetFrameSeconds : 1.0f / 60.0f))),
      vsync_(vsync),
      start_(std::chrono::steady_clock::now())
{
}

void FramePacer::BeginFrame() { start_ = std::chrono::steady_clock::now(); }

std::chrono::nanoseconds FramePacer::SleepFor(std::chrono::nanoseconds spent) const
{
    // An overrun is not carried into the next frame: with a 20 ms budget, 15 ms spent leaves 5 ms
    // to sleep and 25 ms leaves none.
    if (vsync_ || spent >= budget_)
        return std::chrono::nanoseconds::zero();
    return budget_ - spent;
}

void FramePacer::EndFrame()
{
    const auto rest = SleepFor(std::chrono::steady_clock::now() - start_);
    if (rest > std::chrono::nanoseconds::zero())
        std::this_thread::sleep_for(rest);
}

} // namespace Engine::Desktop
