/*
 * Resolves an owned consumable's id to its catalogue item; without a pair the catalogue is not
 * asked.
 */
#include "game/items/consumable_item_array.h"

#include "game/items/consumable_item_manager.h"

namespace Mewsly {

AbstractItem* ConsumableItemArray::GetItem(int id) const
{
    if (!GetItemPair(id))
        return nullptr;
    ConsumableItemManager* catalogue = ConsumableItemManager::Instance();
    return catalogue ? catalogue->GetItem(id) : nullptr;
}

} // namespace Mewsly
