#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/state_condition.h"
#include "behaviour/string_parameter.h"

namespace StateMachine::Condition {

// Tests of the application and its surroundings.

// Whether the scene of that name can be loaded. An empty name switches the condition off at
// the entry of its state.
class CanStreamedLevelBeLoaded : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<StringParameter> level;
    Engine::Handle<BoolParameter> equals;

    void OnEnter() override;
    bool Validate() override;
};

// Reachable over a local-area network; a carrier data network alone counts as not connected.
class IsConnectedToInternet : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

// Running inside the authoring editor.
class IsEditor : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

// A scene load is in progress.
class IsLoadingLevel : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

// Running as a web-browser player, which the game never does: the test is always false.
class IsWebPlayer : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

} // namespace StateMachine::Condition
