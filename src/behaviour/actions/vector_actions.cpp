#include "behaviour/actions/vector_actions.h"

#include "behaviour/actions/float_math_actions.h"
#include "engine/core/random.h"
#include "engine/math/mathf.h"

namespace StateMachine::Action {

Engine::Vector3 PointInRange(const Engine::Vector3& centre, float range, bool setY)
{
    Engine::Vector3 point = centre;
    point.x += Engine::Random::Range(-range, range);
    if (setY)
        point.y += Engine::Random::Range(-range, range);
    point.z += Engine::Random::Range(-range, range);
    return point;
}

float SignedAngleInRadians(const Engine::Vector3& from, const Engine::Vector3& to, const Engine::Vector3& up)
{
    return Engine::Vector3::SignedAngle(from, to, up) * Engine::Mathf::Deg2Rad;
}

void GetInRange::DoWork() { Write(store, PointInRange(Read(initialPosition), Read(range), Read(setY))); }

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

void SignAngle::DoWork() { Write(store, SignedAngleInRadians(Read(from), Read(to), Read(up))); }

void GetComponent::DoWork()
{
    const Engine::Vector3 value = Read(vector);
    Write(x, value.x);
    Write(y, value.y);
    Write(z, value.z);
}

} // namespace StateMachine::Action::EngineVector3

namespace StateMachine::Action::UVector3 {

void Lerp::DoWork() { Write(store, Engine::Vector3::LerpUnclamped(Read(from), Read(to), FrameBlend(Read(smooth)))); }

} // namespace StateMachine::Action::UVector3
