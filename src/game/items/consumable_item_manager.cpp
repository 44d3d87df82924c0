#include "game/items/consumable_item_manager.h"

#include "game/config/game_configuration.h"
#include "game/items/item_catalogue.h"
#include "game/items/item_owner.h"

#include <algorithm>

namespace Mewsly {

ConsumableItem* ConsumableItemManager::GetItem(int id) const { return ItemCatalogue::FindById(items, id); }

int ConsumableItemManager::UnlockConsumablesLevel() const
{
    int level = GameConfiguration::maxLevel;
    for (const auto& item : items)
        if (item)
            level = std::min(level, item->LevelToUnlock());
    return level;
}

std::vector<ConsumableItem*> ConsumableItemManager::GetItemsForLevel(int level) const
{
    return ItemCatalogue::ItemsForLevel(items, level);
}

int ConsumableItemManager::GetNumberOfNewConsumableItems(bool) const
{
    const int level = IItemOwner::CurrentLevel();
    const HotelStars stars = IItemOwner::CurrentStars();
    return static_cast<int>(ItemCatalogue::Filter(items, [&](const ConsumableItem& item) {
                                return item.IsNew() && ItemCatalogue::IsUnlocked(item, level, stars) &&
                                       !IItemOwner::Owns(&item);
                            }).size());
}

} // namespace Mewsly
