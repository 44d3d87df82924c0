#pragma once

#include <chrono>

namespace Engine::Desktop {

// Holds the window's frames to the target rate: the swap's wait for the display does it
// when vsync is on; otherwise the pacer sleeps what the frame left of its budget. It only
// paces the wall clock; the frame loop's clocks measure the frames themselves.
class FramePacer {
public:
    FramePacer(float targetFrameSeconds, bool vsync);

    void BeginFrame();
    // Sleeps until the frame's budget is spent (without vsync); returns at once otherwise.
    void EndFrame();
    // What EndFrame sleeps for a frame that took `spent`.
    std::chrono::nanoseconds SleepFor(std::chrono::nanoseconds spent) const;

    bool vsync() const { return vsync_; }

private:
    std::chrono::nanoseconds budget_;
    bool vsync_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace Engine::Desktop
