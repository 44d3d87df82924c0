/*
 * Writes random draws into parameters, and plays a curve into one with a clock that is reset at
 * entry and moved on in each update.
 */
#include "behaviour/actions/random_actions.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace StateMachine::Action {

void Range::DoWork() { Write(store, Engine::Random::Range(Read(min), Read(max))); }

void UnitValue::DoWork() { Write(store, Engine::Random::value()); }

void InsideUnitCircle::DoWork() { Write(store, Engine::Random::insideUnitCircle() * Read(radius)); }

void AnimateFloat::OnEnter()
{
    startTime = Engine::Time::realtimeSinceStartup();
    currentTime = 0.0f;
    // This exit must come before back(), which needs at least one key.
    if (curve.keys.empty()) {
        Finish();
        return;
    }
    endTime = curve.keys.back().time;
    Write(store, curve.Evaluate(0.0f));
}

void AnimateFloat::OnUpdate()
{
    // Real time is measured afresh from entry, while frame time is summed up.
    if (Read(realTime))
        currentTime = Engine::Time::realtimeSinceStartup() - startTime;
    else
        currentTime += Engine::Time::deltaTime();
    Write(store, curve.Evaluate(currentTime));
    if (currentTime >= endTime)
        Finish();
}

} // namespace StateMachine::Action
