#pragma once

#include "engine/core/scene_object.h"
#include "game/player/cat_record.h"
#include "game/player/currency.h"
#include "game/player/item_purchase_error.h"
#include "game/player/player_progress_result.h"
#include "game/player/player_record.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Mewsly {

class AbstractItem;
class GlobalQuest;
class MissionResult;
struct GlobalQuestRecord;

// A player and its record. The player owns its record; the record points back without
// owning. Every caller uses the local player.
class Player {
public:
    Player() = default;
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    virtual std::shared_ptr<PlayerRecord> Record() const { return playerRecord; }
    // Takes the record and points it back at this player.
    virtual void Record(std::shared_ptr<PlayerRecord> record);

    // Whether the inventory of the item's kind holds it: decorations, mini-game items, cat
    // races and consumables. False for none, for cat boxes (asked of the cat-box inventory
    // directly) and for every other kind.
    virtual bool OwnsItem(const AbstractItem* item) const;
    virtual void AddCredits(std::int32_t credits, bool animate = false, Engine::SceneObject* context = nullptr);
    virtual bool RemoveCredits(std::int32_t credits);
    virtual void AddDiamonds(std::int32_t diamonds, bool animate = false, Engine::SceneObject* context = nullptr);
    virtual bool RemoveDiamonds(std::int32_t diamonds);
    virtual void StartMission(const std::shared_ptr<CatRecord>& catRecord) { AddCat(catRecord); }
    // The mission of the guest counts as finished, the guest leaves, and the result's coins
    // and experience are added, each through this player's own operation.
    virtual PlayerProgressResult FinishMission(const std::shared_ptr<CatRecord>& catRecord,
                                               const MissionResult& missionResult);
    virtual bool StartGlobalQuest(const GlobalQuest* quest);
    virtual void FinishGlobalQuest(const GlobalQuestRecord& questRecord, const std::function<void()>& onComplete = {});
    virtual void SkipMission(const std::shared_ptr<CatRecord>&) {}
    virtual PlayerProgressResult AddExperience(std::int32_t points, bool animate = false,
                                               Engine::SceneObject* context = nullptr);
    virtual bool AddCat(const std::shared_ptr<CatRecord>& catRecord) { return Record()->AddCat(catRecord); }
    virtual bool RemoveCat(const std::shared_ptr<CatRecord>& catRecord) { return Record()->RemoveCat(catRecord); }
    // Takes a deep copy of the record.
    virtual void SetRecord(const std::shared_ptr<PlayerRecord>& record);
    virtual void SavePlayer() {}
    virtual void LoadWorld() {}
    virtual void ClearWorld() {}
    virtual void LoadCloudData() {}
    virtual void SaveCloudData() {}

    bool AddItems(const AbstractItem* item, std::int32_t count, bool notify);
    bool RemoveItems(const AbstractItem* item, std::int32_t count, bool notify);
    bool CanAffordItem(const AbstractItem* item, Currency currency) const;
    // Refused with flags, changing nothing; else the item is reported, added, marked
    // newly unlocked and paid for through the player's own removal.
    ItemPurchaseError PurchaseItem(AbstractItem* item, Currency currency);
    // The record's static world objects become the data's.
    void SetWorldData(const WorldData& data);

protected:
    std::shared_ptr<PlayerRecord> playerRecord;
};

} // namespace Mewsly
