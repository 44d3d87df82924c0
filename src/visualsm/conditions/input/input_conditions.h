#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"

// Tests of the engine input in the current frame. Each holds when the fact equals its flag.
// The edges (went down, was released) last one frame, and transitions are checked once per
// runtime update, so an edge is seen by at most one check. An unknown key or button name
// reads false, with the engine input's log line.

namespace Qor::StateMachine::Conditions::Input {

// Some key or mouse button went down in this frame.
class IsAnyKeyDown : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    bool anyKeyDown = true;

    bool Validate() override;
};

// Some key or mouse button is held.
class IsAnyKeyHeldDown : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    bool anyKey = true;

    bool Validate() override;
};

// Virtual buttons of the input configuration, by name.
class IsButtonDown : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter buttonName;
    bool isDown = true;

    bool Validate() override;
};

class IsButtonHeldDown : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter buttonName;
    bool isDown = true;

    bool Validate() override;
};

class IsButtonUp : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter buttonName;
    bool isUp = true;

    bool Validate() override;
};

// Keys by the names of the engine's key-name table ("escape", "left shift", "a").
class IsKeyDown : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter keyName;
    bool isDown = true;

    bool Validate() override;
};

class IsKeyHeldDown : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter keyName;
    bool isDown = true;

    bool Validate() override;
};

class IsKeyUp : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::StringParameter keyName;
    bool isUp = true;

    bool Validate() override;
};

// Mouse buttons 0 (left), 1 (right) and 2 (middle); the down test calls its index `button`,
// the other two `index`, as authored data has them.
class IsMouseButtonDown : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::IntParameter button;
    bool isDown = true;

    bool Validate() override;
};

class IsMouseButtonHeldDown : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::IntParameter index;
    bool isDown = true;

    bool Validate() override;
};

class IsMouseButtonUp : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::IntParameter index;
    bool isUp = true;

    bool Validate() override;
};

} // namespace Qor::StateMachine::Conditions::Input
