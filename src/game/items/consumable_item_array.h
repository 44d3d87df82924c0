#pragma once

#include "game/items/abstract_item_array.h"
#include "game/items/consumable_item.h"

namespace Mewsly {

// The owned consumables; ids resolve through the consumable catalogue.
class ConsumableItemArray : public AbstractItemArray {
    RTTR_ENABLE(AbstractItemArray)
public:
    AbstractItem* GetItem(int id) const override;
    using AbstractItemArray::GetItemAt;
    ConsumableItem* GetItemAt(int index) const { return AbstractItemArray::GetItemAt<ConsumableItem>(index); }
};

} // namespace Mewsly
