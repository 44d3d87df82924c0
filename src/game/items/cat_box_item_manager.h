#pragma once

#include "foundation/singletons/component_singleton.h"
#include "game/items/cat_box_item.h"
#include "game/items/cat_box_pricing.h"

#include <vector>

namespace Mewsly {

// The catalogue of the six cat boxes and their owned-count pricing, authored in the main scene.
class CatBoxItemManager : public Qor::ComponentSingleton<CatBoxItemManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static constexpr int CatBoxCount = 6;

    std::vector<Engine::Handle<CatBoxItem>> items;
    std::vector<CatBoxPricing> catBoxPricings;

    const std::vector<Engine::Handle<CatBoxItem>>& Items() const { return items; }
    CatBoxItem* GetItem(int id) const;
    CatBoxItem* GetCatBoxItem(int catBoxID) const;
    // Free, unlocked by the level and the stars, and with an id of 1 or more.
    std::vector<CatBoxItem*> GetFreeItems(int level, HotelStars stars) const;
    std::vector<CatBoxItem*> GetItemsForLevel(int level) const;
    // Boxes 1 .. min(oldStars + 1, 6) in box order, for records that stored hotel stars;
    // empty below zero stars. Boxes the catalogue lacks are left out.
    std::vector<CatBoxItem*> GetOldCatBoxes(HotelStars oldStars) const;
    // The step whose ownedBoxes equals the local player's number of owned boxes, or null.
    const CatBoxPricing* NextCatBoxPricing() const;
    // The step for that many owned boxes, or null.
    const CatBoxPricing* PricingForOwnedBoxes(int ownedBoxes) const;
};

} // namespace Mewsly
