#pragma once

#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/string_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"

// Actions that read and set the navigation agent of a scene object. The agent walks between
// frames; these only hand it a destination and its settings, which stay as left after the
// state is left.
namespace StateMachine::Action::UNavMeshAgent {

// The base of every action on an object's agent. Its entry switches the action off with a
// warning when the object parameter holds nothing or the object has no agent, and keeps the
// agent found; the run patterns above it then do nothing.
class NavMeshAgentAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<Engine::NavMeshAgent> agent; // found at the last entry

    void OnEnter() override;

protected:
    // The agent found at entry; null before it and once it is gone.
    Engine::NavMeshAgent* Agent() const { return agent.Get(); }
};

class StandardNavMeshAgentAction : public StandardOf<NavMeshAgentAction> {
    RTTR_ENABLE(NavMeshAgentAction)
};
class OnceUnfinishedNavMeshAgentAction : public OnceUnfinishedOf<NavMeshAgentAction> {
    RTTR_ENABLE(NavMeshAgentAction)
};

// Walks to the scene object in `target` when that input holds one (not bound to "None"),
// else to `destination`.
class SetDestination final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<Vector3Parameter> destination;
    Engine::Handle<ObjectParameter> target;

protected:
    void DoWork() override;
};

class SetSpeed final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<FloatParameter> speed;

protected:
    void DoWork() override;
};

// Degrees per second.
class SetAngularSpeed final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<FloatParameter> angularSpeed;

protected:
    void DoWork() override;
};

class SetStoppingDistance final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<FloatParameter> value;

protected:
    void DoWork() override;
};

class SetUpdatePosition final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<BoolParameter> value;

protected:
    void DoWork() override;
};

class SetUpdateRotation final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<BoolParameter> value;

protected:
    void DoWork() override;
};

class SetAutoTraverseOffMeshLink final : public OnceUnfinishedNavMeshAgentAction {
    RTTR_ENABLE(OnceUnfinishedNavMeshAgentAction)
public:
    Engine::Handle<BoolParameter> value;

protected:
    void DoWork() override;
};

// With `stopUpdates` the agent also stops moving and turning its object.
class Stop final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<BoolParameter> stopUpdates;

protected:
    void DoWork() override;
};

class Resume final : public OnceUnfinishedNavMeshAgentAction {
    RTTR_ENABLE(OnceUnfinishedNavMeshAgentAction)

protected:
    void DoWork() override;
};

class CompleteOffMeshLink final : public OnceUnfinishedNavMeshAgentAction {
    RTTR_ENABLE(OnceUnfinishedNavMeshAgentAction)

protected:
    void DoWork() override;
};

class GetVelocity final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override;
};

class GetDesiredVelocity final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<Vector3Parameter> store;

protected:
    void DoWork() override;
};

// The desired velocity projected on the object's forward direction, and that projection's length.
class GetProjectedVelocity final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<Vector3Parameter> velocity;
    Engine::Handle<FloatParameter> magnitude;

protected:
    void DoWork() override;
};

class GetRemainingDistance final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override;
};

// The signed angle in radians from the object's forward direction to the desired velocity,
// about its up axis (0 without a desired velocity), divided by `responseTime`.
class GetAngularVelocity final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<FloatParameter> responseTime;
    Engine::Handle<FloatParameter> store;

protected:
    void DoWork() override;
};

// The data of the link the agent is on, written in the order of the fields.
class GetCurrentOffMeshLinkData final : public StandardNavMeshAgentAction {
    RTTR_ENABLE(StandardNavMeshAgentAction)
public:
    Engine::Handle<BoolParameter> activated;
    Engine::Handle<Vector3Parameter> endPos;
    Engine::Handle<StringParameter> linkType;
    Engine::Handle<Vector3Parameter> startPos;
    Engine::Handle<BoolParameter> valid;

protected:
    void DoWork() override;
};

// Shares the agent's work with the animation controller of its object, in every root-motion
// pass: with `value` false the agent turns the object; with `value` true the animation's root
// rotation turns it and the animation's movement of the frame becomes the agent's velocity,
// the agent keeping the object on the mesh. Needs an animator on the agent's object.
class ApplyRootMotion final : public NavMeshAgentAction {
    RTTR_ENABLE(NavMeshAgentAction)
public:
    Engine::Handle<BoolParameter> value;
    Engine::Handle<Engine::Transform> cachedTransform;
    Engine::Handle<Engine::Animator> animator;

    void OnEnter() override;
    void OnAnimatorMove() override;
};

} // namespace StateMachine::Action::UNavMeshAgent
