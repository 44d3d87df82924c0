/*
 * Answers catalogue queries over the two authored lists. Lookups of a single entry go through
 * FindPresent, while the queries returning several items leave the filtering to ItemCatalogue.
 * Results are plain pointers into objects the handles refer to, and a failed lookup gives null.
 */
#include "game/world/cat_manager.h"

#include "game/items/item_catalogue.h"

namespace Mewsly {
namespace {

template <class T, class Predicate>
T* FindPresent(const std::vector<Engine::Handle<T>>& entries, Predicate passes)
{
    // Empty handles are skipped before the predicate dereferences them. The scan stops at the
    // first match, so with duplicate ids the entry listed earlier wins.
    for (const auto& entry : entries)
        if (entry && passes(*entry))
            return entry.Get();
    return nullptr;
}

} // namespace

CatVariation* CatManager::GetCatVariation(int id) const
{
    return FindPresent(catVariations, [id](const CatVariation& variation) { return variation.id == id; });
}

CatTypeItem* CatManager::GetCatTypeItem(CatType type) const
{
    return FindPresent(catTypeItems, [type](const CatTypeItem& item) { return item.GetCatType() == type; });
}

CatTypeItem* CatManager::GetCatTypeItem(int id) const
{
    return FindPresent(catTypeItems, [id](const CatTypeItem& item) { return item.Id() == id; });
}

std::vector<CatTypeItem*> CatManager::GetFreeItems(int level, HotelStars stars) const
{
    return ItemCatalogue::Filter(catTypeItems, [&](const CatTypeItem& item) {
        return ItemCatalogue::IsFreeAndUnlocked(item, level, stars) && item.Id() > 0;
    });
}

std::vector<CatTypeItem*> CatManager::GetItemsForLevel(int level) const
{
    return ItemCatalogue::ItemsForLevel(catTypeItems, level);
}

} // namespace Mewsly
