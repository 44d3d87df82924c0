#pragma once

#include "behaviour/int_parameter.h"
#include "behaviour/state_condition.h"
#include "behaviour/string_parameter.h"
#include "engine/input/input.h"

namespace StateMachine::Condition {

// Edges of the engine input in the current frame.

// Some key or mouse button went down.
class GetAnyKeyDown : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    bool Validate() override;
};

// The named virtual button went down.
class GetButtonDown : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<StringParameter> buttonName;

    bool Validate() override;
};

// The named virtual button was released.
class GetButtonUp : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<StringParameter> buttonName;

    bool Validate() override;
};

class GetKeyDown : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::KeyCode keyCode = Engine::KeyCode::None;

    bool Validate() override;
};

class GetKeyUp : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::KeyCode keyCode = Engine::KeyCode::None;

    bool Validate() override;
};

// Mouse button 0 (primary), 1 (secondary) or 2 (middle) went down.
class GetMouseButtonDown : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<IntParameter> button;

    bool Validate() override;
};

class GetMouseButtonUp : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<IntParameter> button;

    bool Validate() override;
};

} // namespace StateMachine::Condition
