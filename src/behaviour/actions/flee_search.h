#pragma once

#include "engine/math/vector3.h"

#include <functional>
#include <optional>

namespace StateMachine::Action {

// The point of the navigation mesh that a candidate position lands on, or none when the
// mesh is not near enough.
using MeshSampler = std::function<std::optional<Engine::Vector3>(const Engine::Vector3& candidate)>;

// Where an agent flees to from a threat: `distance` straight away from the threat (the
// agent's own position when it stands on the threat). A candidate off the mesh is turned
// about the world's vertical axis through the origin, 10 degrees more at each of up to 20
// retries (+x towards -z), each retry shown as a yellow line from the agent. The first
// candidate on the mesh gives the point, shown as a green line; the lines last 5 seconds.
// When every candidate misses, the world origin.
Engine::Vector3 FindFleePosition(const Engine::Vector3& agent, const Engine::Vector3& threat, float distance,
                                 const MeshSampler& sample);

} // namespace StateMachine::Action
