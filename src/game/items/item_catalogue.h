#pragma once

#include "engine/core/object.h"
#include "game/items/abstract_item.h"

#include <algorithm>
#include <tuple>
#include <vector>

// The lookups every catalogue shares. An entry is present when its slot holds a live
// asset, and active when it is active in the build; filters keep the catalogue's order.
namespace Mewsly::ItemCatalogue {

template <class T>
bool IsPresentAndActive(const Engine::Handle<T>& entry)
{
    return entry && entry->ActiveInBuild();
}

// The first present, active entry that passes.
template <class T, class Predicate>
T* FindFirst(const std::vector<Engine::Handle<T>>& entries, Predicate passes)
{
    for (const auto& entry : entries)
        if (IsPresentAndActive(entry) && passes(*entry))
            return entry.Get();
    return nullptr;
}

template <class T>
T* FindById(const std::vector<Engine::Handle<T>>& entries, int id)
{
    return FindFirst(entries, [id](const T& item) { return item.Id() == id; });
}

// Every present, active entry that passes, in catalogue order.
template <class T, class Predicate>
std::vector<T*> Filter(const std::vector<Engine::Handle<T>>& entries, Predicate passes)
{
    std::vector<T*> found;
    for (const auto& entry : entries)
        if (IsPresentAndActive(entry) && passes(*entry))
            found.push_back(entry.Get());
    return found;
}

// Unlocked by the level and the stars.
inline bool IsUnlocked(const AbstractItem& item, int level, HotelStars stars)
{
    return item.LevelToUnlock() <= level && static_cast<int>(item.StarsToUnlock()) <= static_cast<int>(stars);
}

inline bool IsFreeAndUnlocked(const AbstractItem& item, int level, HotelStars stars)
{
    return item.IsFree() && IsUnlocked(item, level, stars);
}

template <class T>
std::vector<T*> ItemsForLevel(const std::vector<Engine::Handle<T>>& entries, int level)
{
    return Filter(entries, [level](const T& item) { return item.LevelToUnlock() == level; });
}

// Orders items for lists by stars, level and coin price to unlock, then by id: a strict
// key, so the order is defined for every pair and a stable sort keeps equal ids in place.
template <class T>
void SortByUnlock(std::vector<T*>& items)
{
    const auto key = [](const AbstractItem* item) {
        return std::make_tuple(static_cast<int>(item->StarsToUnlock()), item->LevelToUnlock(), item->CoinPrice(),
                               item->Id());
    };
    std::stable_sort(items.begin(), items.end(), [&](const T* a, const T* b) { return key(a) < key(b); });
}

} // namespace Mewsly::ItemCatalogue
