#pragma once

#include "visualsm/core/comparer.h"
#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"

namespace Qor::StateMachine::Conditions::Parameter {

// The base of the conditions that test parameter values.
class AbstractParameterCondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
};

// Holds while the trigger is set (never while unbound); taking the transition resets it.
class TriggerCondition : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::TriggerParameter parameter;

    bool Validate() override { return parameter.Value(); }
    void OnTransitioned() override { parameter.SetValue(false); }
};

class CompareBool : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::BoolParameter parameter{true};
    Parameters::BoolParameter equals{true};

    bool Validate() override { return parameter.Value() == equals.Value(); }
};

// Both integers are compared as floats, so values beyond 2^24 may compare equal.
class CompareInt : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::IntParameter parameterA;
    Parameters::IntParameter parameterB;
    Comparer comparer = Comparer::NotEqual;

    bool Validate() override;
};

class CompareFloat : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::FloatParameter parameterA;
    Parameters::FloatParameter parameterB;
    Comparer comparer = Comparer::NotEqual;

    bool Validate() override;
};

class CompareString : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::StringParameter parameterA;
    Parameters::StringParameter parameterB;
    Comparer comparer = Comparer::NotEqual;

    bool Validate() override;
};

// Colours and vectors are equal when their squared distance is below 1e-10.
class CompareColor : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::ColorParameter parameterA{Engine::Color::white};
    Parameters::ColorParameter parameterB{Engine::Color::white};
    Parameters::BoolParameter equals{true};

    bool Validate() override;
};

class CompareVector2 : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::Vector2Parameter parameterA;
    Parameters::Vector2Parameter parameterB;
    Parameters::BoolParameter equals{true};

    bool Validate() override;
};

class CompareVector3 : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::Vector3Parameter parameterA;
    Parameters::Vector3Parameter parameterB;
    Parameters::BoolParameter equals{true};

    bool Validate() override;
};

// Rotations are equal when their dot product is above 0.999999, so q and -q differ.
class CompareQuaternion : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::QuaternionParameter parameterA{Engine::Quaternion::identity};
    Parameters::QuaternionParameter parameterB{Engine::Quaternion::identity};
    Parameters::BoolParameter equals{true};

    bool Validate() override;
};

// A destroyed object equals none.
class CompareObject : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::ObjectParameter parameterA;
    Parameters::ObjectParameter parameterB;
    Parameters::BoolParameter equals{true};

    bool Validate() override { return (parameterA.Value() == parameterB.Value()) == equals.Value(); }
};

// Equal when both hold the very same object, or both none.
class CompareInstance : public AbstractParameterCondition {
    RTTR_ENABLE(AbstractParameterCondition)
public:
    Parameters::InstanceParameter parameterA;
    Parameters::InstanceParameter parameterB;
    Parameters::BoolParameter equals{true};

    bool Validate() override { return (parameterA.Value() == parameterB.Value()) == equals.Value(); }
};

} // namespace Qor::StateMachine::Conditions::Parameter
