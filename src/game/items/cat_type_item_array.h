#pragma once

#include "game/items/abstract_item_array.h"
#include "game/items/cat_type_item.h"

namespace Mewsly {

// The owned cat races; ids resolve through the cat manager's race items.
class CatTypeItemArray : public AbstractItemArray {
    RTTR_ENABLE(AbstractItemArray)
public:
    AbstractItem* GetItem(int id) const override;
    using AbstractItemArray::GetItemAt;
    CatTypeItem* GetItemAt(int index) const { return AbstractItemArray::GetItemAt<CatTypeItem>(index); }
    using AbstractItemArray::Contains;
    // Whether the catalogue's item of the race is held; false when the catalogue has none.
    bool Contains(CatType type) const;
};

} // namespace Mewsly
