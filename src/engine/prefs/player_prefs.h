#pragma once

#include "engine/prefs/preference_store.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The engine's preference store, one per runtime, opened on first use. It is flushed by
// Save, by DeleteAll and in the quit sequence. Main thread only.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // Every key that begins with the prefix, in ascending order.
    static std::vector<std::string> KeysWithPrefix(std::string_view prefix);
    static void DeleteKey(std::string_view key);
    // Erases every entry and flushes at once.
    static void DeleteAll();
    // Writes the changes to disk.
    static void Save();

    // The current runtime's store.
    static PreferenceStore& Store();

    // Where stores opened from now on live: the path given here (tests give
    // PreferenceStore::InMemory; an empty path clears the choice), else $MEWSLY_PREFS_FILE,
    // else <$XDG_DATA_HOME or ~/.local/share>/<company>/<product>/prefs.sqlite. Without
    // any of these the store stays in memory.
    static void SetStorePath(std::filesystem::path path);
    static std::filesystem::path StorePath();
};

} // namespace Engine
