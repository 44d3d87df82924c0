#pragma once

#include "game/items/abstract_item_pair.h"

#include <rttr/registration_friend>
#include <rttr/type>

#include <vector>

namespace Mewsly {

// One inventory of the player record: (id, count) pairs in insertion order. It stores only
// ids and counts and resolves an id through the catalogue of its kind at each lookup, so a
// pair whose item the catalogue no longer knows stays, counts and keeps its place.
// Each subclass overrides GetItem with the catalogue it asks.
class AbstractItemArray {
    RTTR_ENABLE()
    RTTR_REGISTRATION_FRIEND
public:
    AbstractItemArray() = default;
    virtual ~AbstractItemArray() = default;
    AbstractItemArray(const AbstractItemArray&) = default;
    AbstractItemArray& operator=(const AbstractItemArray&) = default;

    // The first pair with the id, or null.
    AbstractItemPair* GetItemPair(int id);
    const AbstractItemPair* GetItemPair(int id) const;
    // Null without a pair for the id; otherwise the active catalogue item of that id, or
    // null when the catalogue is absent or does not know it. Decorations here.
    virtual AbstractItem* GetItem(int id) const;
    bool Contains(int id) const { return GetItem(id) != nullptr; }
    bool Contains(const AbstractItem* item) const { return item && Contains(item->Id()); }

    // A non-stackable item ends with count 1; a stackable one adds count (no upper limit:
    // the record limits the total). A stackable count below 1 and a null item are refused
    // with false, the count with a warning.
    bool AddItem(const AbstractItem* item, int count);
    // False without a pair. A non-stackable item's pair goes; a stackable one loses count
    // and goes at 0 or below. A stackable count below 1 and a null item are refused.
    bool RemoveItem(const AbstractItem* item, int count);
    void Clear() { items.clear(); }
    // Drops every pair whose count is below 1 (only damaged data holds one); returns how
    // many went.
    int RemovePairsBelowOne();

    // The stored count, 0 without a pair; no catalogue check.
    int Count(int id) const;
    int Count(const AbstractItem* item) const { return item ? Count(item->Id()) : 0; }
    int GetNumberOfItems(const AbstractItem* item) const { return Count(item); }
    // The number of pairs.
    int Count() const { return static_cast<int>(items.size()); }

    // GetItem of the id at the index; null outside 0..Count()-1 or when unresolved.
    AbstractItem* GetItemAt(int index) const;
    template <class T>
    T* GetItemAt(int index) const
    {
        return dynamic_cast<T*>(GetItemAt(index));
    }

    const std::vector<AbstractItemPair>& Pairs() const { return items; }

protected:
    std::vector<AbstractItemPair> items;
};

} // namespace Mewsly
