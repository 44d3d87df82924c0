/*
 * Forwards static preference calls to a PreferenceStore held as a service of the current runtime.
 * The first call builds the service, which picks its path through StorePath and registers a quit
 * hook. Changes stay in the store's memory until Save, DeleteAll or that hook flushes them.
 */
#include "engine/prefs/player_prefs.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/application_data_folder.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

namespace Engine {
namespace {

std::mutex pathMutex;
std::optional<std::filesystem::path> chosenPath;

// The store of one runtime, flushed in its quit sequence.
struct PlayerPrefsService {
    // The path is read once here, so a later SetStorePath does not move a store that is already
    // open.
    PlayerPrefsService() : store(PlayerPrefs::StorePath())
    {
        // Flush comes first so that Checkpoint also moves the last changes from the write-ahead
        // log into the file. The hook captures this, so the service must stay in place until the
        // quit sequence has run.
        Runtime::Current().AddQuitHook([this] {
            store.Flush();
            store.Checkpoint();
        });
    }
    PreferenceStore store;
};

std::filesystem::path Environment(const char* name)
{
    // getenv gives null for an unset name; the empty path returned then reads the same as a
    // variable set to nothing.
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

PreferenceStore& PlayerPrefs::Store() { return Runtime::Current().Service<PlayerPrefsService>().store; }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
std::vector<std::string> PlayerPrefs::KeysWithPrefix(std::string_view prefix) { return Store().KeysWithPrefix(prefix); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void PlayerPrefs::DeleteAll()
{
    Store().DeleteAll();
    // The store's DeleteAll only empties memory and marks the table for clearing; the flush
    // carries that to disk.
    Store().Flush();
}

// With no changes waiting and no rebuild due, the flush returns without touching the disk.
void PlayerPrefs::Save() { Store().Flush(); }

void PlayerPrefs::SetStorePath(std::filesystem::path path)
{
    std::lock_guard lock(pathMutex);
    if (path.empty())
        chosenPath.reset();
    else
        chosenPath = std::move(path);
}

std::filesystem::path PlayerPrefs::StorePath()
{
    {
        // The lock covers only the copy of the choice and is released before the environment and
        // folder are looked up.
        std::lock_guard lock(pathMutex);
        if (chosenPath)
            return *chosenPath;
    }
    if (auto file = Environment("MEWSLY_PREFS_FILE"); !file.empty())
        return file;
    const std::filesystem::path folder = ApplicationDataFolder::Path();
    if (folder.empty()) {
        Log::Warning("PlayerPrefs: neither XDG_DATA_HOME nor HOME is set; preferences are kept in memory only");
        return std::filesystem::path(PreferenceStore::InMemory);
    }
    return folder / "prefs.sqlite";
}

} // namespace Engine
