#pragma once

#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_agent.h"

#include <vector>

// Behaviours steering an object's navigation agent for as long as their state lasts; none
// finishes. Each sets the agent's speed and angular speed and switches the agent on at entry.
// Leaving the state does not stop the agent: it walks on to the last destination given.
namespace StateMachine::Action {

// Walks the direct children of `waypointRoot` in a loop, from the waypoint after the nearest
// one once the agent has arrived (its remaining distance below `threshold`). A root without
// children gives nothing to walk to: a warning at entry, and the action stays idle.
class Patrol final : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<FloatParameter> speed;
    Engine::Handle<FloatParameter> angularSpeed;
    Engine::Handle<FloatParameter> threshold;
    Engine::Handle<ObjectParameter> waypointRoot;

    std::vector<Engine::Vector3> waypoints; // world positions at the last entry
    Engine::Handle<Engine::Transform> root;
    int waypointIndex = 0;
    Engine::Handle<Engine::NavMeshAgent> agent;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Step();
};

// Follows `target`, to its last known position once it is gone.
class Seek final : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<FloatParameter> speed;
    Engine::Handle<FloatParameter> angularSpeed;
    Engine::Handle<FloatParameter> stoppingDistance;

    Engine::Handle<Engine::NavMeshAgent> agent;
    Engine::Handle<Engine::Transform> mTarget;
    Engine::Vector3 lastTargetPosition = Engine::Vector3::zero;

    void OnEnter() override;
    void OnUpdate() override;

private:
    Engine::Vector3 TargetPosition();
};

// Picks a new point whenever the agent's remaining distance falls below `threshold`:
// `wanderDistance` ahead, straying from straight ahead by up to `turnRate`; or, with a
// `startPosition` (not bound to "None"), scattered around it within the agent's radius and
// pushed out to `wanderDistance` from the agent. Points are not held to the mesh: the agent
// takes them to its nearest mesh point or finds no path.
class Wander final : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<Vector3Parameter> startPosition;
    Engine::Handle<FloatParameter> speed;
    Engine::Handle<FloatParameter> angularSpeed;
    Engine::Handle<FloatParameter> threshold;
    Engine::Handle<FloatParameter> wanderDistance;
    Engine::Handle<FloatParameter> turnRate;

    Engine::Handle<Engine::NavMeshAgent> agent;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Pick();
};

// Runs `fleedDistance` straight away from the threat (the scene object in `target`, else
// `targetPosition`), anew in every frame in which the threat is nearer than that.
class Flee final : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<FloatParameter> speed;
    Engine::Handle<FloatParameter> angularSpeed;
    Engine::Handle<FloatParameter> fleedDistance;
    Engine::Handle<Vector3Parameter> targetPosition;

    Engine::Handle<Engine::NavMeshAgent> agent;
    Engine::Handle<Engine::Transform> mTarget;

    void OnEnter() override;
    void OnUpdate() override;

private:
    Engine::Vector3 Threat() const;
    Engine::Vector3 FleePoint() const;
};

} // namespace StateMachine::Action
