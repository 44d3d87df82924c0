/*
 * Answers queries over the five authored item arrays by first flattening them into plain pointers
 * and skipping empty handles. GetItems fixes the order that the id lookup and the level query
 * follow, while the free-item query sorts its matches afterwards. Every call builds its list anew,
 * so nothing is cached between calls.
 */
#include "game/minigames/mini_game_item_manager.h"

#include "game/items/item_catalogue.h"

namespace Mewsly::MiniGames {
namespace {

template <class T>
void Append(std::vector<MiniGameItem*>& all, const std::vector<Engine::Handle<T>>& entries)
{
    for (const auto& entry : entries)
        if (entry)
            all.push_back(entry.Get());
}

template <class Predicate>
std::vector<MiniGameItem*> Select(const std::vector<MiniGameItem*>& all, Predicate passes)
{
    std::vector<MiniGameItem*> found;
    for (MiniGameItem* item : all)
        if (item->ActiveInBuild() && passes(*item))
            found.push_back(item);
    return found;
}

} // namespace

std::vector<MiniGameItem*> MiniGameItemManager::GetItems() const
{
    std::vector<MiniGameItem*> all;
    Append(all, careItems);
    Append(all, laserpointerItems);
    Append(all, medicalItems);
    Append(all, smasherItems);
    Append(all, teaserItems);
    return all;
}

MiniGameItem* MiniGameItemManager::GetItem(int id) const
{
    // If two active items share an id, the earlier one in GetItems order wins: a care item hides a
    // smasher item.
    for (MiniGameItem* item : GetItems())
        if (item->Id() == id && item->ActiveInBuild())
            return item;
    return nullptr;
}

// Inactive items stay in this result. An empty optional means an unknown kind, while a known kind
// without items gives an empty vector.
std::optional<std::vector<MiniGameItem*>> MiniGameItemManager::GetItemsByType(MiniGameItemType type) const
{
    std::vector<MiniGameItem*> items;
    switch (type) {
    case MiniGameItemType::SmasherItem: Append(items, smasherItems); break;
    case MiniGameItemType::LaserpointerItem: Append(items, laserpointerItems); break;
    case MiniGameItemType::TeaserItem: Append(items, teaserItems); break;
    case MiniGameItemType::CareItem: Append(items, careItems); break;
    case MiniGameItemType::MedicalItem: Append(items, medicalItems); break;
    default: return std::nullopt;
    }
    return items;
}

std::vector<MiniGameItem*> MiniGameItemManager::GetFreeItems(int level, HotelStars stars) const
{
    std::vector<MiniGameItem*> free = Select(GetItems(), [&](const MiniGameItem& item) {
        return ItemCatalogue::IsFreeAndUnlocked(item, level, stars);
    });
    ItemCatalogue::SortByUnlock(free);
    return free;
}

std::vector<MiniGameItem*> MiniGameItemManager::GetItemsForLevel(int level) const
{
    return Select(GetItems(), [level](const MiniGameItem& item) { return item.LevelToUnlock() == level; });
}

} // namespace Mewsly::MiniGames
