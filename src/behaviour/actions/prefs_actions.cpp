/*
 * Moves values between graph parameters and PlayerPrefs, one action per kind of value. The store
 * is used here with ints, floats and strings, so a bool travels as an int and a vector as three
 * floats.
 */
#include "behaviour/actions/prefs_actions.h"

#include "engine/prefs/player_prefs.h"

#include <string>

namespace StateMachine::Action {
namespace {

using Engine::PlayerPrefs;

struct ComponentKeys {
    std::string x, y, z;
};

// Writing and reading a vector both take their names from here, which keeps them matched: "pos"
// gives "pos_x", "pos_y" and "pos_z". Another suffix would cut off vectors already saved.
ComponentKeys KeysOf(const std::string& key) { return {key + "_x", key + "_y", key + "_z"}; }

} // namespace

namespace Prefs {

void SetBool::Run() { PlayerPrefs::SetInt(key->Value(), value->Value() ? 1 : 0); }

void SetInt::Run() { PlayerPrefs::SetInt(key->Value(), value->Value()); }

void SetFloat::Run() { PlayerPrefs::SetFloat(key->Value(), value->Value()); }

void SetString::Run() { PlayerPrefs::SetString(key->Value(), value->Value()); }

void SetVector3::Run()
{
    const ComponentKeys keys = KeysOf(key->Value());
    const Engine::Vector3 vector = value->Value();
    PlayerPrefs::SetFloat(keys.x, vector.x);
    PlayerPrefs::SetFloat(keys.y, vector.y);
    PlayerPrefs::SetFloat(keys.z, vector.z);
}

// The default goes through the same 1 or 0 as a stored bool, so one test against 0 serves both.
void GetBool::Run() { store->SetValue(PlayerPrefs::GetInt(key->Value(), defaultValue->Value() ? 1 : 0) != 0); }

} // namespace Prefs

void GetInt::Run() { store->SetValue(PlayerPrefs::GetInt(key->Value(), defaultValue->Value())); }

void GetFloat::Run() { store->SetValue(PlayerPrefs::GetFloat(key->Value(), defaultValue->Value())); }

void GetString::Run() { store->SetValue(PlayerPrefs::GetString(key->Value(), defaultValue->Value())); }

void GetVector3::Run()
{
    const ComponentKeys keys = KeysOf(key->Value());
    const Engine::Vector3 fallback = defaultValue->Value();
    store->SetValue(Engine::Vector3(PlayerPrefs::GetFloat(keys.x, fallback.x), PlayerPrefs::GetFloat(keys.y, fallback.y),
                                    PlayerPrefs::GetFloat(keys.z, fallback.z)));
}

void HasKey::Run() { store->SetValue(PlayerPrefs::HasKey(key->Value())); }

// Removes the exact key: "pos" does not reach a vector's "pos_x".
void DeleteKey::OnEnter() { PlayerPrefs::DeleteKey(key->Value()); }

void DeleteAll::OnEnter() { PlayerPrefs::DeleteAll(); }

void Save::Run() { PlayerPrefs::Save(); }

} // namespace StateMachine::Action
