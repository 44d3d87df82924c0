#pragma once

#include "behaviour/int_parameter.h"
#include "behaviour/list_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/string_parameter.h"
#include "engine/text/text.h"

#include <string>
#include <vector>

// Text operations on string parameters. Each does its work on entry and finishes, or,
// with everyFrame, stays unfinished and repeats the work every frame.
namespace StateMachine::Action {

// `first` followed by `second`.
class CombineStrings : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> first;
    Engine::Handle<StringParameter> second;
    Engine::Handle<StringParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

// `value` with every occurrence of `oldValue` replaced by `newValue` (exact, case-sensitive);
// an empty `oldValue` is an error.
class ReplaceString : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> value;
    Engine::Handle<StringParameter> oldValue;
    Engine::Handle<StringParameter> newValue;
    Engine::Handle<StringParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

// The tail of `value` from `startIndex`, counted in UTF-16 units; an index outside the
// text is an error.
class Substring : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> value;
    Engine::Handle<IntParameter> startIndex;
    Engine::Handle<StringParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

// Lower-case copy of `value` in the current culture.
class ToLower : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> value;
    Engine::Handle<StringParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

// Upper-case copy of `value` in the current culture.
class ToUpper : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> value;
    Engine::Handle<StringParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

// `value` without white space at both ends.
class Trim : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> value;
    Engine::Handle<StringParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

// The parts of `value` between any of the separator texts, as a new list of texts in
// `store` at every run.
class Split : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> value;
    std::vector<std::string> seperators;
    Engine::StringSplitOptions options = Engine::StringSplitOptions::None;
    Engine::Handle<ListParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

} // namespace StateMachine::Action
