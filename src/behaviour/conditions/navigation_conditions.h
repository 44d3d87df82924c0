#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/conditions/float_comparer.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_condition.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace StateMachine::Condition {

// Tests of a scene object's navigation agent. Each checks at the entry of its state that its
// object input holds something and that the object has an agent, keeps the agent, and
// switches itself off with a warning when either is missing. An agent gone after the entry
// makes the test false.

class HasPath : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<BoolParameter> equals;
    Engine::Handle<Engine::NavMeshAgent> agent; // found at the last entry

    void OnEnter() override;
    bool Validate() override;
};

class IsOnOffMeshLink : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<BoolParameter> equals;
    Engine::Handle<Engine::NavMeshAgent> agent;

    void OnEnter() override;
    bool Validate() override;
};

// The remaining path distance against `value`, strictly less or greater only.
class GetRemainingDistance : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    FloatComparer comparer = FloatComparer::Less;
    Engine::Handle<FloatParameter> value;
    Engine::Handle<Engine::NavMeshAgent> agent;

    void OnEnter() override;
    bool Validate() override;
};

} // namespace StateMachine::Condition
