#include "game/player/local_player.h"

#include "game/items/cat_box_item_manager.h"
#include "game/items/consumable_item_manager.h"
#include "game/items/item_system.h"
#include "game/minigames/mini_game_item_manager.h"
#include "game/world/cat_manager.h"

namespace Mewsly {

LocalPlayer::LocalPlayer() { IItemOwner::SetCurrent(this); }

LocalPlayer::~LocalPlayer()
{
    if (IItemOwner::Current() == this)
        IItemOwner::SetCurrent(nullptr);
}

std::shared_ptr<PlayerRecord> LocalPlayer::Record() const
{
    return playerRecord ? playerRecord : std::make_shared<PlayerRecord>();
}

bool LocalPlayer::IsTutorial() const { return Record()->CurrentTutorialStep() != TutorialStep::Finished; }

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

} // namespace Mewsly
