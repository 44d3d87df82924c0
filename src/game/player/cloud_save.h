#pragma once

#include "engine/core/routine.h"
#include "game/player/player_record.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Mewsly {

// The player record's copy in the games service's saved games: one slot, "Mewsly", that
// holds the record's byte form. Reads and writes are routines that end once the service
// has answered (the saved-games port answers every call, a time-out included). The cache
// keeps the record last read from or written to the slot. Main thread only.
class CloudSave {
public:
    CloudSave() = delete;

    static constexpr std::string_view SlotName = "Mewsly";
    // The one cache key in use.
    static constexpr std::string_view RecordKey = "PlayerRecord";
    // Cloud bytes that did not read back as a record, or that the record's checks had to
    // correct, are kept in the preference store as Base64 under this prefix and the ticks.
    static constexpr std::string_view DamagedKeyPrefix = "CloudSave.PlayerRecord.damaged.";

    using CompareFunc =
        std::function<std::shared_ptr<PlayerRecord>(const std::shared_ptr<PlayerRecord>& value,
                                                    const std::shared_ptr<PlayerRecord>& cached)>;

    // Records read from or written to the slot, by key. A write caches the record itself,
    // not a copy.
    static inline std::map<std::string, std::shared_ptr<PlayerRecord>> cachedPlayerPrefs;
    // A write is under way.
    static inline bool saving = false;
    // A read is under way.
    static inline bool loading = false;

    // Reads the slot when signed in; the record read (none when the bytes form none)
    // goes to the cache under RecordKey, whatever the key. A failed open or read leaves the
    // cache as it was.
    static Engine::Routine LoadPlayerRecord(std::string key);
    // Caches the record under the key, then, when signed in, commits its byte form (taken
    // once the slot is open) with the description "Saved game at " and the date-time.
    static Engine::Routine SavePlayerRecord(std::string key, std::shared_ptr<PlayerRecord> value);
    // The cached record of the key, or none.
    static std::shared_ptr<PlayerRecord> GetPlayerRecord(const std::string& key);
    // Writes nothing: with a compareFunc and a cached record of the key, calls
    // compareFunc(value, cached) and drops its result.
    static void SetPlayerRecord(const std::string& key, const std::shared_ptr<PlayerRecord>& value,
                                const CompareFunc& compareFunc);
    // Deletes the slot once it opens; the cache is cleared at once.
    static void DeleteAll();
};

} // namespace Mewsly
