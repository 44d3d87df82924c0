#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/string_parameter.h"
#include "behaviour/vector3_parameter.h"

// Reads and writes of the engine's plain key-value preference store under keys authored
// in the graph. A 3-vector is kept as three floats under the key followed by "_x", "_y"
// and "_z". Most do their work on entry and finish, or, with everyFrame, repeat it every
// frame; DeleteKey and DeleteAll work once on entry and stay unfinished.
namespace StateMachine::Action {

namespace Prefs {

// An integer entry: 1 for true, 0 for false.
class SetBool : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<BoolParameter> value;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

class SetInt : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<IntParameter> value;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

class SetFloat : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<FloatParameter> value;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

class SetString : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<StringParameter> value;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

// Three float entries, written x, y, z in that order; nothing under the bare key.
class SetVector3 : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<Vector3Parameter> value;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

// Whether the integer entry is not 0; `defaultValue` when it is absent.
class GetBool : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<BoolParameter> defaultValue;
    Engine::Handle<BoolParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

} // namespace Prefs

class GetInt : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<IntParameter> defaultValue;
    Engine::Handle<IntParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

class GetFloat : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<FloatParameter> defaultValue;
    Engine::Handle<FloatParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

class GetString : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<StringParameter> defaultValue;
    Engine::Handle<StringParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

// The three float entries, each defaulting to the matching component of `defaultValue`.
class GetVector3 : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<Vector3Parameter> defaultValue;
    Engine::Handle<Vector3Parameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

// Whether an entry of any kind stands under the key.
class HasKey : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<BoolParameter> store;
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

class DeleteKey : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<StringParameter> key;

    void OnEnter() override;
};

// Erases every entry of the store, the game's own included.
class DeleteAll : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    void OnEnter() override;
};

// Writes the pending changes of the store to disk.
class Save : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    bool everyFrame = false;

    void OnEnter() override { Run(); if (!everyFrame) Finish(); }
    void OnUpdate() override { Run(); }

private:
    void Run();
};

} // namespace StateMachine::Action
