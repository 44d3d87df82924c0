/*
 * Answers lookups over the authored cat boxes and their price steps. Item lookups go through
 * ItemCatalogue, so they skip empty slots and inactive assets. Price steps are matched by the
 * exact number of owned boxes, so a count without its own step gives null rather than the nearest
 * step.
 */
#include "game/items/cat_box_item_manager.h"

#include "game/items/item_catalogue.h"
#include "game/items/item_owner.h"

#include <algorithm>

namespace Mewsly {

CatBoxItem* CatBoxItemManager::GetItem(int id) const { return ItemCatalogue::FindById(items, id); }

CatBoxItem* CatBoxItemManager::GetCatBoxItem(int catBoxID) const
{
    return ItemCatalogue::FindFirst(items, [catBoxID](const CatBoxItem& item) { return item.CatBoxID() == catBoxID; });
}

std::vector<CatBoxItem*> CatBoxItemManager::GetFreeItems(int level, HotelStars stars) const
{
    return ItemCatalogue::Filter(items, [&](const CatBoxItem& item) {
        return ItemCatalogue::IsFreeAndUnlocked(item, level, stars) && item.Id() >= 1;
    });
}

std::vector<CatBoxItem*> CatBoxItemManager::GetItemsForLevel(int level) const
{
    return ItemCatalogue::ItemsForLevel(items, level);
}

std::vector<CatBoxItem*> CatBoxItemManager::GetOldCatBoxes(HotelStars oldStars) const
{
    std::vector<CatBoxItem*> boxes;
    // Two old stars give boxes 1 to 3; five give all six, and the cap keeps a higher value from
    // asking for box 7.
    const int last = std::min(static_cast<int>(oldStars) + 1, CatBoxCount);
    for (int box = 1; box <= last; ++box)
        if (CatBoxItem* item = GetCatBoxItem(box))
            boxes.push_back(item);
    return boxes;
}

const CatBoxPricing* CatBoxItemManager::NextCatBoxPricing() const
{
    return PricingForOwnedBoxes(IItemOwner::CurrentCatBoxCount());
}

const CatBoxPricing* CatBoxItemManager::PricingForOwnedBoxes(int ownedBoxes) const
{
    auto it = std::find_if(catBoxPricings.begin(), catBoxPricings.end(),
                           [ownedBoxes](const CatBoxPricing& step) { return step.ownedBoxes == ownedBoxes; });
    // The pointer refers into catBoxPricings, so it must not be kept across a change to that
    // vector.
    return it == catBoxPricings.end() ? nullptr : &*it;
}

} // namespace Mewsly
