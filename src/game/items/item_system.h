#pragma once

#include "foundation/singletons/component_singleton.h"
#include "game/items/item_category.h"
#include "game/items/serializable_item.h"

#include <vector>

namespace Mewsly {

// The decoration catalogue, authored in the main scene.
class ItemSystem : public Qor::ComponentSingleton<ItemSystem> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    std::vector<Engine::Handle<SerializableItem>> items;

    const std::vector<Engine::Handle<SerializableItem>>& Items() const { return items; }
    SerializableItem* GetItem(int id) const;
    // Decorations sharing a flag with both masks and unlocked by the level and the stars.
    std::vector<SerializableItem*> GetItems(ItemType itemType, RoomType roomType, int level, HotelStars stars) const;
    std::vector<SerializableItem*> GetFreeItems(int level, HotelStars stars) const;
    std::vector<SerializableItem*> GetItemsForLevel(int level) const;
    // Whether a decoration of a type of the tab has all its room flags within roomType
    // (a decoration for no room always fits).
    bool HasItemsForCategory(ItemCategory itemCategory, RoomType roomType) const;
    // New, unlocked for the local player and not owned; of exactly roomFilter unless it is
    // None. debugLog changes nothing.
    int GetNumberOfNewDecoItems(RoomType roomFilter, bool debugLog = false) const;
    // The first free id of the type's block in the room, for authoring a new decoration.
    int GetValidIdForType(ItemType itemType, RoomType roomType) const;

    // The types of a shop tab, in tab order; empty for any other value.
    static std::vector<ItemType> GetItemTypesForCategory(ItemCategory category);
    // The tab of a single type; First for anything else.
    static ItemCategory GetCategoryForType(ItemType type);
    // An authoring order by stars, level, then coin price. It never answers 0 for two
    // distinct items, so it is no strict ordering and must not be handed to a sort: lists
    // are sorted with ItemCatalogue::SortByUnlock.
    static int CompareFunc(const SerializableItem* a, const SerializableItem* b);
};

} // namespace Mewsly
