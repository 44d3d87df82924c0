#include "behaviour/actions/flee_search.h"

#include "engine/core/debug.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"

namespace StateMachine::Action {
namespace {

constexpr int kRetries = 20;
constexpr float kTurnStep = 10.0f; // degrees, times the retry's number
constexpr float kLineSeconds = 5.0f;

} // namespace

Engine::Vector3 FindFleePosition(const Engine::Vector3& agent, const Engine::Vector3& threat, float distance,
                                 const MeshSampler& sample)
{
    Engine::Vector3 candidate = agent + (agent - threat).Normalized() * distance;
    std::optional<Engine::Vector3> found = sample(candidate);
    for (int retry = 1; !found && retry <= kRetries; ++retry) {
        // About the origin, not the agent: the candidates stay on one circle round the
        // world's centre, and the turns add up (10, 30, 60 degrees ...).
        candidate = Engine::Quaternion::AngleAxis(kTurnStep * static_cast<float>(retry), Engine::Vector3::up) * candidate;
        Engine::Debug::DrawLine(agent, candidate, Engine::Color::yellow, kLineSeconds);
        found = sample(candidate);
    }
    if (!found)
        return Engine::Vector3::zero;
    Engine::Debug::DrawLine(agent, *found, Engine::Color::green, kLineSeconds);
    return *found;
}

} // namespace StateMachine::Action
