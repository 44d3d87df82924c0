/*
 * Resolves owned race ids through CatManager and answers whether a race is owned.
 */
#include "game/items/cat_type_item_array.h"

#include "game/world/cat_manager.h"

namespace Mewsly {

AbstractItem* CatTypeItemArray::GetItem(int id) const
{
    if (!GetItemPair(id))
        return nullptr;
    CatManager* catalogue = CatManager::Instance();
    return catalogue ? catalogue->GetCatTypeItem(id) : nullptr;
}

bool CatTypeItemArray::Contains(CatType type) const
{
    CatManager* catalogue = CatManager::Instance();
    const CatTypeItem* item = catalogue ? catalogue->GetCatTypeItem(type) : nullptr;
    // The id overload goes through GetItem, so the item needs a pair and must also resolve by its
    // id.
    return item && Contains(item->Id());
}

} // namespace Mewsly
