/*
 * Applies the player's game events to the held record and carries them on to the world, the
 * quests, the analytics and the stored copy. Mission, quest, guest, coin, diamond and experience
 * calls first run the base Player method, then add the effects around it, and a refused removal
 * stops there. Singletons are looked up at each use and null-checked, so a scene without a world,
 * a dialog or an item manager skips just that part. World restoring is split: the objects are
 * loaded at once, while the guests follow from a coroutine that checks the record again before
 * each spawn.
 */
#include "game/player/local_player.h"

#include "engine/core/log.h"
#include "foundation/jobs/coroutine.h"
#include "foundation/utilities/scene_utility.h"
#include "game/extensions/enum_name.h"
#include "game/items/cat_box_item_manager.h"
#include "game/items/consumable_item_manager.h"
#include "game/items/item_system.h"
#include "game/minigames/mini_game_item_manager.h"
#include "game/quests/global_quest_manager.h"
#include "game/quests/mission_manager.h"
#include "game/quests/mission_result.h"
#include "game/world/cat.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_box.h"
#include "game/world/cat_manager.h"
#include "game/world/customizable_object.h"
#include "game/world/world.h"
#include "online/analytics/mewsly_analytics_tracking.h"
#include "online/achievements/mw_achievements_manager.h"
#include "ui/hotel/ui_shutter_mask.h"
#include "ui/minigames/ui_global_quest_dialog.h"

#include <algorithm>

namespace Mewsly {

LocalPlayer::LocalPlayer() { IItemOwner::SetCurrent(this); }

LocalPlayer::~LocalPlayer()
{
    // Clears the owner only while it is still this player, so an owner installed later stays in
    // place.
    if (IItemOwner::Current() == this)
        IItemOwner::SetCurrent(nullptr);
}

std::shared_ptr<PlayerRecord> LocalPlayer::Record() const
{
    // Without a held record, two calls give two different objects. Methods that read a counter and
    // write it back therefore keep the pointer in a local, and such a change is lost with that
    // object.
    return playerRecord ? playerRecord : std::make_shared<PlayerRecord>();
}

bool LocalPlayer::IsTutorial() const { return Record()->CurrentTutorialStep() != TutorialStep::Finished; }

// Grants items without saving, so the caller has to save afterwards, as InitializeRecord does. A
// decoration of the room type CatBoxes comes as 6 pieces, one of another room type as 1.
void LocalPlayer::UnlockFreeItems(std::int32_t level, HotelStars stars)
{
    if (const ItemSystem* decorations = ItemSystem::Instance())
        for (const SerializableItem* item : decorations->GetFreeItems(level, stars))
            AddItems(item, item->GetRoomType() == RoomType::CatBoxes ? 6 : 1, false);
    if (const auto* miniGames = MiniGames::MiniGameItemManager::Instance())
        for (const MiniGames::MiniGameItem* item : miniGames->GetFreeItems(level, stars))
            AddItems(item, 1, false);
    if (const CatManager* cats = CatManager::Instance())
        for (const CatTypeItem* item : cats->GetFreeItems(level, stars))
            AddItems(item, 1, false);
    if (const CatBoxItemManager* boxes = CatBoxItemManager::Instance())
        for (const CatBoxItem* item : boxes->GetFreeItems(level, stars))
            AddItems(item, 1, false);
}

std::vector<AbstractItem*> LocalPlayer::GetItemsForLevel(std::int32_t level) const
{
    if (level <= 0)
        level = Record()->Level();
    std::vector<AbstractItem*> result;
    // Generic because the managers return lists of different item types; the insert converts their
    // pointers to AbstractItem pointers.
    const auto append = [&result](const auto& items) { result.insert(result.end(), items.begin(), items.end()); };
    if (const ItemSystem* decorations = ItemSystem::Instance())
        append(decorations->GetItemsForLevel(level));
    if (const auto* miniGames = MiniGames::MiniGameItemManager::Instance())
        append(miniGames->GetItemsForLevel(level));
    if (const ConsumableItemManager* consumables = ConsumableItemManager::Instance())
        append(consumables->GetItemsForLevel(level));
    if (const CatBoxItemManager* boxes = CatBoxItemManager::Instance())
        append(boxes->GetItemsForLevel(level));
    if (const CatManager* cats = CatManager::Instance())
        append(cats->GetItemsForLevel(level));
    return result;
}

void LocalPlayer::UnlockAllDecorations()
{
    if (const ItemSystem* decorations = ItemSystem::Instance())
        for (const SerializableItem* item :
             decorations->GetItems(ItemType::All, RoomType::All, 36, HotelStars::FiveStars))
            AddItems(item, 6, false);
    SavePlayer();
}

void LocalPlayer::LoadWorld()
{
    isWorldLoaded = true;
    worldShowsRecord = true;
    const std::shared_ptr<PlayerRecord> record = Record();
    if (World* world = World::Instance())
        world->LoadWorldData(record->WorldData());
    CustomizableObject::UpdateAllCustomizableObjects();
    // The coroutine takes the guest list by value, so its own copy outlives this call and later
    // changes to the record's list cannot disturb the loop.
    Qor::Coroutine::Create(SpawnGuests(record->ActiveCats()));
}

// One guest per frame after an empty one, so that a full hotel does not stall a frame. The
// list is the one of the start: a guest that left the record meanwhile is skipped.
Engine::Routine LocalPlayer::SpawnGuests(PlayerRecord::Cats guests)
{
    co_yield nullptr;
    for (const std::shared_ptr<CatRecord>& guest : guests) {
        // Read again for each guest, because a reset or a new load may have replaced the record
        // during the last yield. The search below compares pointers, so a guest of a replaced
        // record does not match, even if the new record holds one with equal values.
        const std::shared_ptr<PlayerRecord>& held = Instance()->playerRecord;
        if (!guest || !held)
            continue;
        const PlayerRecord::Cats& present = held->ActiveCats();
        if (std::find(present.begin(), present.end(), guest) == present.end())
            continue;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        CatState state = CatState::None;
        guest->GetLastState(position, rotation, state);
        if (CatAgent* cat = Cat::Spawn(guest, state, nullptr, position, rotation))
            if (World* world = World::Instance())
                world->RegisterWorldObject(cat);
        // Reached after a spawn attempt, not after a skip. With three guests of which the second
        // has left, the third comes one frame after the first.
        co_yield nullptr;
    }
}

void LocalPlayer::ClearWorld()
{
    if (World* world = World::Instance())
        world->DoReset();
    isWorldLoaded = true;
    worldShowsRecord = true;
}

void LocalPlayer::DoReset()
{
    Record(std::make_shared<PlayerRecord>());
    SaveLocalData();
    // Reads back what was just stored, so the record is repaired as any loaded one.
    InitializeRecord();
    // Has to follow InitializeRecord, which marks the world as not showing the record. ClearWorld
    // sets that mark again, so that later saves take the emptied world's data.
    ClearWorld();
    isWorldLoaded = true;
}

void LocalPlayer::LoadScene(const std::string& sceneName, std::function<void()> onCompleted)
{
    // The save runs before the mask is shown and before the scene changes, while the present world
    // and its cats can still be read.
    if (sceneName == "Main")
        SavePlayer();
    // Owns copies of the name and the callback, since the mask may run it after this call has
    // returned. Once the scene is loaded, the missions start first, then the caller's callback
    // runs, and the mask is asked to hide last.
    auto load = [sceneName, onCompleted = std::move(onCompleted)] {
        Qor::Utilities::SceneUtility::LoadScene(sceneName, [onCompleted](const std::string& loaded) {
            if (loaded == "Main")
                if (MissionManager* missions = MissionManager::Instance())
                    missions->StartGame();
            if (onCompleted)
                onCompleted();
            if (UI::UIShutterMask* mask = UI::UIShutterMask::Instance())
                mask->Hide(nullptr);
        });
    };
    if (UI::UIShutterMask* mask = UI::UIShutterMask::Instance())
        mask->Show(nullptr, std::move(load), false);
    else
        load();
}

void LocalPlayer::StartMission(const std::shared_ptr<CatRecord>& catRecord)
{
    Player::StartMission(catRecord);
    if (CatAgent* cat = Cat::Spawn(catRecord, CatState::None))
        if (World* world = World::Instance())
            world->RegisterWorldObject(cat);
}

PlayerProgressResult LocalPlayer::FinishMission(const std::shared_ptr<CatRecord>& catRecord,
                                                const MissionResult& missionResult)
{
    // The guest's box is taken first: the guest's cat leaves the world with the base's removal.
    Engine::Handle<CatBox> box;
    if (const CatAgent* cat = catRecord ? catRecord->CatAgent() : nullptr)
        box = cat->GetCatBox();
    // Looked up before the base call changes the guest. It stays null without a manager, a guest
    // or a mission record, and then the quests counted by mission type get no progress.
    const MissionManager* missions = MissionManager::Instance();
    const Mission* mission = missions && catRecord && catRecord->missionRecord
                                 ? missions->GetMission(catRecord->missionRecord->missionId)
                                 : nullptr;

    const PlayerProgressResult result = Player::FinishMission(catRecord, missionResult);
    const std::shared_ptr<PlayerRecord> record = Record();
    record->NumFinishedMissions(record->NumFinishedMissions() + 1);
    GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::LocalQuestsPerDay, 1, 0, {});
    if (mission)
        GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::LocalQuestsCompleted, 1,
                                               static_cast<std::int32_t>(mission->Type()), EnumName(mission->Type()));
    if (missionResult.ResultType() == MissionResultType::Bonus) {
        record->NumPerfectMissions(record->NumPerfectMissions() + 1);
        GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::LocalQuestsPerfect, 1, 0, {});
    }
    // The box is emptied after the base call, through the handle taken at the start; a guest
    // without a spawned cat leaves the handle empty.
    if (CatBox* home = box.Get())
        home->RemoveCat();
    if (result == PlayerProgressResult::LevelUp) {
        MewslyAnalyticsTracking::LogLevelReached(record->Level());
        MewslyAnalyticsTracking::LogPlayerBalance(record->TotalCredits(), record->TotalCreditsSpent());
    }
    if (MWAchievementsManager* achievements = MWAchievementsManager::Instance())
        achievements->ChangeProgress("002_MissionsComplete", 1, true);
    // Comes last, so that the counters raised above are part of the save.
    SavePlayer();
    return result;
}

void LocalPlayer::SkipMission(const std::shared_ptr<CatRecord>&)
{
    const std::shared_ptr<PlayerRecord> record = Record();
    record->NumSkippedMissions(record->NumSkippedMissions() + 1);
    // Writes the local copy alone; the cloud gets the new count with a later SavePlayer.
    SaveLocalData();
}

void LocalPlayer::FinishGlobalQuest(const GlobalQuestRecord& questRecord, const std::function<void()>& onComplete)
{
    UI::UIGlobalQuestDialog* dialog = UI::UIGlobalQuestDialog::Instance();
    // With a hidden dialog this call finishes and pays nothing: it opens the dialog and hands it
    // the callback. Without any dialog, the quest is finished and paid directly below.
    if (dialog && dialog->IsHiding()) {
        // The dialog's own completion of the quest comes back here while it shows.
        dialog->Show(Record()->CurrentGlobalQuests(), false, onComplete, nullptr);
        return;
    }
    const std::shared_ptr<PlayerRecord> record = Record();
    const auto& active = record->CurrentGlobalQuests();
    // Matched by id, since the caller may pass a different object than the one in the record's
    // list.
    const auto found = std::find_if(active.begin(), active.end(), [&questRecord](const auto& quest) {
        return quest && quest->GlobalQuestId() == questRecord.GlobalQuestId();
    });
    // A completion that comes again for a quest finished already pays nothing twice.
    if (found == active.end() && record->HasFinishedGlobalQuest(questRecord.GlobalQuestId())) {
        if (onComplete)
            onComplete();
        return;
    }
    // Taken before the base call, because the iterator may not survive a change of the list. The
    // shared pointer keeps the quest alive for the dialog; a quest that is not in the list is
    // stood in for by a new record with the same id.
    const std::shared_ptr<GlobalQuestRecord> shown =
        found != active.end() ? *found : std::make_shared<GlobalQuestRecord>(questRecord.GlobalQuestId());
    Player::FinishGlobalQuest(questRecord);

    // The rewards fly from the entry of the quest's line, when the dialog has one.
    Engine::SceneObject* context = nullptr;
    if (dialog) {
        const std::vector<Engine::SceneObject*> entries = dialog->TargetContainer();
        // Categories count from 1 and entries from 0, so category 1 uses entry 0. Category 0 gives
        // -1, which the signed type keeps negative; the range check then leaves the context null.
        const auto line = static_cast<std::int64_t>(questRecord.Category()) - 1;
        if (line >= 0 && line < static_cast<std::int64_t>(entries.size()))
            context = entries[static_cast<std::size_t>(line)];
    }
    // Paid through this class's own methods, so each reward also saves the player, and coins
    // advance the money quests.
    if (questRecord.CoinReward() > 0)
        AddCredits(questRecord.CoinReward(), true, context);
    if (questRecord.DiamondReward() > 0)
        AddDiamonds(questRecord.DiamondReward(), true, context);
    if (dialog)
        dialog->FinishedQuest(shown, onComplete);
    else if (onComplete)
        onComplete();
}

// True only when both the record and the world gave up the guest. A guest whose cat was not
// spawned leaves the record and still returns false, so false does not mean that the guest is
// still there.
bool LocalPlayer::RemoveCat(const std::shared_ptr<CatRecord>& catRecord)
{
    if (!catRecord || !Player::RemoveCat(catRecord))
        return false;
    CatAgent* cat = catRecord->CatAgent();
    World* world = World::Instance();
    return cat && world && world->RemoveWorldObject(cat);
}

void LocalPlayer::RemovePendingCats()
{
    // A copy, because RemoveCat takes guests out of the record's list while this loop runs.
    const PlayerRecord::Cats guests = Record()->ActiveCats();
    for (const auto& guest : guests)
        if (guest && !guest->CheckInComplete())
            RemoveCat(guest);
}

void LocalPlayer::OnDayEnded()
{
    // Also a copy, so the loop holds its quests even if a quest's day end changes the record's
    // list.
    const PlayerRecord::Quests quests = Record()->CurrentGlobalQuests();
    for (const auto& quest : quests)
        if (quest)
            quest->OnDayEnded();
}

void LocalPlayer::OnDayStarted()
{
    const std::shared_ptr<PlayerRecord> record = Record();
    record->DaysPlayed(record->DaysPlayed() + 1);
}

void LocalPlayer::AddCredits(std::int32_t credits, bool animate, Engine::SceneObject* context)
{
    Player::AddCredits(credits, animate, context);
    // Zero passes this check, so it still saves and reports a change of 0.
    if (credits < 0) // refused by the record
        return;
    SavePlayer();
    GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::MoneyOverTime, credits, 0, {});
    GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::PlayerMoneyChange, credits, 0, {});
}

bool LocalPlayer::RemoveCredits(std::int32_t credits)
{
    if (!Player::RemoveCredits(credits))
        return false;
    SavePlayer();
    // Spending is reported as a negative change: 30 coins spent arrive as -30. MoneyOverTime is
    // left out, so it counts income alone.
    GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::PlayerMoneyChange, -credits, 0, {});
    return true;
}

void LocalPlayer::AddDiamonds(std::int32_t diamonds, bool animate, Engine::SceneObject* context)
{
    Player::AddDiamonds(diamonds, animate, context);
    if (diamonds >= 0) // a negative amount is refused by the record
        SavePlayer();
}

bool LocalPlayer::RemoveDiamonds(std::int32_t diamonds)
{
    if (!Player::RemoveDiamonds(diamonds))
        return false;
    SavePlayer();
    return true;
}

PlayerProgressResult LocalPlayer::AddExperience(std::int32_t points, bool animate, Engine::SceneObject* context)
{
    const PlayerProgressResult result = Player::AddExperience(points, animate, context);
    // Saves whatever the result is, since points that do not reach a new level have to be kept
    // too.
    SavePlayer();
    return result;
}

} // namespace Mewsly
