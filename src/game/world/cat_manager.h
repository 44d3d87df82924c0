#pragma once

#include "foundation/singletons/component_singleton.h"
#include "game/items/cat_type_item.h"
#include "game/items/cat_variation.h"

#include <vector>

namespace Mewsly {

// The catalogue of cat looks and cat races, authored in the main scene.
class CatManager : public Qor::ComponentSingleton<CatManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    std::vector<Engine::Handle<CatVariation>> catVariations;
    std::vector<Engine::Handle<CatTypeItem>> catTypeItems;

    const std::vector<Engine::Handle<CatVariation>>& Variations() const { return catVariations; }
    const std::vector<Engine::Handle<CatTypeItem>>& CatTypes() const { return catTypeItems; }
    // The first look with the id, or null.
    CatVariation* GetCatVariation(int id) const;
    // The first race item of the race, or with the item id; inactive items are not skipped.
    CatTypeItem* GetCatTypeItem(CatType type) const;
    CatTypeItem* GetCatTypeItem(int id) const;
    // Free, unlocked by the level and the stars, and with an id above 0.
    std::vector<CatTypeItem*> GetFreeItems(int level, HotelStars stars) const;
    std::vector<CatTypeItem*> GetItemsForLevel(int level) const;
};

} // namespace Mewsly
