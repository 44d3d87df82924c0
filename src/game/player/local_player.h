#pragma once

#include "foundation/jobs/coroutine.h"
#include "foundation/singletons/abstract_singleton.h"
#include "game/items/hotel_stars.h"
#include "game/items/item_owner.h"
#include "device/input/ireset.h"
#include "engine/core/routine.h"
#include "game/player/player.h"
#include "game/world/iday_cycle_receiver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Mewsly {

// The one player of this device, made on first access and never destroyed. It loads the
// record at the start of the main scene, writes it back after every change that matters,
// restores the world and its guests from it, and carries out the player's side of
// missions, quests and days. It answers the items' questions (ownership, level, stars,
// owned cat boxes) and installs itself for them.
class LocalPlayer : public Player,
                    public Qor::AbstractSingleton<LocalPlayer>,
                    public IItemOwner,
                    public IDayCycleReceiver,
                    public Qor::IReset {
public:
    // The preference key of the record.
    static constexpr const char* RecordKey = "MW_LocalPlayerRecord";
    // A stored record that could not be used is kept under this prefix and the ticks.
    static constexpr const char* DamagedRecordKeyPrefix = "MW_LocalPlayerRecord.damaged.";

    ~LocalPlayer() override;

    // The held record; while none is held, every read gives a new default record that is
    // not kept.
    std::shared_ptr<PlayerRecord> Record() const override;
    using Player::Record;
    // Still in the tutorial: the step is not Finished.
    bool IsTutorial() const;
    // The world was restored from the record, cleared or reset; never false again.
    bool IsWorldLoaded() const { return isWorldLoaded; }

    // The first step of the game's start: the stored record, then, when signed in to the
    // games service, the cloud copy merged into it; onComplete runs once both are done.
    void LoadRecord(std::function<void()> onComplete);
    // Reads the stored record (a missing one stores a new record; one that cannot be read
    // or had to be corrected is kept aside first), grants the free items and saves.
    void InitializeRecord();
    // The free items of the level and stars, through AddItems without notification, so
    // that items owned already stay within their stack limit. Consumables are never free.
    void UnlockFreeItems(std::int32_t level, HotelStars stars);
    // Writes the whole record to the preference store in one flush: the world's data, the
    // play time and every spawned guest's pose go in first.
    void SaveLocalData();
    // The local copy, then the cloud copy when signed in.
    void SavePlayer() override;
    // Restores the world from the record and spawns the guests one per frame.
    void LoadWorld() override;
    // Resets the world; the world counts as loaded.
    void ClearWorld() override;
    // A new game: a new record, stored, read back, granted its free items, and an empty world.
    void DoReset() override;
    // Loads the scene behind the shutter mask; after "Main" is loaded, the start job runs.
    void LoadScene(const std::string& sceneName, std::function<void()> onCompleted);

    void StartMission(const std::shared_ptr<CatRecord>& catRecord) override;
    PlayerProgressResult FinishMission(const std::shared_ptr<CatRecord>& catRecord,
                                       const MissionResult& missionResult) override;
    void SkipMission(const std::shared_ptr<CatRecord>& catRecord) override;
    // Shown only while the global-quest dialog is hidden; finished, paid and played out while
    // it shows.
    void FinishGlobalQuest(const GlobalQuestRecord& questRecord, const std::function<void()>& onComplete = {}) override;
    bool RemoveCat(const std::shared_ptr<CatRecord>& catRecord) override;
    // Every guest whose check-in is unfinished leaves.
    void RemovePendingCats();

    void OnDayEnded() override;
    void OnDayStarted() override;

    // Each successful change saves the player; coin changes are reported to the quests.
    void AddCredits(std::int32_t credits, bool animate = false, Engine::SceneObject* context = nullptr) override;
    bool RemoveCredits(std::int32_t credits) override;
    void AddDiamonds(std::int32_t diamonds, bool animate = false, Engine::SceneObject* context = nullptr) override;
    bool RemoveDiamonds(std::int32_t diamonds) override;
    PlayerProgressResult AddExperience(std::int32_t points, bool animate = false,
                                       Engine::SceneObject* context = nullptr) override;

    // Every item whose unlock level is the level (0 or less: the current level), in the
    // order decorations, mini-game items, consumables, cat boxes, cat races.
    std::vector<AbstractItem*> GetItemsForLevel(std::int32_t level) const;
    // 6 of every decoration up to level 36 and five stars, within each stack limit,
    // without notification; then saves.
    void UnlockAllDecorations();

private:
    std::shared_ptr<PlayerRecord> ReadStoredRecord();
    static Engine::Routine SpawnGuests(PlayerRecord::Cats guests);

    bool isWorldLoaded = false;
    // The scene's world shows the held record: false from a read of the record until the
    // world is restored from it or cleared, so that a save in between does not take the
    // world's data from a scene that has not been given the record's yet.
    bool worldShowsRecord = false;

public:
    bool OwnsItem(const AbstractItem* item) const override { return Player::OwnsItem(item); }
    int Level() const override { return Record()->Level(); }
    HotelStars Stars() const override { return Record()->HotelStars(); }
    int OwnedCatBoxCount() const override { return Record()->CatBoxItemInventory().Count(); }

    // --- The cloud copy (local_player_cloud.cpp) ---
    // Reads the "Mewsly" slot and merges the cloud record into the held one; onComplete
    // runs when the job ends, whatever its outcome.
    void LoadGoogleCloudData(std::function<void()> onComplete);
    // Writes the held record to the slot; onComplete (may be empty) runs when it ends. A
    // call while a write already waits for its turn joins that one, which writes the
    // record as it is when its turn comes.
    void SaveGoogleCloudData(std::function<void()> onComplete);
    // Merges the cached cloud record (possibly none) into the held record.
    void LoadCloudData() override;
    // Merges the cached cloud record, when there is one, into the held record; writes
    // nothing.
    void SaveCloudData() override;
    // local.MergeRecord(cloud); returns local.
    static std::shared_ptr<PlayerRecord> MergeRecords(const std::shared_ptr<PlayerRecord>& local,
                                                      const std::shared_ptr<PlayerRecord>& cloud);
    // The cloud load or save that runs; none when none runs.
    const std::shared_ptr<Qor::Coroutine>& CloudOperation() const { return cloudOperation; }

private:
    friend class Qor::AbstractSingleton<LocalPlayer>;
    LocalPlayer();

    struct WaitingCloudSave;
    Engine::Routine CloudLoadJob(std::function<void()> onComplete);
    Engine::Routine CloudSaveJob(std::shared_ptr<WaitingCloudSave> save);
    // Runs the operation as the one cloud operation; done is set once it completes,
    // finished or killed.
    void StartCloudOperation(Engine::Routine operation, const std::shared_ptr<bool>& done);
    // Jobs of a runtime that is gone never end: their state is dropped.
    void ForgetCloudJobsOfAGoneRuntime();

    std::shared_ptr<Qor::Coroutine> cloudOperation;
    // The save that waits for its turn; later saves join it.
    std::shared_ptr<WaitingCloudSave> waitingCloudSave;
    // --- end of the cloud copy ---
};

} // namespace Mewsly
