/*
 * Turns rates into per-frame amounts by multiplying them by the last frame's duration.
 */
#include "behaviour/actions/float_math_actions.h"

#include "engine/core/time.h"

namespace StateMachine::Action {

float FrameBlend(float rate) { return Engine::Mathf::Clamp01(Engine::Time::deltaTime() * rate); }

void PerSecond::DoWork() { Write(store, Read(value) * Engine::Time::deltaTime()); }

} // namespace StateMachine::Action

namespace StateMachine::Action::Math {

void Lerp::DoWork()
{
    // Starts from `from`, not `store`: 0 to 10 at speed 5 in a 0.02 s frame writes 1.
    const float t = FrameBlend(speed ? Read(speed) : 1.0f);
    Write(store, Engine::Mathf::LerpUnclamped(Read(from), Read(to), t));
}

} // namespace StateMachine::Action::Math
