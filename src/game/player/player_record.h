#pragma once

#include "engine/core/scene_object.h"
#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "foundation/events/framework_events.h"
#include "game/items/cat_box_item_array.h"
#include "game/items/cat_type.h"
#include "game/items/cat_type_item_array.h"
#include "game/items/consumable_item_array.h"
#include "game/items/hotel_stars.h"
#include "game/items/serialized_item_array.h"
#include "game/minigames/mini_game_item_array.h"
#include "game/player/cat_record.h"
#include "game/player/gender.h"
#include "game/player/player_progress_result.h"
#include "game/player/player_record_event.h"
#include "game/quests/global_quest_record.h"
#include "game/quests/mission_type.h"
#include "game/quests/quest_category.h"
#include "game/quests/tutorial_step.h"
#include "game/world/world_data.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Mewsly {

class GlobalQuest;
class Mission;
class Player;
class AbstractItem;

// The whole saved state of the one player. The fields below, in this order and under these
// names, are the saved form. Containers that later versions added ("optional") are none in
// an older save until the repair after reading makes them; none never reads as empty in
// the saved form, so that the repair can tell the two apart.
class PlayerRecord {
public:
    using Quests = std::vector<std::shared_ptr<GlobalQuestRecord>>;
    using Cats = std::vector<std::shared_ptr<CatRecord>>;

    std::string playerName;
    Mewsly::Gender gender = Mewsly::Gender::Male;
    std::int32_t xp = 0;
    std::shared_ptr<SerializedItemArray> decorationInventory = std::make_shared<SerializedItemArray>();
    std::shared_ptr<MiniGames::MiniGameItemArray> miniGameItemInventory = std::make_shared<MiniGames::MiniGameItemArray>();
    std::shared_ptr<CatTypeItemArray> catTypeItemInventory = std::make_shared<CatTypeItemArray>();
    std::shared_ptr<ConsumableItemArray> consumableItemInventory = std::make_shared<ConsumableItemArray>();
    std::shared_ptr<CatBoxItemArray> catBoxItemInventory = std::make_shared<CatBoxItemArray>();
    // Oldest first.
    std::optional<std::vector<CatType>> newCatTypes = std::vector<CatType>{};
    std::optional<std::map<std::string, std::int32_t>> achievementProgress = std::map<std::string, std::int32_t>{};
    std::optional<std::map<std::string, float>> savedDirtValues = std::map<std::string, float>{};
    std::optional<std::map<std::string, std::int64_t>> lastDirtUpdates = std::map<std::string, std::int64_t>{};
    std::optional<std::map<std::string, bool>> cleaningStates = std::map<std::string, bool>{};
    std::int64_t cleaningLadyExpirationDate = 0; // ticks; 0: not set
    std::int64_t endDayCooldown = 0;             // ticks; 0: not set
    std::shared_ptr<Mewsly::WorldData> worldData = std::make_shared<Mewsly::WorldData>();
    std::vector<std::int32_t> playedMissions; // in order of finishing, repeats possible
    std::optional<std::vector<std::int32_t>> finishedGlobalquests = std::vector<std::int32_t>{};
    // The single quest of the oldest saved form; cleared after every read.
    std::shared_ptr<GlobalQuestRecord> currentGlobalQuest;
    std::optional<Quests> currentGlobalQuests;
    std::int32_t credits = 0;
    std::int32_t totalCredits = 0;
    std::int32_t totalCreditsSpent = 0;
    std::int32_t diamonds = 0;
    std::int32_t totalDiamonds = 0;
    std::int32_t totalDiamondsSpent = 0;
    CatType unlockedCatType = CatType::Unknown;    // of an older form; kept, never used
    CatType newUnlockedCatType = CatType::Unknown; // of an older form; kept, never used
    std::optional<Cats> activeCats = Cats{};
    std::int32_t daysPlayed = 1;
    // The stars of the oldest saved form; the live stars are HotelStars().
    Mewsly::HotelStars hotelStars = Mewsly::HotelStars::ZeroStars;
    // Start of the current slice of play time, as culture-free ISO text with the offset.
    std::string timeCreated;
    double timeTotal = 0.0;        // seconds
    double timePettingTotal = 0.0; // seconds
    std::int32_t numSkippedMissions = 0;
    std::int32_t numFinishedMissions = 0;
    std::int32_t numPerfectMissions = 0;
    std::int32_t valueSmashedTotal = 0;
    std::int32_t sessionCount = 0;
    TutorialStep currentTutorialStep = TutorialStep::Intro;

    PlayerRecord() = default;
    PlayerRecord(const PlayerRecord&) = delete;
    PlayerRecord& operator=(const PlayerRecord&) = delete;

    // Accessors. The containers are made on first access.
    const std::string& Name() const { return playerName; }
    void Name(const std::string& value);
    Mewsly::Gender Gender() const { return gender; }
    std::int32_t XP() const { return xp; }
    std::int32_t Level() const;
    SerializedItemArray& DecorationInventory();
    MiniGames::MiniGameItemArray& MiniGameItemInventory();
    CatTypeItemArray& CatTypeItemInventory();
    ConsumableItemArray& ConsumableItemInventory();
    CatBoxItemArray& CatBoxItemInventory();
    std::vector<CatType>& NewCatTypes();
    Mewsly::WorldData& WorldData();
    // The live list.
    Cats& ActiveCats();
    Quests& CurrentGlobalQuests();
    std::vector<std::int32_t>& FinishedGlobalquests();
    std::map<std::string, std::int32_t>& AchievementProgress();
    void AchievementProgress(std::map<std::string, std::int32_t> value) { achievementProgress = std::move(value); }
    std::map<std::string, float>& SavedDirtValues();
    void SavedDirtValues(std::map<std::string, float> value) { savedDirtValues = std::move(value); }
    std::map<std::string, std::int64_t>& LastDirtUpdates();
    void LastDirtUpdates(std::map<std::string, std::int64_t> value) { lastDirtUpdates = std::move(value); }
    std::map<std::string, bool>& CleaningStates();
    void CleaningStates(std::map<std::string, bool> value) { cleaningStates = std::move(value); }
    std::int32_t DaysPlayed() const { return daysPlayed; }
    void DaysPlayed(std::int32_t value);
    std::int32_t Credits() const { return credits; }
    std::int32_t TotalCredits() const { return totalCredits; }
    std::int32_t TotalCreditsSpent() const { return totalCreditsSpent; }
    std::int32_t Diamonds() const { return diamonds; }
    std::int32_t TotalDiamonds() const { return totalDiamonds; }
    std::int32_t TotalDiamondsSpent() const { return totalDiamondsSpent; }
    // The hotel's live stars; zero stars without a decoration manager.
    Mewsly::HotelStars HotelStars() const;
    Mewsly::HotelStars OldHotelStars() const { return hotelStars; }
    void OldHotelStars(Mewsly::HotelStars value) { hotelStars = value; }
    // A text that does not parse (as the empty text of a new record) is replaced by now.
    Engine::DateTime TimeCreated();
    void TimeCreated(const Engine::DateTime& value) { timeCreated = value.ToIsoString(); }
    Engine::TimeSpan TimeTotal() const;
    void TimeTotal(Engine::TimeSpan value) { timeTotal = value.TotalSeconds(); }
    Engine::TimeSpan TimePettingTotal() const;
    void TimePettingTotal(Engine::TimeSpan value) { timePettingTotal = value.TotalSeconds(); }
    std::int32_t NumSkippedMissions() const { return numSkippedMissions; }
    void NumSkippedMissions(std::int32_t value) { numSkippedMissions = value; }
    std::int32_t NumFinishedMissions() const { return numFinishedMissions; }
    void NumFinishedMissions(std::int32_t value) { numFinishedMissions = value; }
    std::int32_t NumPerfectMissions() const { return numPerfectMissions; }
    void NumPerfectMissions(std::int32_t value) { numPerfectMissions = value; }
    std::int32_t ValueSmashedTotal() const { return valueSmashedTotal; }
    void ValueSmashedTotal(std::int32_t value) { valueSmashedTotal = value; }
    std::int32_t SessionCount() const { return sessionCount; }
    void SessionCount(std::int32_t value) { sessionCount = value; }
    // Stamping: a stored 0 or less (not set) stores now first.
    Engine::DateTime CleaningLadyExpirationDate();
    void CleaningLadyExpirationDate(const Engine::DateTime& value) { cleaningLadyExpirationDate = value.Ticks(); }
    Engine::DateTime EndDayCooldown();
    void EndDayCooldown(const Engine::DateTime& value) { endDayCooldown = value.Ticks(); }
    TutorialStep CurrentTutorialStep() const { return currentTutorialStep; }
    void CurrentTutorialStep(TutorialStep value) { currentTutorialStep = value; }
    // The races of the catalogue that the race inventory holds, as flags and in catalogue order.
    CatType UnlockedCatTypes();
    std::vector<CatType> UnlockedCatTypesList();
    // The player that holds the record; not owned, null while none does.
    Mewsly::Player* Player() const { return player; }
    void Player(Mewsly::Player* value) { player = value; }

    // Races bought but not yet announced.
    void EnqueueNewCatType(CatType catType);
    // The oldest; Unknown when there is none.
    CatType GetNextNewCatType();
    bool IsCatTypeUnlocked(CatType catType);

    bool AddCat(const std::shared_ptr<CatRecord>& catRecord);
    bool RemoveCat(const std::shared_ptr<CatRecord>& catRecord);

    bool IsMissionActive(const Mission* mission);
    bool HasFinishedMission(const Mission* mission) const;
    void OnFinishedMission(const Mission* mission);
    // Without a type, every entry; with one, the missions of the type that were played,
    // each counted once.
    std::int32_t NumberOfFinishedMissions(std::optional<MissionType> type = std::nullopt) const;

    bool HasFinishedGlobalQuest(const GlobalQuest* quest);
    bool HasFinishedGlobalQuest(std::int32_t questId);
    // The highest finished id; 0 when none is finished.
    std::int32_t LastFinishedGlobalQuest();
    bool IsQuestActive(std::int32_t questId);
    bool IsQuestCategoryActive(QuestCategory category);
    // False, changing nothing, for a finished quest or a line that has a quest already.
    // The initial record's progress (day and value) carries over.
    bool StartGlobalQuest(const GlobalQuest* quest, const GlobalQuestRecord* initialRecord = nullptr);
    // The id counts as finished also when the record was not active.
    void FinishGlobalQuest(const GlobalQuestRecord& questRecord);

    float GetSavedDirt(const std::string& key, float defaultValue);
    void SetSavedDirt(const std::string& key, float value) { SavedDirtValues()[key] = value; }
    Engine::DateTime GetLastDirtUpdate(const std::string& key, std::int64_t defaultTicks);
    void SetLastDirtUpdate(const std::string& key, std::int64_t ticks) { LastDirtUpdates()[key] = ticks; }
    bool GetCleaningState(const std::string& key, bool defaultValue);
    void SetCleaningState(const std::string& key, bool value) { CleaningStates()[key] = value; }

    std::vector<MiniGames::MiniGameItem*> GetOwnedIMiniGametems(MiniGames::MiniGameItemType type);

    // Hands a change to every listener of the bus at once.
    void SendEvent(RecordChangeType changeType, bool animate = false, Engine::SceneObject* context = nullptr);
    // The record reacts to no preference writes.
    void HandlePlayerPrefsEvent(const Qor::PlayerPrefsEvent&) {}

    // The byte form of the cloud copy: the serializer's raw bytes, not Base64. Empty when
    // the record cannot be written (the serializer logs why).
    std::vector<std::uint8_t> ToByteArray();
    // The record read back from the byte form, repaired and checked as after any read;
    // none, with the error in the log, when the bytes do not form a record.
    static std::shared_ptr<PlayerRecord> FromByteArray(std::span<const std::uint8_t> bytes);
    // Takes over the progress made in the cloud record (none: nothing to take over), then
    // sends one change with what changed. Nothing is ever removed, and the name, gender,
    // guests, world data, new-race queue and the older form's fields stay as they are.
    PlayerRecord& MergeRecord(PlayerRecord* cloudSave);

    // Coins and diamonds. A negative amount changes nothing and is refused with a warning;
    // every value saturates at the int32 maximum.
    void AddCredits(std::int32_t amount, bool animate = false, Engine::SceneObject* context = nullptr);
    bool RemoveCredits(std::int32_t amount);
    void AddDiamonds(std::int32_t amount, bool animate = false, Engine::SceneObject* context = nullptr);
    bool RemoveDiamonds(std::int32_t amount);
    // Points of either sign; experience never falls below 0, so the level stays 1..36.
    PlayerProgressResult AddExperience(std::int32_t points, bool animate = false, Engine::SceneObject* context = nullptr);

    // The inventory of the item's kind; null for none and for kinds without one.
    AbstractItemArray* InventoryOf(const AbstractItem* item);
    std::int32_t ItemCount(const AbstractItem* item);
    // Adds up to the item's stack limit; nothing at or above it. False when nothing was
    // stored. With notify, the Inventory change goes out in every case.
    bool AddItems(const AbstractItem* item, std::int32_t count, bool notify);
    bool RemoveItems(const AbstractItem* item, std::int32_t count, bool notify);

    // The migration of the oldest saved form, run at every start. Only a record whose
    // legacy stars are 1 to 5 changes: it gets the six older cat races, a finished tutorial
    // and the diamonds of its old stars. It does not save.
    void RefundOldItems();

    // The serializer's hook after a read: fills what older saves lack, then corrects
    // damaged or hostile values.
    void OnDeserialized();
    // Whether the last read had to correct damaged values; the loader keeps the text.
    bool WasCorrected() const { return wasCorrected; }

private:
    void RepairOlderForm();
    void CorrectDamage();

    // The steps of MergeRecord, in their order; each appends what it changed to the report.
    RecordChangeType MergePlayerData(PlayerRecord& cloudSave, std::string& report);
    RecordChangeType MergeInventory(PlayerRecord& cloudSave, std::string& report);
    RecordChangeType MergeStatistics(PlayerRecord& cloudSave, std::string& report);
    RecordChangeType MergeCleaningData(PlayerRecord& cloudSave, std::string& report);

    Mewsly::Player* player = nullptr;
    bool wasCorrected = false;
};

} // namespace Mewsly
