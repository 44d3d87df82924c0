#pragma once

#include "foundation/jobs/coroutine.h"
#include "foundation/singletons/abstract_singleton.h"
#include "game/items/hotel_stars.h"
#include "game/items/item_owner.h"
#include "game/player/player.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Mewsly {

// The one player of this device, made on first access. It answers the items' questions
// (ownership, level, stars, owned cat boxes) and installs itself for them.
class LocalPlayer : public Player, public Qor::AbstractSingleton<LocalPlayer>, public IItemOwner {
public:
    ~LocalPlayer() override;

    // The held record; while none is held, every read gives a new default record that is
    // not kept.
    std::shared_ptr<PlayerRecord> Record() const override;
    using Player::Record;
    // Still in the tutorial: the step is not Finished.
    bool IsTutorial() const;

    // The free items of the level and stars, through AddItems without notification, so
    // that items owned already stay within their stack limit. Consumables are never free.
    void UnlockFreeItems(std::int32_t level, HotelStars stars);
    // Every item whose unlock level is the level (0 or less: the current level), in the
    // order decorations, mini-game items, consumables, cat boxes, cat races.
    std::vector<AbstractItem*> GetItemsForLevel(std::int32_t level) const;
    // 6 of every decoration up to level 36 and five stars, within each stack limit,
    // without notification; then saves.
    void UnlockAllDecorations();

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
    void LoadCloudData();
    // Merges the cached cloud record, when there is one, into the held record; writes
    // nothing.
    void SaveCloudData();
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
