#pragma once

#include "game/items/abstract_item_array.h"
#include "game/items/cat_box_item.h"

namespace Mewsly {

// The owned cat boxes; ids resolve through the cat-box catalogue.
class CatBoxItemArray : public AbstractItemArray {
    RTTR_ENABLE(AbstractItemArray)
public:
    AbstractItem* GetItem(int id) const override;
    using AbstractItemArray::GetItemAt;
    CatBoxItem* GetItemAt(int index) const { return AbstractItemArray::GetItemAt<CatBoxItem>(index); }
    using AbstractItemArray::Contains;
    bool Contains(const CatBoxItem* item) const { return item && Contains(item->Id()); }
};

} // namespace Mewsly
