#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"

// Tests of an integer and of texts read through references. Texts read that way are never
// none, only empty, so an empty `value` is contained in, starts and ends every text.

namespace Qor::StateMachine::Conditions::Math {

// 0 and negative values are no powers of two.
class IsPowerOfTwo : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::IntParameter value;
    bool isPowerOfTwo = true;

    bool Validate() override;
};

} // namespace Qor::StateMachine::Conditions::Math

namespace Qor::StateMachine::Conditions::String {

// An exact run of characters (ordinal).
class Contains : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter string;
    Parameters::StringParameter value;
    bool contains = true;

    bool Validate() override;
};

// By the current culture's collation, so a precomposed letter matches its decomposed form.
class EndsWith : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter string;
    Parameters::StringParameter value;
    bool endsWith = true;

    bool Validate() override;
};

class IsNullOrEmpty : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter string;
    bool isNullOrEmpty = true;

    bool Validate() override;
};

class StartsWith : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter string;
    Parameters::StringParameter value;
    bool startsWith = true;

    bool Validate() override;
};

} // namespace Qor::StateMachine::Conditions::String
