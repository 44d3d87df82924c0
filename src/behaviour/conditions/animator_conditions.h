#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/conditions/float_comparer.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_condition.h"
#include "behaviour/string_parameter.h"
#include "engine/animation/animator.h"

// Tests of a scene object's animation controller (its Animator). Each checks at the entry
// of its state that its object input holds a scene object with an animator, keeps that
// animator, and switches itself off with a warning when either is missing. Without an
// animator (gone after the entry) a test is false.
namespace StateMachine::Condition::EngineAnimator {

class GetBool : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<StringParameter> parameter;
    Engine::Handle<BoolParameter> equals;
    Engine::Handle<Engine::Animator> animator; // found at the last entry

    void OnEnter() override;
    bool Validate() override;
};

// The float parameter against `value`, strictly less or greater only.
class GetFloat : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<StringParameter> parameter;
    FloatComparer comparer = FloatComparer::Less;
    Engine::Handle<FloatParameter> value;
    Engine::Handle<Engine::Animator> animator;

    void OnEnter() override;
    bool Validate() override;
};

// The integer parameter against `value`, strictly less or greater only.
class GetInt : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<StringParameter> parameter;
    FloatComparer comparer = FloatComparer::Less;
    Engine::Handle<IntParameter> value;
    Engine::Handle<Engine::Animator> animator;

    void OnEnter() override;
    bool Validate() override;
};

// The weight of layer `layer` against `value`, strictly less or greater only.
class GetLayerWeight : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<IntParameter> layer;
    FloatComparer comparer = FloatComparer::Less;
    Engine::Handle<FloatParameter> value;
    Engine::Handle<Engine::Animator> animator;

    void OnEnter() override;
    bool Validate() override;
};

// Whether layer `layer` is cross-fading.
class IsInTransition : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<IntParameter> layer;
    Engine::Handle<BoolParameter> equals;
    Engine::Handle<Engine::Animator> animator;

    void OnEnter() override;
    bool Validate() override;
};

// Whether the current state of layer `layer` has the name `state` (or the "<layer>.<state>"
// path).
class IsName : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<IntParameter> layer;
    Engine::Handle<StringParameter> state;
    Engine::Handle<BoolParameter> equals;
    Engine::Handle<Engine::Animator> animator;

    void OnEnter() override;
    bool Validate() override;
};

} // namespace StateMachine::Condition::EngineAnimator
