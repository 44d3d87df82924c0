/*
 * Declares the text conditions, which hold only their inputs and keep no state between tests. They
 * override `Validate` alone, so nothing is checked at the entry of the state.
 */
#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/state_condition.h"
#include "behaviour/string_parameter.h"

namespace StateMachine::Condition {

// Tests of texts. Equality and containment are exact; the prefix and suffix tests follow
// the collation of the current culture.

class IsStringEqual : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<StringParameter> first;
    Engine::Handle<StringParameter> second;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

// `first` is the text searched and `second` the text looked for, so swapping them changes the
// answer.
class ContainsString : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<StringParameter> first;
    Engine::Handle<StringParameter> second;
    // The answer expected: false turns the condition into "does not contain".
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

// Because the culture decides, a prefix accepted here need not match character for character.
class IsStringStartWith : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<StringParameter> target;
    Engine::Handle<StringParameter> startWith;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

class IsStringEndWith : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<StringParameter> target;
    Engine::Handle<StringParameter> endsWith;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

// The value is a `std::string`, which has no null state, so only emptiness is tested. A text of
// blanks is not empty.
class IsStringNullOrEmpty : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<StringParameter> target;
    Engine::Handle<BoolParameter> equals;

    bool Validate() override;
};

} // namespace StateMachine::Condition
