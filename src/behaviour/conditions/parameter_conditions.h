#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/conditions/float_comparer.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_condition.h"

namespace StateMachine::Condition {

// Comparisons of parameter values. The Get* forms ask the same questions as the Compare*
// forms; graphs use both names.

class CompareBool : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<BoolParameter> parameter;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

class GetBool : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<BoolParameter> parameter;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

class CompareFloat : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<FloatParameter> parameter;
    FloatComparer comparer = FloatComparer::Less;
    Engine::Handle<FloatParameter> value;

    bool Validate() override;
};

class GetFloat : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<FloatParameter> parameter;
    FloatComparer comparer = FloatComparer::Less;
    Engine::Handle<FloatParameter> value;

    bool Validate() override;
};

class CompareInt : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<IntParameter> parameter;
    FloatComparer comparer = FloatComparer::Less;
    Engine::Handle<IntParameter> value;

    bool Validate() override;
};

class GetInt : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<IntParameter> parameter;
    FloatComparer comparer = FloatComparer::Less;
    Engine::Handle<IntParameter> value;

    bool Validate() override;
};

// Whether both parameters hold the same engine object; false when either holds nothing,
// whatever `equals` says.
class CompareObject : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> parameter;
    Engine::Handle<ObjectParameter> value;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

// Whether the target holds nothing or an object that has been destroyed.
class IsNull : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<ObjectParameter> target;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

} // namespace StateMachine::Condition
