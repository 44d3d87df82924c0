/*
 * Keeps a list of item ids with counts and changes it by item. The item objects are not held here:
 * a lookup first finds the pair and then asks the catalogue for the item. Adding and removing pass
 * the same argument check before they touch the list.
 */
#include "game/items/abstract_item_array.h"

#include "engine/core/log.h"
#include "game/items/item_system.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace Mewsly {
namespace {

// A stackable count below 1 would turn an addition into a removal and the other way round.
bool Refused(const AbstractItem* item, int count, std::string_view operation)
{
    if (!item) {
        Engine::Log::Warning("AbstractItemArray." + std::string(operation) + ": no item given");
        return true;
    }
    // Items that do not stack skip this test, because their count argument is ignored.
    if (item->Stackable() && count < 1) {
        Engine::Log::Warning("AbstractItemArray." + std::string(operation) + ": the count " + std::to_string(count) +
                             " of item " + std::to_string(item->Id()) + " is refused; it must be at least 1");
        return true;
    }
    return false;
}

} // namespace

AbstractItemPair* AbstractItemArray::GetItemPair(int id)
{
    auto it = std::find_if(items.begin(), items.end(), [id](const AbstractItemPair& pair) { return pair.id == id; });
    // The pointer leads into the vector, so adding or removing a pair can invalidate it.
    return it == items.end() ? nullptr : &*it;
}

const AbstractItemPair* AbstractItemArray::GetItemPair(int id) const
{
    // The cast only shares the search; the other overload changes nothing, and the result is const
    // again.
    return const_cast<AbstractItemArray*>(this)->GetItemPair(id);
}

AbstractItem* AbstractItemArray::GetItem(int id) const
{
    // An id that is not in the list gives null even when the catalogue knows it.
    if (!GetItemPair(id))
        return nullptr;
    ItemSystem* catalogue = ItemSystem::Instance();
    return catalogue ? catalogue->GetItem(id) : nullptr;
}

bool AbstractItemArray::AddItem(const AbstractItem* item, int count)
{
    if (Refused(item, count, "AddItem"))
        return false;
    if (AbstractItemPair* pair = GetItemPair(item->Id())) {
        // Saturates rather than wrapping round to a negative count.
        if (!item->Stackable())
            pair->count = 1;
        else if (__builtin_add_overflow(pair->count, count, &pair->count))
            pair->count = std::numeric_limits<int>::max();
        return true;
    }
    items.emplace_back(item->Id(), item->Stackable() ? count : 1);
    return true;
}

bool AbstractItemArray::RemoveItem(const AbstractItem* item, int count)
{
    if (Refused(item, count, "RemoveItem"))
        return false;
    AbstractItemPair* pair = GetItemPair(item->Id());
    if (!pair)
        return false;
    // Removing more than is held still succeeds: 3 less 5 is -2, and the pair is erased below. An
    // item that does not stack goes at once.
    pair->count = item->Stackable() ? pair->count - count : 0;
    // Subtracting the start of the storage turns the pointer into the index that erase needs.
    if (pair->count <= 0)
        items.erase(items.begin() + (pair - items.data()));
    return true;
}

int AbstractItemArray::RemovePairsBelowOne()
{
    return static_cast<int>(std::erase_if(items, [](const AbstractItemPair& pair) { return pair.count < 1; }));
}

int AbstractItemArray::Count(int id) const
{
    const AbstractItemPair* pair = GetItemPair(id);
    return pair ? pair->count : 0;
}

AbstractItem* AbstractItemArray::GetItemAt(int index) const
{
    // The index is a position in the list, not an id. A valid position still gives null when the
    // catalogue is absent.
    if (index < 0 || index >= Count())
        return nullptr;
    return GetItem(items[static_cast<std::size_t>(index)].id);
}

} // namespace Mewsly
