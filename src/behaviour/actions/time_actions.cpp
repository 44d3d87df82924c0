/*
 * Reads one engine clock into a parameter, or passes a parameter's current value on to the
 * engine's time settings.
 */
#include "behaviour/actions/time_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "engine/core/time.h"

namespace StateMachine::Action {
namespace {

float Clock(GetTimeInfo::TimeInfo info)
{
    using Info = GetTimeInfo::TimeInfo;
    using Engine::Time;
    // There is no default case, so a compiler can warn when an enumerator is added without a
    // clock.
    switch (info) {
    case Info::deltaTime: return Time::deltaTime();
    case Info::fixedDeltaTime: return Time::fixedDeltaTime();
    case Info::fixedTime: return Time::fixedTime();
    case Info::realtimeSinceStartup: return Time::realtimeSinceStartup();
    case Info::smoothDeltaTime: return Time::smoothDeltaTime();
    case Info::timeScale: return Time::timeScale();
    case Info::timeSinceLevelLoaded: return Time::timeSinceLevelLoad();
    case Info::unscaledDeltaTime: return Time::unscaledDeltaTime();
    case Info::time: return Time::time();
    case Info::unscaledTime: return Time::unscaledTime();
    }
    // Reached only by a number outside the enumerators, such as 10 cast to TimeInfo; it reads as
    // 0.
    return 0.0f;
}

} // namespace

void GetTimeInfo::DoWork() { Write(store, Clock(timeInfo)); }

void SetTimeScale::DoWork() { Engine::Time::SetTimeScale(Read(timeScale)); }

void SetCaptureFramerate::DoWork() { Engine::Time::SetCaptureFramerate(Read(framerate)); }

} // namespace StateMachine::Action
