#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/conditions/float_comparer.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_condition.h"
#include "behaviour/string_parameter.h"
#include "behaviour/vector3_parameter.h"

namespace StateMachine::Condition {

// Tests of a scene object. Each checks at the entry of its state that its object input holds
// something, and switches itself off with a warning when it does not. An object gone after
// the entry makes the test false.

// The object's own active flag, not whether it is active in the hierarchy.
class IsActive : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<BoolParameter> equals;

    void OnEnter() override;
    bool Validate() override;
};

class IsLayer : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<IntParameter> layer;
    Engine::Handle<BoolParameter> equals;

    void OnEnter() override;
    bool Validate() override;
};

class IsName : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<StringParameter> testString;
    Engine::Handle<BoolParameter> equals;

    void OnEnter() override;
    bool Validate() override;
};

// The tag text compared exactly; a tag the project does not define simply never matches.
class IsTag : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<StringParameter> tag;
    Engine::Handle<BoolParameter> equals;

    void OnEnter() override;
    bool Validate() override;
};

// A live component of the class named (full or simple registered name), looked up at each test.
class HasComponent : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    Engine::Handle<StringParameter> component;
    Engine::Handle<BoolParameter> equals;

    void OnEnter() override;
    bool Validate() override;
};

// The distance from `first` to a reference point against `value`, strictly less or greater
// only: the point is the scene object in `second` when it holds one (and is not bound to
// "None"), else `secondPosition`, else the world origin.
class Distance : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> first;
    Engine::Handle<Vector3Parameter> secondPosition;
    Engine::Handle<ObjectParameter> second;
    FloatComparer comparer = FloatComparer::Less;
    Engine::Handle<FloatParameter> value;

    void OnEnter() override;
    bool Validate() override;
};

} // namespace StateMachine::Condition
