/*
 * Each action here reads its inputs, computes with the engine's vector math and writes the result;
 * SignAngle also puts Attempt in front of its run, so a zero `to` never reaches DoWork.
 */
#include "behaviour/actions/vector_actions.h"

#include "behaviour/actions/float_math_actions.h"
#include "engine/core/random.h"
#include "engine/math/mathf.h"

namespace StateMachine::Action {

void GetInRange::DoWork()
{
    const Engine::Vector3 origin = Read(initialPosition);
    const float reach = Read(range);
    Engine::Vector3 point = origin;
    point.x += Engine::Random::Range(-reach, reach);
    if (Read(setY))
        point.y += Engine::Random::Range(-reach, reach);
    point.z += Engine::Random::Range(-reach, reach);
    Write(store, point);
}

} // namespace StateMachine::Action

namespace StateMachine::Action::EngineVector3 {

void SignAngle::Attempt()
{
    if (Read(to) == Engine::Vector3::zero) {
        Write(store, 0.0f);
        return;
    }
    Run();
}

void SignAngle::DoWork()
{
    // The angle is measured in degrees and given in radians.
    Write(store, Engine::Vector3::SignedAngle(Read(from), Read(to), Read(up)) * Engine::Mathf::Deg2Rad);
}

void GetComponent::DoWork()
{
    // Copied before the writes, so y and z still come from the old vector if writing x changes
    // what `vector` reads.
    const Engine::Vector3 value = Read(vector);
    Write(x, value.x);
    Write(y, value.y);
    Write(z, value.z);
}

} // namespace StateMachine::Action::EngineVector3

namespace StateMachine::Action::UVector3 {

// The interpolation itself has no cap: from 0 to 10, a blend of 0.5 gives 5 and one of 1.5 would
// give 15.
void Lerp::DoWork() { Write(store, Engine::Vector3::LerpUnclamped(Read(from), Read(to), FrameBlend(Read(smooth)))); }

} // namespace StateMachine::Action::UVector3
