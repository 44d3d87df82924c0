#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/string_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/math/vector3.h"
#include "engine/prefs/player_prefs.h"

#include <string_view>

// Reads and writes of the engine's plain key-value preference store under keys authored
// in the graph. A 3-vector is kept as three floats under the key followed by "_x", "_y"
// and "_z". Most do their work on entry and finish, or, with everyFrame, repeat it every
// frame; DeleteKey and DeleteAll work once on entry and stay unfinished.
namespace StateMachine::Action {

namespace Prefs {

// The entries of the kinds the store does not keep itself: a bool as an integer entry,
// 1 for true and 0 for false (any other integer reads as true); a 3-vector as three
// float entries, written x, y, z in that order, each read with its own default.
namespace Entries {
void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue);
void SetVector3(std::string_view key, Engine::Vector3 value);
Engine::Vector3 GetVector3(std::string_view key, Engine::Vector3 defaultValue);
} // namespace Entries

// Writes `value` under `key`.
template <class P, auto SetEntry>
class WriteEntryAction : public StandardAction {
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<P> value;

protected:
    void DoWork() final { SetEntry(Read(key), Read(value)); }
};

// The entry under `key` into `store`, or `defaultValue` when it is absent.
template <class P, auto GetEntry>
class ReadEntryAction : public StandardAction {
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<P> defaultValue;
    Engine::Handle<P> store;

protected:
    void DoWork() final { Write(store, GetEntry(Read(key), Read(defaultValue))); }
};

class SetBool final : public WriteEntryAction<BoolParameter, &Entries::SetBool> {
    RTTR_ENABLE(StandardAction)
};
class SetInt final : public WriteEntryAction<IntParameter, &Engine::PlayerPrefs::SetInt> {
    RTTR_ENABLE(StandardAction)
};
class SetFloat final : public WriteEntryAction<FloatParameter, &Engine::PlayerPrefs::SetFloat> {
    RTTR_ENABLE(StandardAction)
};
class SetString final : public WriteEntryAction<StringParameter, &Engine::PlayerPrefs::SetString> {
    RTTR_ENABLE(StandardAction)
};
// Nothing under the bare key.
class SetVector3 final : public WriteEntryAction<Vector3Parameter, &Entries::SetVector3> {
    RTTR_ENABLE(StandardAction)
};
class GetBool final : public ReadEntryAction<BoolParameter, &Entries::GetBool> {
    RTTR_ENABLE(StandardAction)
};

} // namespace Prefs

class GetInt final : public Prefs::ReadEntryAction<IntParameter, &Engine::PlayerPrefs::GetInt> {
    RTTR_ENABLE(StandardAction)
};
class GetFloat final : public Prefs::ReadEntryAction<FloatParameter, &Engine::PlayerPrefs::GetFloat> {
    RTTR_ENABLE(StandardAction)
};
class GetString final : public Prefs::ReadEntryAction<StringParameter, &Engine::PlayerPrefs::GetString> {
    RTTR_ENABLE(StandardAction)
};
class GetVector3 final : public Prefs::ReadEntryAction<Vector3Parameter, &Prefs::Entries::GetVector3> {
    RTTR_ENABLE(StandardAction)
};

// Whether an entry of any kind stands under the key.
class HasKey final : public StandardAction {
    RTTR_ENABLE(StandardAction)
public:
    Engine::Handle<StringParameter> key;
    Engine::Handle<BoolParameter> store;

protected:
    void DoWork() override;
};

class DeleteKey final : public OnceUnfinishedAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<StringParameter> key;

protected:
    void DoWork() override;
};

// Erases every entry of the store, the game's own included.
class DeleteAll final : public OnceUnfinishedAction {
    RTTR_ENABLE(OnceUnfinishedAction)
protected:
    void DoWork() override;
};

// Writes the pending changes of the store to disk.
class Save final : public StandardAction {
    RTTR_ENABLE(StandardAction)
protected:
    void DoWork() override;
};

} // namespace StateMachine::Action
