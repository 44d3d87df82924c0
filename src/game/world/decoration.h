#pragma once

#include "engine/core/object.h"
#include "game/items/item_enums.h"
#include "game/items/serializable_item.h"

namespace Mewsly {

// One decoration slot of a decoratable object: the item it shows and the one it falls
// back to.
class Decoration {
public:
    // Authored: the slot's default item (none for a slot that may stay empty) and kind.
    Engine::Handle<SerializableItem> defaultVariation;
    ItemType itemType = ItemType::None;

    int CurrentVariation() const { return currentVariation; }
    const SerializableItem* DefaultVariation() const { return defaultVariation.Get(); }
    // The item the slot shows from now on.
    void SetCurrentVariation(int itemId, bool showEffect);

private:
    int currentVariation = AbstractItem::InvalidItemId;
};

} // namespace Mewsly
