// The local player's start, its writes of the record and its reads of it.
#include "game/player/local_player.h"

#include "device/prefs/kept_copies.h"
#include "device/prefs/player_prefs_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/serialization/base64.h"
#include "engine/time/wall_clock.h"
#include "foundation/serialization/custom_serializer.h"
#include "game/items/item_system.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_box.h"
#include "game/world/world.h"
#include "online/achievements/mw_achievements_manager.h"

#include <string>

namespace Mewsly {
namespace {

using Qor::Platform::PlayerPrefsManager;

bool InMainScene()
{
    const Engine::SceneHandle scene = Engine::SceneManager::GetActiveScene();
    return scene && scene.name() == "Main";
}

// A cat that walks about, alone or in the outside and petting views, is saved wandering;
// every other cat is saved in its box.
CatState SavedState(const CatAgent& cat)
{
    if (cat.IsInsideCatBox())
        return CatState::CatBox;
    switch (cat.CurrentCatState()) {
    case CatState::Wander:
    case CatState::MiniGameOutside:
    case CatState::MiniGamePet: return CatState::Wander;
    default: return CatState::CatBox;
    }
}

const std::string QuotedKey = std::string("\"") + LocalPlayer::RecordKey + "\"";

} // namespace

void LocalPlayer::LoadRecord(std::function<void()> onComplete)
{
    InitializeRecord();
    if (MWAchievementsManager::IsAuthenticated())
        LoadGoogleCloudData(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void LocalPlayer::InitializeRecord()
{
    Record(ReadStoredRecord());
    worldShowsRecord = false;
    // From now on a record is held that these saves may write.
    World::SetApplicationQuitHandler([] {
        LocalPlayer* player = Instance();
        player->RemovePendingCats();
        player->SavePlayer();
    });
    CatBox::SetLocalDataSaver([] { Instance()->SaveLocalData(); });

    const PlayerRecord::Quests quests = playerRecord->CurrentGlobalQuests();
    for (const auto& quest : quests)
        if (quest)
            quest->UpdateQuestTargetRecord();
    if (ItemSystem::Instance())
        UnlockFreeItems(playerRecord->Level(), playerRecord->HotelStars());
    playerRecord->TimeCreated(Engine::WallClock::Now());
    SaveLocalData();
}

// A missing record is the first start. A stored text that is no record, or a record whose
// values had to be corrected, is kept aside byte for byte before anything can overwrite it.
std::shared_ptr<PlayerRecord> LocalPlayer::ReadStoredRecord()
{
    if (!PlayerPrefsManager::HasKey(RecordKey)) {
        auto record = std::make_shared<PlayerRecord>();
        PlayerPrefsManager::SetObject(RecordKey, record);
        Engine::Log::Info("LocalPlayer: no record is stored under " + QuotedKey + "; a new record is stored");
        return record;
    }
    const std::string text = PlayerPrefsManager::GetString(RecordKey).value_or(std::string());
    std::string problem;
    std::shared_ptr<PlayerRecord> record;
    if (text.empty()) {
        problem = "it holds no text";
    } else if (text.size() / 4 * 3 > Engine::GraphLimits().maxBytes) {
        problem = "it is longer than any record";
    } else if (const auto bytes = Engine::Base64Decode(text); !bytes) {
        problem = "it is not Base64 text";
    } else {
        record = Qor::CustomSerializer::DeserializeFromBytes<std::shared_ptr<PlayerRecord>>(*bytes);
        if (!record)
            problem = "its bytes are no player record";
    }
    if (record && !record->WasCorrected()) {
        Engine::Log::Info("LocalPlayer: the record stored under " + QuotedKey + " is loaded");
        return record;
    }

    const std::string copy = text.empty() ? std::string() : Qor::Platform::KeptCopies::Keep(DamagedRecordKeyPrefix, text);
    const std::string kept = copy.empty() ? "there is no text to keep" : "the stored text is kept under \"" + copy + "\"";
    if (record) {
        Engine::Log::Warning("LocalPlayer: the record stored under " + QuotedKey +
                             " had damaged values, corrected as logged; the game goes on with the corrected record, and " +
                             kept);
        return record;
    }
    Engine::Log::Error("LocalPlayer: the record stored under " + QuotedKey + " cannot be read (" + problem +
                       "); the game starts on a new record, and " + kept);
    return std::make_shared<PlayerRecord>();
}

void LocalPlayer::SaveLocalData()
{
    // Before the first load only a throwaway record exists; storing it would replace the
    // player's own.
    if (!playerRecord) {
        Engine::Log::Warning("LocalPlayer.SaveLocalData: no record is loaded yet; nothing is stored");
        return;
    }
    PlayerRecord& record = *playerRecord;
    if (isWorldLoaded && worldShowsRecord)
        if (const World* world = World::Instance())
            SetWorldData(world->GenerateWorldData());

    // The slice is taken between the two instants, so a change of the clock's offset
    // (daylight saving) does not shift it; a clock set back adds nothing.
    const Engine::DateTime now = Engine::WallClock::Now();
    const double slice = (now.ToUniversalTime() - record.TimeCreated().ToUniversalTime()).TotalSeconds();
    if (slice > 0.0)
        record.timeTotal += slice;
    record.TimeCreated(now);

    if (InMainScene()) {
        const PlayerRecord::Cats& guests = record.ActiveCats();
        for (auto guest = guests.rbegin(); guest != guests.rend(); ++guest) {
            const CatAgent* cat = *guest ? (*guest)->CatAgent() : nullptr;
            if (!cat)
                continue;
            const Engine::Transform* pose = cat->sceneObject()->transform();
            (*guest)->SetLastState(pose->position(), pose->rotation(), SavedState(*cat));
        }
    }

    const auto bytes = Qor::CustomSerializer::SerializeToBytes(playerRecord);
    if (!bytes) {
        Engine::Log::Error("LocalPlayer: the record cannot be written; the one stored under " + QuotedKey + " stays");
        return;
    }
    if (const std::size_t limit = Engine::GraphLimits().maxBytes; bytes->size() > limit) {
        Engine::Log::Error("LocalPlayer: the record takes " + std::to_string(bytes->size()) + " bytes, more than the " +
                           std::to_string(limit) + " a read accepts; the one stored under " + QuotedKey + " stays");
        return;
    }
    PlayerPrefsManager::SetString(RecordKey, Engine::Base64Encode(*bytes));
    PlayerPrefsManager::Save();
}

void LocalPlayer::SavePlayer()
{
    SaveLocalData();
    if (playerRecord && MWAchievementsManager::IsAuthenticated())
        SaveGoogleCloudData(nullptr);
}

} // namespace Mewsly
