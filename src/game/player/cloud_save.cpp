#include "game/player/cloud_save.h"

#include "device/prefs/kept_copies.h"
#include "engine/core/log.h"
#include "engine/serialization/base64.h"
#include "engine/serialization/object_graph.h"
#include "engine/services/saved_games.h"
#include "engine/time/wall_clock.h"
#include "online/achievements/mw_achievements_manager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Mewsly {
namespace {

using Engine::SavedGameConflictStrategy;
using Engine::SavedGameDataSource;
using Engine::SavedGameMetadata;
using Engine::SavedGames;
using Engine::SavedGameStatus;

const std::string Slot(CloudSave::SlotName);

const char* StatusText(SavedGameStatus status)
{
    switch (status) {
    case SavedGameStatus::Success: return "success";
    case SavedGameStatus::Failure: return "failure";
    case SavedGameStatus::TimedOut: return "no answer in time";
    }
    return "unknown status";
}

void WarnFailed(const std::string& what, SavedGameStatus status)
{
    Engine::Log::Warning("CloudSave: " + what + " of the saved game \"" + Slot + "\" failed (" + StatusText(status) +
                         ")");
}

// The cloud bytes are outside input: what does not read back whole is kept, before a
// save can replace the slot, so that nothing stored there is lost.
void KeepDamaged(const std::vector<std::uint8_t>& bytes, const std::string& problem)
{
    // The service may hand over anything; more than a record can ever be would only
    // swell the preference store.
    if (bytes.size() > Engine::GraphLimits().maxBytes) {
        Engine::Log::Warning("CloudSave: the player record of the saved game \"" + Slot + "\" " + problem + "; its " +
                             std::to_string(bytes.size()) + " bytes are more than a record can be and are not kept");
        return;
    }
    // Two copies within one tick (a pinned clock) keep both; the same bytes found again
    // are not kept twice.
    const std::string key = Qor::Platform::KeptCopies::Keep(CloudSave::DamagedKeyPrefix, Engine::Base64Encode(bytes));
    Engine::Log::Warning("CloudSave: the player record of the saved game \"" + Slot + "\" " + problem +
                         "; its bytes are kept as Base64 under \"" + key + "\"");
}

// The record of the slot's bytes; none for a slot that was never written.
std::shared_ptr<PlayerRecord> ReadRecord(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty()) {
        Engine::Log::Info("CloudSave: the saved game \"" + Slot + "\" holds no player record yet");
        return nullptr;
    }
    std::shared_ptr<PlayerRecord> record = PlayerRecord::FromByteArray(bytes);
    if (!record)
        KeepDamaged(bytes, "could not be read");
    else if (record->WasCorrected())
        KeepDamaged(bytes, "had damaged values that were corrected");
    return record;
}

void Read(const SavedGameMetadata& game)
{
    SavedGames::Current().Read(game, [](SavedGameStatus status, std::vector<std::uint8_t> bytes) {
        if (Engine::Succeeded(status))
            CloudSave::cachedPlayerPrefs[std::string(CloudSave::RecordKey)] = ReadRecord(bytes);
        else
            WarnFailed("the read", status);
        CloudSave::loading = false;
    });
}

void Commit(const SavedGameMetadata& game, const std::shared_ptr<PlayerRecord>& value)
{
    std::vector<std::uint8_t> bytes = value ? value->ToByteArray() : std::vector<std::uint8_t>();
    // Bytes the serializer would refuse to read back would replace a good copy with a
    // useless one.
    if (bytes.empty() || bytes.size() > Engine::GraphLimits().maxBytes) {
        Engine::Log::Error("CloudSave: the player record could not be written in a form that reads back (" +
                           std::to_string(bytes.size()) + " bytes); the saved game \"" + Slot + "\" is left as it is");
        CloudSave::saving = false;
        return;
    }
    const std::string description = "Saved game at " + Engine::WallClock::Now().ToString();
    SavedGames::Current().Commit(game, description, bytes, [](SavedGameStatus status, SavedGameMetadata) {
        if (!Engine::Succeeded(status))
            WarnFailed("the commit", status);
        CloudSave::saving = false;
    });
}

// Raises the flag and, when signed in, opens the slot and hands it on once open; the
// flag falls when the open fails or when the work done with the open slot has ended.
// Ends once the flag has fallen.
Engine::Routine WhileSlotInUse(bool& flag, const char* purpose, std::function<void(const SavedGameMetadata&)> onOpen)
{
    flag = true;
    if (MWAchievementsManager::IsAuthenticated()) {
        SavedGames::Current().Open(Slot, SavedGameDataSource::ReadCacheOrNetwork,
                                   SavedGameConflictStrategy::UseMostRecentlySaved,
                                   [&flag, purpose, onOpen](SavedGameStatus status, SavedGameMetadata game) {
                                       if (Engine::Succeeded(status)) {
                                           onOpen(game);
                                       } else {
                                           WarnFailed(std::string("the open for ") + purpose, status);
                                           flag = false;
                                       }
                                   });
    } else {
        flag = false;
    }
    while (flag)
        co_yield nullptr;
}

} // namespace

Engine::Routine CloudSave::LoadPlayerRecord(std::string key)
{
    return WhileSlotInUse(loading, "loading", [](const SavedGameMetadata& game) { Read(game); });
}

Engine::Routine CloudSave::SavePlayerRecord(std::string key, std::shared_ptr<PlayerRecord> value)
{
    cachedPlayerPrefs[key] = value;
    return WhileSlotInUse(saving, "saving", [value](const SavedGameMetadata& game) { Commit(game, value); });
}

std::shared_ptr<PlayerRecord> CloudSave::GetPlayerRecord(const std::string& key)
{
    const auto found = cachedPlayerPrefs.find(key);
    return found == cachedPlayerPrefs.end() ? nullptr : found->second;
}

void CloudSave::SetPlayerRecord(const std::string& key, const std::shared_ptr<PlayerRecord>& value,
                                const CompareFunc& compareFunc)
{
    const std::shared_ptr<PlayerRecord> cached = GetPlayerRecord(key);
    if (compareFunc && cached)
        compareFunc(value, cached);
}

void CloudSave::DeleteAll()
{
    SavedGames::Current().Open(Slot, SavedGameDataSource::ReadCacheOrNetwork, SavedGameConflictStrategy::UseLongestPlaytime,
                               [](SavedGameStatus status, SavedGameMetadata game) {
                                   if (!Engine::Succeeded(status)) {
                                       WarnFailed("the open for deleting", status);
                                       return;
                                   }
                                   SavedGames::Current().Delete(game, [](SavedGameStatus deleted) {
                                       if (!Engine::Succeeded(deleted))
                                           WarnFailed("the delete", deleted);
                                   });
                               });
    cachedPlayerPrefs.clear();
}

} // namespace Mewsly
