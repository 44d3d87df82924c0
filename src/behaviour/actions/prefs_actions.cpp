#include "behaviour/actions/prefs_actions.h"

#include <string>

namespace StateMachine::Action {
namespace {

using Engine::PlayerPrefs;

struct ComponentKeys {
    std::string x, y, z;
};

ComponentKeys KeysOf(std::string_view key)
{
    const std::string bare(key);
    return {bare + "_x", bare + "_y", bare + "_z"};
}

} // namespace

namespace Prefs::Entries {

void SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool GetBool(std::string_view key, bool defaultValue) { return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) != 0; }

void SetVector3(std::string_view key, Engine::Vector3 value)
{
    const ComponentKeys keys = KeysOf(key);
    PlayerPrefs::SetFloat(keys.x, value.x);
    PlayerPrefs::SetFloat(keys.y, value.y);
    PlayerPrefs::SetFloat(keys.z, value.z);
}

Engine::Vector3 GetVector3(std::string_view key, Engine::Vector3 defaultValue)
{
    const ComponentKeys keys = KeysOf(key);
    return Engine::Vector3(PlayerPrefs::GetFloat(keys.x, defaultValue.x), PlayerPrefs::GetFloat(keys.y, defaultValue.y),
                           PlayerPrefs::GetFloat(keys.z, defaultValue.z));
}

} // namespace Prefs::Entries

void HasKey::DoWork() { Write(store, PlayerPrefs::HasKey(Read(key))); }

void DeleteKey::DoWork() { PlayerPrefs::DeleteKey(Read(key)); }

void DeleteAll::DoWork() { PlayerPrefs::DeleteAll(); }

void Save::DoWork() { PlayerPrefs::Save(); }

} // namespace StateMachine::Action
