#include "device/prefs/kept_copies.h"

#include "device/prefs/player_prefs_manager.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/wall_clock.h"

#include <cstdint>

namespace Qor::Platform {

std::string KeptCopies::Keep(std::string_view keyPrefix, std::string_view text)
{
    for (const std::string& key : Engine::PlayerPrefs::KeysWithPrefix(keyPrefix))
        if (Engine::PlayerPrefs::GetString(key) == text)
            return key;
    std::int64_t ticks = Engine::WallClock::Now().Ticks();
    std::string key = std::string(keyPrefix) + std::to_string(ticks);
    while (Engine::PlayerPrefs::HasKey(key))
        key = std::string(keyPrefix) + std::to_string(++ticks);
    PlayerPrefsManager::SetString(key, text);
    // A flush that fails keeps the copy for the next one and logs why.
    PlayerPrefsManager::Save();
    return key;
}

} // namespace Qor::Platform
