/*
 * Turns the time a frame took into real, unscaled and scaled clocks, then splits the scaled time
 * into fixed steps. Advance runs first, because BeginFixedSteps adds the delta it just stored to
 * the accumulator. BeginFixedSteps only counts the steps; each EnterFixedStep call then takes one
 * step out of the accumulator.
 */
#include "engine/core/frame_clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {
std::atomic<float> threadSafeTime{0.0f};
}

float FrameClock::ThreadSafeTime() { return threadSafeTime.load(std::memory_order_relaxed); }
void FrameClock::ResetThreadSafeTime() { threadSafeTime.store(0.0f); }

void FrameClock::Advance(float unscaledDelta, bool realClock)
{
    float raw = unscaledDelta;
    if (realClock) {
        const auto now = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
        // A last tick of zero means there is no earlier reading to subtract, so the caller's delta
        // stands in.
        raw = lastRealTick_ == 0 ? unscaledDelta : static_cast<float>(now - lastRealTick_) * 1e-6f;
        lastRealTick_ = now;
    }
    // The negated comparison also catches NaN, which would otherwise stay in the running sums for
    // good.
    if (!(raw >= 0.0f) || !std::isfinite(raw))
        raw = 0.0f;
    TimeState& t = state_;
    const float unscaled =
        t.captureFramerate > 0 ? 1.0f / static_cast<float>(t.captureFramerate) : std::min(raw, t.maximumDeltaTime);
    t.frameCount += 1;
    t.realtimeSinceStartup += raw;
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
    threadSafeTime.store(static_cast<float>(t.time), std::memory_order_relaxed);
}

int FrameClock::BeginFixedSteps()
{
    TimeState& t = state_;
    const float step = t.fixedDeltaTime;
    stepInUse_ = step;
    if (!(step > 0.0f))
        return 0;
    t.fixedAccumulator += t.deltaTime;
    // At most as many steps as the longest allowed frame holds, so a slow frame cannot spiral.
    const int maxSteps = std::max(1, static_cast<int>(std::ceil(t.maximumDeltaTime / step)));
    int steps = 0;
    // Counting works on a copy. With a step of 0.02 and 0.05 accumulated, two steps are counted
    // and about 0.01 remains after both are entered.
    double accumulator = t.fixedAccumulator;
    while (accumulator + 1e-7 >= step && steps < maxSteps) {
        accumulator -= step;
        ++steps;
    }
    // At the cap, whole steps of backlog are dropped and the fraction is kept. The counted steps
    // are added back because EnterFixedStep will subtract them.
    if (steps == maxSteps && accumulator >= step)
        t.fixedAccumulator = steps * static_cast<double>(step) + std::fmod(accumulator, static_cast<double>(step));
    return steps;
}

void FrameClock::EnterFixedStep()
{
    TimeState& t = state_;
    // Uses the step BeginFixedSteps counted with, so changing fixedDeltaTime inside a step takes
    // effect next frame.
    const float step = stepInUse_;
    t.fixedAccumulator -= step;
    t.fixedTime += step;
    t.fixedUnscaledTime += t.timeScale > 0 ? step / t.timeScale : 0;
    t.inFixedTimeStep = true;
}

} // namespace Engine
