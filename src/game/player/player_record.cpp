/*
 * Keeps one player's progress and the rules for changing it: money, experience, inventories,
 * guests, missions, quests and dirt values. Containers are reached through accessors that make a
 * missing one on the spot. Methods that announce a change through SendEvent write their fields
 * first, so listeners read the new values. A changed level leads from AddExperience on to the
 * quests and the free items. Item calls go through InventoryOf, which picks the container from the
 * item's dynamic type.
 */
#include "game/player/player_record.h"

#include "engine/core/log.h"
#include "engine/time/wall_clock.h"
#include "foundation/events/event_system.h"
#include "game/config/player_config.h"
#include "game/items/abstract_item.h"
#include "game/items/cat_box_item.h"
#include "game/items/cat_type_item.h"
#include "game/items/consumable_item.h"
#include "game/items/serializable_item.h"
#include "game/minigames/mini_game_item.h"
#include "game/minigames/mini_game_item_manager.h"
#include "game/player/local_player.h"
#include "game/quests/global_quest.h"
#include "game/quests/global_quest_manager.h"
#include "game/quests/mission.h"
#include "game/quests/mission_manager.h"
#include "game/world/cat_manager.h"
#include "game/world/decoration_manager.h"

#include <algorithm>
#include <limits>

namespace Mewsly {
namespace {

// a + b held within 0..int32 max.
std::int32_t SaturatingSum(std::int32_t a, std::int64_t b)
{
    // Added in 64 bits so that it cannot wrap before the clamp: 2,147,483,000 + 1,000 gives
    // 2,147,483,647, and 100 + -300 gives 0.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

template <class T>
T& Made(std::shared_ptr<T>& field)
{
    if (!field)
        field = std::make_shared<T>();
    return *field;
}

// The same for an optional. Once made, none has turned into empty and would be saved as such, so
// even a lookup through an accessor can change the saved form.
template <class T>
T& Made(std::optional<T>& field)
{
    if (!field)
        field.emplace();
    return *field;
}

// True means refused. Without this, a negative add would lower the balance and a negative removal
// would raise it. Zero passes, so an add of 0 still sends its event.
bool RefuseNegative(std::int32_t amount, const char* operation)
{
    if (amount >= 0)
        return false;
    Engine::Log::Warning(std::string("PlayerRecord.") + operation + ": a negative amount (" + std::to_string(amount) +
                         ") changes nothing");
    return true;
}

// The stored ticks as a date-time; 0 or less (not set) stores now first.
Engine::DateTime Stamped(std::int64_t& ticks)
{
    // The parameter refers to the record's own field, so reading an unset date fixes it: later
    // reads return the same moment until another is set. Ticks above the DateTime maximum are
    // replaced too.
    if (ticks <= 0 || ticks > Engine::DateTime::MaxTicks)
        ticks = Engine::WallClock::Now().Ticks();
    return Engine::DateTime(ticks, Engine::DateTimeKind::Local);
}

} // namespace

void PlayerRecord::Name(const std::string& value)
{
    playerName = value;
    SendEvent(RecordChangeType::Name);
}

// Derived from the experience on each call and not stored, so it follows xp at once.
std::int32_t PlayerRecord::Level() const { return PlayerConfig::GetLevel(xp); }

// These accessors are not const, since a call may have to make the container; for the same reason
// the queries built on them are not const either.
SerializedItemArray& PlayerRecord::DecorationInventory() { return Made(decorationInventory); }
MiniGames::MiniGameItemArray& PlayerRecord::MiniGameItemInventory() { return Made(miniGameItemInventory); }
CatTypeItemArray& PlayerRecord::CatTypeItemInventory() { return Made(catTypeItemInventory); }
ConsumableItemArray& PlayerRecord::ConsumableItemInventory() { return Made(consumableItemInventory); }
CatBoxItemArray& PlayerRecord::CatBoxItemInventory() { return Made(catBoxItemInventory); }
std::vector<CatType>& PlayerRecord::NewCatTypes() { return Made(newCatTypes); }
Mewsly::WorldData& PlayerRecord::WorldData() { return Made(worldData); }
PlayerRecord::Cats& PlayerRecord::ActiveCats() { return Made(activeCats); }
PlayerRecord::Quests& PlayerRecord::CurrentGlobalQuests() { return Made(currentGlobalQuests); }
std::vector<std::int32_t>& PlayerRecord::FinishedGlobalquests() { return Made(finishedGlobalquests); }
std::map<std::string, std::int32_t>& PlayerRecord::AchievementProgress() { return Made(achievementProgress); }
std::map<std::string, float>& PlayerRecord::SavedDirtValues() { return Made(savedDirtValues); }
std::map<std::string, std::int64_t>& PlayerRecord::LastDirtUpdates() { return Made(lastDirtUpdates); }
std::map<std::string, bool>& PlayerRecord::CleaningStates() { return Made(cleaningStates); }

void PlayerRecord::DaysPlayed(std::int32_t value)
{
    daysPlayed = value;
    SendEvent(RecordChangeType::DaysPlayed);
}

Mewsly::HotelStars PlayerRecord::HotelStars() const
{
    const DecorationManager* manager = DecorationManager::Instance();
    return manager ? manager->CurrentHotelStars() : HotelStars::ZeroStars;
}

Engine::DateTime PlayerRecord::TimeCreated()
{
    if (const auto parsed = Engine::DateTime::Parse(timeCreated))
        return *parsed;
    const Engine::DateTime now = Engine::WallClock::Now();
    // Stored so that later calls read this start back instead of moving along with the clock.
    TimeCreated(now);
    return now;
}

Engine::TimeSpan PlayerRecord::TimeTotal() const { return Engine::TimeSpan::FromSeconds(timeTotal); }
Engine::TimeSpan PlayerRecord::TimePettingTotal() const { return Engine::TimeSpan::FromSeconds(timePettingTotal); }
Engine::DateTime PlayerRecord::CleaningLadyExpirationDate() { return Stamped(cleaningLadyExpirationDate); }
Engine::DateTime PlayerRecord::EndDayCooldown() { return Stamped(endDayCooldown); }

CatType PlayerRecord::UnlockedCatTypes()
{
    std::int32_t flags = 0;
    // Each race adds its bit: held races with the values 1 and 4 would give 5. No race gives 0.
    for (const CatType type : UnlockedCatTypesList())
        flags |= static_cast<std::int32_t>(type);
    return static_cast<CatType>(flags);
}

std::vector<CatType> PlayerRecord::UnlockedCatTypesList()
{
    std::vector<CatType> types;
    const CatManager* manager = CatManager::Instance();
    if (!manager)
        return types;
    CatTypeItemArray& inventory = CatTypeItemInventory();
    // Walks the catalogue, not the inventory, so a held race that the catalogue lacks is left out,
    // as is a catalogue entry without an item.
    for (const auto& entry : manager->CatTypes())
        if (const CatTypeItem* item = entry.Get(); item && inventory.Contains(item))
            types.push_back(item->GetCatType());
    return types;
}

void PlayerRecord::EnqueueNewCatType(CatType catType) { NewCatTypes().push_back(catType); }

CatType PlayerRecord::GetNextNewCatType()
{
    std::vector<CatType>& queue = NewCatTypes();
    if (queue.empty())
        return CatType::Unknown;
    // Taken by value, because the erase invalidates references into the queue. Reading a race also
    // removes it, so the next call gives the one behind it.
    const CatType next = queue.front();
    queue.erase(queue.begin());
    return next;
}

bool PlayerRecord::IsCatTypeUnlocked(CatType catType) { return CatTypeItemInventory().Contains(catType); }

bool PlayerRecord::AddCat(const std::shared_ptr<CatRecord>& catRecord)
{
    Cats& cats = ActiveCats();
    // Guests are compared by pointer, not by content: a copy of a listed guest would be added
    // beside it. RemoveCat compares the same way and needs the very object in the list.
    if (std::find(cats.begin(), cats.end(), catRecord) != cats.end())
        return false;
    cats.push_back(catRecord);
    return true;
}

bool PlayerRecord::RemoveCat(const std::shared_ptr<CatRecord>& catRecord)
{
    Cats& cats = ActiveCats();
    const auto found = std::find(cats.begin(), cats.end(), catRecord);
    if (found == cats.end())
        return false;
    cats.erase(found);
    return true;
}

bool PlayerRecord::IsMissionActive(const Mission* mission)
{
    if (!mission)
        return false;
    const Cats& cats = ActiveCats();
    return std::any_of(cats.begin(), cats.end(), [mission](const std::shared_ptr<CatRecord>& cat) {
        return cat && cat->missionRecord && cat->missionRecord->missionId == mission->Id();
    });
}

bool PlayerRecord::HasFinishedMission(const Mission* mission) const
{
    return mission && std::find(playedMissions.begin(), playedMissions.end(), mission->Id()) != playedMissions.end();
}

void PlayerRecord::OnFinishedMission(const Mission* mission)
{
    if (!mission) {
        Engine::Log::Warning("PlayerRecord.OnFinishedMission: no mission");
        return;
    }
    // Repeats are kept: finishing missions 3, 3 and 7 gives a count of 3 without a type, while a
    // count by type takes mission 3 once. numFinishedMissions is a separate figure and does not
    // move here.
    playedMissions.push_back(mission->Id());
    SendEvent(RecordChangeType::MissionProgress);
}

std::int32_t PlayerRecord::NumberOfFinishedMissions(std::optional<MissionType> type) const
{
    if (!type)
        return static_cast<std::int32_t>(playedMissions.size());
    const MissionManager* manager = MissionManager::Instance();
    if (!manager)
        return 0;
    std::int32_t count = 0;
    for (const Mission* mission : manager->GetMissionsByType(*type))
        if (HasFinishedMission(mission))
            ++count;
    return count;
}

bool PlayerRecord::HasFinishedGlobalQuest(const GlobalQuest* quest) { return quest && HasFinishedGlobalQuest(quest->Id()); }

bool PlayerRecord::HasFinishedGlobalQuest(std::int32_t questId)
{
    const auto& finished = FinishedGlobalquests();
    return std::find(finished.begin(), finished.end(), questId) != finished.end();
}

std::int32_t PlayerRecord::LastFinishedGlobalQuest()
{
    const auto& finished = FinishedGlobalquests();
    // Quests can finish in another order than their ids, so the last entry will not do: 4, 9, 2
    // gives 9.
    return finished.empty() ? 0 : *std::max_element(finished.begin(), finished.end());
}

bool PlayerRecord::IsQuestActive(std::int32_t questId)
{
    const Quests& quests = CurrentGlobalQuests();
    return std::any_of(quests.begin(), quests.end(),
                       [questId](const auto& quest) { return quest && quest->GlobalQuestId() == questId; });
}

bool PlayerRecord::IsQuestCategoryActive(QuestCategory category)
{
    const Quests& quests = CurrentGlobalQuests();
    return std::any_of(quests.begin(), quests.end(),
                       [category](const auto& quest) { return quest && quest->Category() == category; });
}

bool PlayerRecord::StartGlobalQuest(const GlobalQuest* quest, const GlobalQuestRecord* initialRecord)
{
    if (!quest) {
        Engine::Log::Warning("PlayerRecord.StartGlobalQuest: no quest");
        return false;
    }
    if (HasFinishedGlobalQuest(quest->Id()) || IsQuestCategoryActive(quest->Category()))
        return false;
    std::shared_ptr<GlobalQuestRecord> record = quest->GetQuestRecord();
    // Progress is copied before the fresh record is moved into the list, and only when both sides
    // have a target record.
    if (initialRecord && initialRecord->TargetRecord() && record->TargetRecord())
        record->TargetRecord()->CopyDataFrom(*initialRecord->TargetRecord());
    CurrentGlobalQuests().push_back(std::move(record));
    // Sent after the push, so that the new quest is already in the list when the level is
    // reported. The whole current level goes out here, where AddExperience reports a step of 1.
    GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::PlayerLevel, Level(), 0, {});
    return true;
}

void PlayerRecord::FinishGlobalQuest(const GlobalQuestRecord& questRecord)
{
    Quests& quests = CurrentGlobalQuests();
    // Matched by id and not by pointer, so a copy of the active record ends it as well.
    const auto found = std::find_if(quests.begin(), quests.end(), [&questRecord](const auto& quest) {
        return quest && quest->GlobalQuestId() == questRecord.GlobalQuestId();
    });
    if (found != quests.end())
        quests.erase(found);
    FinishedGlobalquests().push_back(questRecord.GlobalQuestId());
}

float PlayerRecord::GetSavedDirt(const std::string& key, float defaultValue)
{
    const auto& map = SavedDirtValues();
    // Uses find because the index operator would insert an entry for a missing key. The caller's
    // default is returned but not stored.
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

Engine::DateTime PlayerRecord::GetLastDirtUpdate(const std::string& key, std::int64_t defaultTicks)
{
    const auto& map = LastDirtUpdates();
    const auto found = map.find(key);
    // The ticks are used as they are: unlike the stamped dates, a 0 is not replaced by now.
    return Engine::DateTime(found == map.end() ? defaultTicks : found->second);
}

bool PlayerRecord::GetCleaningState(const std::string& key, bool defaultValue)
{
    const auto& map = CleaningStates();
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

std::vector<MiniGames::MiniGameItem*> PlayerRecord::GetOwnedIMiniGametems(MiniGames::MiniGameItemType type)
{
    std::vector<MiniGames::MiniGameItem*> owned;
    const auto* manager = MiniGames::MiniGameItemManager::Instance();
    if (!manager)
        return owned;
    const auto items = manager->GetItemsByType(type);
    if (!items)
        return owned;
    MiniGames::MiniGameItemArray& inventory = MiniGameItemInventory();
    for (MiniGames::MiniGameItem* item : *items)
        if (inventory.Contains(item))
            owned.push_back(item);
    return owned;
}

void PlayerRecord::SendEvent(RecordChangeType changeType, bool animate, Engine::SceneObject* context)
{
    // The event's player is null while no player holds the record, so listeners have to allow for
    // that. The event system must exist before a change is announced.
    Qor::EventSystemExtensions::SendEvent<PlayerRecordEvent>(
        *Qor::EventSystem::Instance(), [this, changeType, animate, context](PlayerRecordEvent& e) {
            e.ChangeType = changeType;
            e.player = player;
            e.Animate = animate;
            e.Context = context;
        });
}

void PlayerRecord::AddCredits(std::int32_t amount, bool animate, Engine::SceneObject* context)
{
    if (RefuseNegative(amount, "AddCredits"))
        return;
    // credits is what can be spent, while totalCredits is not lowered by spending. From a new
    // record, adding 100 and removing 30 leaves credits 70, totalCredits 100 and totalCreditsSpent
    // 30.
    credits = SaturatingSum(credits, amount);
    totalCredits = SaturatingSum(totalCredits, amount);
    SendEvent(RecordChangeType::Credits, animate, context);
}

bool PlayerRecord::RemoveCredits(std::int32_t amount)
{
    // The sign is tested first, as a negative amount would pass the balance test. With 50 coins,
    // removing 60 is refused and removing 50 leaves 0. A refusal sends no event.
    if (RefuseNegative(amount, "RemoveCredits") || credits - amount < 0)
        return false;
    credits -= amount;
    totalCreditsSpent = SaturatingSum(totalCreditsSpent, amount);
    SendEvent(RecordChangeType::Credits);
    return true;
}

void PlayerRecord::AddDiamonds(std::int32_t amount, bool animate, Engine::SceneObject* context)
{
    if (RefuseNegative(amount, "AddDiamonds"))
        return;
    diamonds = SaturatingSum(diamonds, amount);
    totalDiamonds = SaturatingSum(totalDiamonds, amount);
    SendEvent(RecordChangeType::Diamonds, animate, context);
}

bool PlayerRecord::RemoveDiamonds(std::int32_t amount)
{
    if (RefuseNegative(amount, "RemoveDiamonds") || diamonds - amount < 0)
        return false;
    diamonds -= amount;
    totalDiamondsSpent = SaturatingSum(totalDiamondsSpent, amount);
    SendEvent(RecordChangeType::Diamonds);
    return true;
}

PlayerProgressResult PlayerRecord::AddExperience(std::int32_t points, bool animate, Engine::SceneObject* context)
{
    const std::int32_t oldLevel = Level();
    // Points may be negative: 40 experience less 100 becomes 0, not -60.
    xp = SaturatingSum(xp, points);
    // Listeners of this event already read the new level, since Level() works from xp; the Level
    // event comes after it.
    SendEvent(RecordChangeType::XP, animate, context);
    if (Level() == oldLevel)
        return PlayerProgressResult::None;
    SendEvent(RecordChangeType::Level);
    GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::PlayerLevel, 1, 0, {});
    LocalPlayer::Instance()->UnlockFreeItems(Level(), HotelStars());
    return PlayerProgressResult::LevelUp;
}

// The first matching cast wins, so the order matters for a type that fits more than one. A null
// item fails every cast and ends at null. The inventory returned still belongs to this record.
AbstractItemArray* PlayerRecord::InventoryOf(const AbstractItem* item)
{
    if (dynamic_cast<const MiniGames::MiniGameItem*>(item))
        return &MiniGameItemInventory();
    if (dynamic_cast<const SerializableItem*>(item))
        return &DecorationInventory();
    if (dynamic_cast<const CatTypeItem*>(item))
        return &CatTypeItemInventory();
    if (dynamic_cast<const ConsumableItem*>(item))
        return &ConsumableItemInventory();
    if (dynamic_cast<const CatBoxItem*>(item))
        return &CatBoxItemInventory();
    return nullptr;
}

std::int32_t PlayerRecord::ItemCount(const AbstractItem* item)
{
    const AbstractItemArray* inventory = InventoryOf(item);
    return inventory ? inventory->Count(item) : 0;
}

bool PlayerRecord::AddItems(const AbstractItem* item, std::int32_t count, bool notify)
{
    // Stays false for an item without an inventory and for a count below 1.
    bool stored = false;
    if (AbstractItemArray* inventory = InventoryOf(item)) {
        if (count < 1) {
            Engine::Log::Warning("PlayerRecord.AddItems: a count below 1 (" + std::to_string(count) +
                                 ") adds nothing");
        } else {
            // Up to the stack limit; a stack held at or above it (after a cloud merge or a
            // lowered limit) gets nothing and keeps what it has.
            // The result says the item has an inventory, as callers expect, even when the
            // full stack took nothing.
            const std::int64_t room = static_cast<std::int64_t>(item->MaxStackableAmount()) - inventory->Count(item);
            // With a limit of 10, 8 held and 5 asked for, room is 2 and 2 are added. With 12 held,
            // room is -2, and the next line returns true without calling AddItem.
            const auto adding = static_cast<std::int32_t>(std::min<std::int64_t>(count, room));
            stored = adding < 1 || inventory->AddItem(item, adding);
        }
    }
    if (notify)
        SendEvent(RecordChangeType::Inventory);
    return stored;
}

bool PlayerRecord::RemoveItems(const AbstractItem* item, std::int32_t count, bool notify)
{
    AbstractItemArray* inventory = InventoryOf(item);
    // The inventory judges the count itself, with no check or warning here, and its answer is the
    // result. The event below goes out even after a failed removal.
    const bool removed = inventory && inventory->RemoveItem(item, count);
    if (notify)
        SendEvent(RecordChangeType::Inventory);
    return removed;
}

} // namespace Mewsly
