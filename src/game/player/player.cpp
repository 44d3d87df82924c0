/*
 * Fronts the player's PlayerRecord, which does nearly all the work. Attaching a record sets its
 * back pointer, and replacing it or destroying the player clears that pointer again. Calls that
 * reach the record do not test it for null, so one has to be set first. Missions and purchases run
 * several of these operations in a fixed order, through the virtual methods, so that a derived
 * player's overrides take part.
 */
#include "game/player/player.h"

#include "game/extensions/enum_name.h"
#include "game/items/cat_type_item.h"
#include "game/items/consumable_item.h"
#include "game/items/serializable_item.h"
#include "game/minigames/mini_game_item.h"
#include "game/player/local_player.h"
#include "game/quests/global_quest_manager.h"
#include "game/quests/mission_manager.h"
#include "game/quests/mission_result.h"
#include "foundation/extensions/object_extension.h"
#include "online/analytics/mewsly_analytics_tracking.h"

namespace Mewsly {

Player::~Player()
{
    // The record is shared and may outlive the player. It is cleared only if it still names this
    // player, since another may have taken it over.
    if (playerRecord && playerRecord->Player() == this)
        playerRecord->Player(nullptr);
}

void Player::Record(std::shared_ptr<PlayerRecord> record)
{
    // Detaches the old record before the new one is stored. Setting the same record again skips
    // this and just renews its back pointer; null leaves the player without a record.
    if (playerRecord && playerRecord != record && playerRecord->Player() == this)
        playerRecord->Player(nullptr);
    playerRecord = std::move(record);
    if (playerRecord)
        playerRecord->Player(this);
}

bool Player::OwnsItem(const AbstractItem* item) const
{
    // Narrower than InventoryOf, which also knows cat boxes; a new item kind has to be added in
    // both places to count as owned.
    const bool counted = dynamic_cast<const SerializableItem*>(item) || dynamic_cast<const MiniGames::MiniGameItem*>(item) ||
                         dynamic_cast<const CatTypeItem*>(item) || dynamic_cast<const ConsumableItem*>(item);
    if (!counted)
        return false;
    const AbstractItemArray* inventory = Record()->InventoryOf(item);
    return inventory && inventory->Contains(item);
}

void Player::AddCredits(std::int32_t credits, bool animate, Engine::SceneObject* context)
{
    Record()->AddCredits(credits, animate, context);
}

bool Player::RemoveCredits(std::int32_t credits) { return Record()->RemoveCredits(credits); }

void Player::AddDiamonds(std::int32_t diamonds, bool animate, Engine::SceneObject* context)
{
    Record()->AddDiamonds(diamonds, animate, context);
}

bool Player::RemoveDiamonds(std::int32_t diamonds) { return Record()->RemoveDiamonds(diamonds); }

PlayerProgressResult Player::FinishMission(const std::shared_ptr<CatRecord>& catRecord, const MissionResult& missionResult)
{
    const MissionManager* missions = MissionManager::Instance();
    const std::int32_t missionId = catRecord && catRecord->missionRecord ? catRecord->missionRecord->missionId : -1;
    // A guest without a mission gives id -1. For a null mission the record logs a warning and
    // notes nothing, but the guest still leaves and the reward is still paid.
    Record()->OnFinishedMission(missions ? missions->GetMission(missionId) : nullptr);
    RemoveCat(catRecord);
    AddCredits(missionResult.MissionCreditsReward(), true, nullptr);
    return AddExperience(missionResult.MissionXpReward(), true, nullptr);
}

bool Player::StartGlobalQuest(const GlobalQuest* quest) { return Record()->StartGlobalQuest(quest, nullptr); }

void Player::FinishGlobalQuest(const GlobalQuestRecord& questRecord, const std::function<void()>& onComplete)
{
    Record()->FinishGlobalQuest(questRecord);
    if (onComplete)
        onComplete();
}

PlayerProgressResult Player::AddExperience(std::int32_t points, bool animate, Engine::SceneObject* context)
{
    return Record()->AddExperience(points, animate, context);
}

void Player::SetRecord(const std::shared_ptr<PlayerRecord>& record)
{
    // The copy goes through the virtual Record overload, which attaches it to this player.
    Record(Qor::Extensions::ObjectExtension::Clone(record));
}

void Player::SetWorldData(const WorldData& data) { Record()->WorldData().staticWorldObjects = data.staticWorldObjects; }

bool Player::AddItems(const AbstractItem* item, std::int32_t count, bool notify)
{
    return Record()->AddItems(item, count, notify);
}

bool Player::RemoveItems(const AbstractItem* item, std::int32_t count, bool notify)
{
    return Record()->RemoveItems(item, count, notify);
}

bool Player::CanAffordItem(const AbstractItem* item, Currency currency) const
{
    if (!item)
        return false;
    // A balance equal to the price is enough: 50 coins buy an item priced 50. A currency other
    // than these two cannot pay.
    switch (currency) {
    case Currency::Coins: return Record()->Credits() >= item->CoinPrice();
    case Currency::Diamonds: return Record()->Diamonds() >= item->DiamondPrice();
    }
    return false;
}

ItemPurchaseError Player::PurchaseItem(AbstractItem* item, Currency currency)
{
    if (!item)
        return ItemPurchaseError::NotEnoughCredits;
    const std::shared_ptr<PlayerRecord> record = Record();
    // Reasons are gathered instead of returning at the first, so that an owned item and a lack of
    // money can be reported together.
    ItemPurchaseError flags = ItemPurchaseError::None;
    const std::int32_t held = record->ItemCount(item);
    // A stackable item below its limit may be bought again: 3 held of 10 passes, 10 of 10 is
    // refused, and so is a non-stackable item already held.
    if (OwnsItem(item) && !(item->Stackable() && held < item->MaxStackableAmount()))
        flags |= ItemPurchaseError::OwnsItem;
    // A pack takes its full price, so one that does not fit whole is refused.
    if (const auto* consumable = dynamic_cast<const ConsumableItem*>(item);
        consumable && static_cast<std::int64_t>(held) + consumable->ItemAmount() > item->MaxStackableAmount())
        flags |= ItemPurchaseError::OwnsItem;
    if (!CanAffordItem(item, currency))
        flags |= ItemPurchaseError::NotEnoughCredits;
    if (LocalPlayer::Instance()->Record()->Level() < item->LevelToUnlock() || record->HotelStars() < item->StarsToUnlock())
        return flags | ItemPurchaseError::TargetLevelToLow;
    if (flags != ItemPurchaseError::None)
        return flags;

    MewslyAnalyticsTracking::LogItemBought(item);
    std::int32_t count = 1;
    if (const auto* decoration = dynamic_cast<const SerializableItem*>(item)) {
        GlobalQuestManager::ProcessValueChange(GlobalQuestTargetType::BuyDecorations, 1,
                                               static_cast<std::int32_t>(decoration->GetItemType()),
                                               EnumName(decoration->GetItemType()));
    } else if (const auto* race = dynamic_cast<const CatTypeItem*>(item)) {
        record->EnqueueNewCatType(race->GetCatType());
    } else if (const auto* consumable = dynamic_cast<const ConsumableItem*>(item)) {
        count = consumable->ItemAmount();
    }
    AddItems(item, count, true);
    item->SetIsNewlyUnlockedItem(true);
    // CanAffordItem has turned away other currencies, so the else branch means coins. It has also
    // shown that the balance covers the price, which is why the result of the removal is not read.
    if (currency == Currency::Diamonds)
        RemoveDiamonds(item->DiamondPrice());
    else
        RemoveCredits(item->CoinPrice());
    return ItemPurchaseError::None;
}

} // namespace Mewsly
