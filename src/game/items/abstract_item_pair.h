#pragma once

#include "game/items/abstract_item.h"

#include <rttr/type>

namespace Mewsly {

// One inventory entry: an item id and how many the player owns.
class AbstractItemPair {
    RTTR_ENABLE()
public:
    AbstractItemPair() = default;
    AbstractItemPair(int id, int count) : id(id), count(count) {}
    virtual ~AbstractItemPair() = default;
    AbstractItemPair(const AbstractItemPair&) = default;
    AbstractItemPair& operator=(const AbstractItemPair&) = default;

    int id = AbstractItem::InvalidItemId;
    int count = 0;

    friend bool operator==(const AbstractItemPair& a, const AbstractItemPair& b)
    {
        return a.id == b.id && a.count == b.count;
    }
};

// Obsolete: kept so that its name stays known; inventories hold AbstractItemPair entries only.
class [[deprecated("inventories hold AbstractItemPair entries")]] SerializedItemPair : public AbstractItemPair {
    RTTR_ENABLE(AbstractItemPair)
public:
    using AbstractItemPair::AbstractItemPair;
};

} // namespace Mewsly
