/*
 * Resolves an owned cat box's id to its catalogue item, giving null for ids without a pair.
 */
#include "game/items/cat_box_item_array.h"

#include "game/items/cat_box_item_manager.h"

namespace Mewsly {

AbstractItem* CatBoxItemArray::GetItem(int id) const
{
    if (!GetItemPair(id))
        return nullptr;
    CatBoxItemManager* catalogue = CatBoxItemManager::Instance();
    return catalogue ? catalogue->GetItem(id) : nullptr;
}

} // namespace Mewsly
