#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/int_parameter.h"
#include "behaviour/list_parameter.h"
#include "behaviour/string_parameter.h"
#include "engine/text/text.h"

#include <string>
#include <string_view>
#include <vector>

// Text operations on string parameters. Each does its work on entry and finishes, or,
// with everyFrame, stays unfinished and repeats the work every frame.
namespace StateMachine::Action {

// `first` followed by `second`.
class CombineStrings final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<StringParameter> first;
    Engine::Handle<StringParameter> second;
    Engine::Handle<StringParameter> store;

protected:
    void DoWork() override;
};

// `value` with every occurrence of `oldValue` replaced by `newValue` (exact, case-sensitive);
// an empty `oldValue` is an error.
class ReplaceString final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<StringParameter> value;
    Engine::Handle<StringParameter> oldValue;
    Engine::Handle<StringParameter> newValue;
    Engine::Handle<StringParameter> store;

protected:
    void DoWork() override;
};

// The tail of `value` from `startIndex`, counted in UTF-16 units; an index outside the
// text is an error.
class Substring final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<StringParameter> value;
    Engine::Handle<IntParameter> startIndex;
    Engine::Handle<StringParameter> store;

protected:
    void DoWork() override;
};

// Case in the current culture.
namespace TextFunctions {
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
} // namespace TextFunctions

// `store` = Fn(`value`).
template <std::string (*Fn)(std::string_view)>
class TextFunctionAction : public StandardAction {
public:
    Engine::Handle<StringParameter> value;
    Engine::Handle<StringParameter> store;

protected:
    void DoWork() final { Write(store, Fn(Read(value))); }
};

// Lower-case copy of `value` in the current culture.
class ToLower final : public TextFunctionAction<&TextFunctions::ToLower> {
    RTTR_ENABLE(StandardAction)
};

// Upper-case copy of `value` in the current culture.
class ToUpper final : public TextFunctionAction<&TextFunctions::ToUpper> {
    RTTR_ENABLE(StandardAction)
};

// `value` without white space at both ends.
class Trim final : public TextFunctionAction<&Engine::Text::Trim> {
    RTTR_ENABLE(StandardAction)
};

// The parts of `value` between any of the separator texts, as a new list of texts in
// `store` at every run.
class Split final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<StringParameter> value;
    std::vector<std::string> seperators;
    Engine::StringSplitOptions options = Engine::StringSplitOptions::None;
    Engine::Handle<ListParameter> store;

protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
