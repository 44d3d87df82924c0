#pragma once

#include <cstdint>

namespace Engine {

struct TimeState {
    double time = 0;            // scaled game time
    float deltaTime = 0;        // scaled delta of this frame
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    double fixedUnscaledTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
    float smoothDeltaTime = 0;
    // Above 0, every frame is 1 / captureFramerate seconds long whatever the real time took.
    int captureFramerate = 0;
    double timeSinceLevelLoadStart = 0; // game time at the last single scene load
    int frameCount = 0;
    bool inFixedTimeStep = false;
    double fixedAccumulator = 0;
};

// The frame clocks: advanced once per frame, and stepped by the fixed-step accumulator.
class FrameClock {
public:
    TimeState& state() { return state_; }
    const TimeState& state() const { return state_; }

    // Advances the clocks by one frame. With `realClock` the steady clock measures the frame
    // and `unscaledDelta` only serves the first one. A capture frame rate replaces the
    // measured delta (uncapped) for every clock but the real time since start-up.
    void Advance(float unscaledDelta, bool realClock);
    // Feeds the frame's scaled delta into the fixed-step accumulator; the number of fixed
    // steps this frame runs (none at time scale 0, at most what the longest frame holds).
    int BeginFixedSteps();
    // Moves the fixed clocks by one step and marks the time as inside it.
    void EnterFixedStep();
    void LeaveFixedStep() { state_.inFixedTimeStep = false; }
    // Game time readable from any thread: the time at the start of the current frame.
    static float ThreadSafeTime();
    static void ResetThreadSafeTime();

private:
    TimeState state_;
    std::uint64_t lastRealTick_ = 0;
    float stepInUse_ = 0.02f; // the fixed delta of this frame's steps
};

} // namespace Engine
