/*
 * Gives static access to the TimeState of the current runtime: getters read it through State,
 * setters change it through Mutable. With no current runtime, those getters return the values of a
 * default TimeState and the setters do nothing.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

#include <cmath>

namespace Engine {

namespace {
const TimeState& State()
{
    static const TimeState none{};
    auto* runtime = Runtime::TryCurrent();
    return runtime ? runtime->time() : none;
}
TimeState* Mutable()
{
    auto* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->time() : nullptr;
}
} // namespace

// Inside a physics step this is the fixed clock, so that time and deltaTime advance together.
float Time::time() { return static_cast<float>(State().inFixedTimeStep ? State().fixedTime : State().time); }
float Time::deltaTime() { return State().inFixedTimeStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
float Time::timeScale() { return State().timeScale; }

void Time::SetTimeScale(float scale)
{
    // NaN fails the comparison and infinity fails isfinite, so both pause the game clock at 0, as
    // a negative scale does.
    if (auto* s = Mutable())
        s->timeScale = (scale > 0.0f && std::isfinite(scale)) ? scale : 0.0f;
}

float Time::fixedDeltaTime() { return State().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float delta)
{
    // Unlike the time scale, a value that is zero, negative or not finite is ignored and the
    // previous step stays. SetMaximumDeltaTime does likewise.
    if (auto* s = Mutable(); s && delta > 0.0f && std::isfinite(delta))
        s->fixedDeltaTime = delta;
}

float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::fixedUnscaledTime() { return static_cast<float>(State().fixedUnscaledTime); }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float delta)
{
    if (auto* s = Mutable(); s && delta > 0.0f && std::isfinite(delta))
        s->maximumDeltaTime = delta;
}

float Time::smoothDeltaTime() { return State().smoothDeltaTime; }
int Time::captureFramerate() { return State().captureFramerate; }

void Time::SetCaptureFramerate(int rate)
{
    if (auto* s = Mutable())
        s->captureFramerate = rate > 0 ? rate : 0;
}

// Subtracted before narrowing to float. The start is moved by single loads, not additive ones, and
// the frame's game time is used even inside a physics step.
float Time::timeSinceLevelLoad() { return static_cast<float>(State().time - State().timeSinceLevelLoadStart); }
int Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedTimeStep; }
// Goes to FrameClock and not through State, so it doesn't depend on the current runtime.
float Time::ThreadSafeTime() { return FrameClock::ThreadSafeTime(); }

} // namespace Engine
