#pragma once

#include "behaviour/actions/run_patterns.h"
#include "behaviour/actions/scene_object_action.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/core/transform.h"
#include "game/world/world_agent.h"

// Actions that walk a hotel agent (a cat or an owner) through its own walking component,
// which plans on the navigation mesh and moves the body by its animation.
namespace StateMachine::Action {

// An action on the walking agent of the object in `sceneObject`. Its entry switches the
// action off with a warning when that object has no walking agent; the action then stays
// off for the life of its copy of the graph.
class WorldAgentAction : public SceneObjectAction {
    RTTR_ENABLE(SceneObjectAction)
public:
    Engine::Handle<Mewsly::WorldAgent> worldAgent; // found at the last entry

    void OnEnter() override;

protected:
    // The agent found at entry; null before it and once it is gone.
    Mewsly::WorldAgent* Agent() const { return worldAgent.Get(); }
};

class StandardWorldAgentAction : public StandardOf<WorldAgentAction> {
    RTTR_ENABLE(WorldAgentAction)
};
class OnceWorldAgentAction : public OnceOf<WorldAgentAction> {
    RTTR_ENABLE(WorldAgentAction)
};
class OnceUnfinishedWorldAgentAction : public OnceUnfinishedOf<WorldAgentAction> {
    RTTR_ENABLE(WorldAgentAction)
};

// Steers away from the threat (the object in `target` unless marked none, else
// `targetPosition`) to a point of the mesh `fleeDistance` away, found as FindFleePosition
// describes, on the agent's walkable areas. Stays unfinished.
class WorldAgentFlee final : public OnceUnfinishedWorldAgentAction {
    RTTR_ENABLE(OnceUnfinishedWorldAgentAction)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<FloatParameter> fleeDistance;
    Engine::Handle<Vector3Parameter> targetPosition;

    Engine::Handle<Engine::Transform> cachedTarget; // found at entry

protected:
    void DoWork() override;
};

// Moves to the object in `target` (unless marked none), else to `destination`; with
// `everyFrame` the goal is given anew at every update, so the agent follows a moving target.
class WorldAgentMoveToPoint final : public StandardWorldAgentAction {
    RTTR_ENABLE(StandardWorldAgentAction)
public:
    Engine::Handle<Vector3Parameter> destination;
    Engine::Handle<ObjectParameter> target;

protected:
    void DoWork() override;
};

// Steers to `destination`.
class WorldAgentSetDestination final : public OnceWorldAgentAction {
    RTTR_ENABLE(OnceWorldAgentAction)
public:
    Engine::Handle<Vector3Parameter> destination;

protected:
    void DoWork() override;
};

// Stops the agent's motion, over a short blend when `smooth`. Stays unfinished.
class WorldAgentStop final : public OnceUnfinishedWorldAgentAction {
    RTTR_ENABLE(OnceUnfinishedWorldAgentAction)
public:
    bool smooth = true;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
