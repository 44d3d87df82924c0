#pragma once

#include "game/items/abstract_item_array.h"
#include "game/items/serializable_item.h"

namespace Mewsly {

// The owned decorations; ids resolve through the decoration catalogue.
class SerializedItemArray : public AbstractItemArray {
    RTTR_ENABLE(AbstractItemArray)
public:
    using AbstractItemArray::GetItemAt;
    SerializableItem* GetItemAt(int index) const { return AbstractItemArray::GetItemAt<SerializableItem>(index); }
};

} // namespace Mewsly
