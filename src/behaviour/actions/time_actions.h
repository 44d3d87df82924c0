#pragma once

#include "behaviour/actions/run_patterns.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"

#include <cstdint>

// The engine's clocks: reading them, and setting how game time runs.
namespace StateMachine::Action {

// Stores the clock value that `timeInfo` names.
class GetTimeInfo final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    enum class TimeInfo : std::int32_t {
        deltaTime = 0,
        fixedDeltaTime = 1,
        fixedTime = 2,
        realtimeSinceStartup = 3,
        smoothDeltaTime = 4,
        timeScale = 5,
        timeSinceLevelLoaded = 6,
        unscaledDeltaTime = 7,
        time = 8,
        unscaledTime = 9,
    };

    TimeInfo timeInfo = TimeInfo::deltaTime;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override;
};

// 1 is normal speed; 0 stops game time (and the timers that run on it), not real time.
class SetTimeScale final : public OnceUnfinishedAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<FloatParameter> timeScale;

protected:
    void DoWork() override;
};

// Above 0, every frame advances game time by 1 / framerate seconds whatever the real time;
// 0 returns to real time.
class SetCaptureFramerate final : public OnceUnfinishedAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<IntParameter> framerate;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
