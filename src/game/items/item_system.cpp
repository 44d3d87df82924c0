/*
 * Answers shop and authoring questions over the authored item list, mostly by handing a predicate
 * to the ItemCatalogue helpers. One static table links shop tabs and item types, and both lookup
 * directions walk it, so they cannot disagree. Counting new decorations also draws on the
 * installed IItemOwner, while proposing an id combines the block bases of SerializableItem with
 * the ids already present in the list.
 */
#include "game/items/item_system.h"

#include "game/items/item_catalogue.h"
#include "game/items/item_owner.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Mewsly {
namespace {

using ItemCatalogue::Filter;

// Built on the first call and returned by reference after that. The order inside a row is the
// order the tab shows, and a type belongs to one row only, because GetCategoryForType stops at the
// first row that holds it. A new item type needs an entry here, or it falls back to the first tab.
const std::array<std::pair<ItemCategory, std::vector<ItemType>>, 5>& CategoryTable()
{
    static const std::array<std::pair<ItemCategory, std::vector<ItemType>>, 5> table{{
        {ItemCategory::First, {ItemType::FeedingBowl, ItemType::Aquarium, ItemType::Chimney}},
        {ItemCategory::Second,
         {ItemType::DrinkingBowl, ItemType::Carpet, ItemType::Curtain, ItemType::Pavement, ItemType::Wallpaper}},
        {ItemCategory::Third,
         {ItemType::LitterBox, ItemType::Pillow, ItemType::PlayRoom, ItemType::StandingDecoration,
          ItemType::StandingLamp, ItemType::WallDecoration}},
        {ItemCategory::Fourth,
         {ItemType::Blackboard, ItemType::Chair, ItemType::Chaiselounge, ItemType::Commode, ItemType::Couch,
          ItemType::Cupboard, ItemType::Desk, ItemType::MedicalTable, ItemType::Table, ItemType::Windowsill}},
        {ItemCategory::Fifth, {ItemType::CatBasket, ItemType::CatBoxCarpet, ItemType::Plant, ItemType::TableFlower}},
    }};
    return table;
}

// True for one single box flag. The range test alone would admit combinations lying between the
// first and the last box, so the bit test removes them: a power of two such as 8 gives 8 & 7 = 0,
// while 6 gives 6 & 5 = 4 and is refused.
bool IsCatBox(RoomType room)
{
    const int value = static_cast<int>(room);
    return value >= static_cast<int>(RoomType::CatBox1) && value <= static_cast<int>(RoomType::CatBox6) &&
           (value & (value - 1)) == 0;
}

} // namespace

SerializableItem* ItemSystem::GetItem(int id) const { return ItemCatalogue::FindById(items, id); }

std::vector<SerializableItem*> ItemSystem::GetItems(ItemType itemType, RoomType roomType, int level,
                                                    HotelStars stars) const
{
    // The type and room tests accept an overlap, so a decoration made for two rooms is found
    // through either of them.
    return Filter(items, [&](const SerializableItem& item) {
        return SharesFlag(item.GetItemType(), itemType) && SharesFlag(item.GetRoomType(), roomType) &&
               ItemCatalogue::IsUnlocked(item, level, stars);
    });
}

std::vector<SerializableItem*> ItemSystem::GetFreeItems(int level, HotelStars stars) const
{
    return Filter(items, [&](const SerializableItem& item) { return ItemCatalogue::IsFreeAndUnlocked(item, level, stars); });
}

std::vector<SerializableItem*> ItemSystem::GetItemsForLevel(int level) const
{
    return ItemCatalogue::ItemsForLevel(items, level);
}

bool ItemSystem::HasItemsForCategory(ItemCategory itemCategory, RoomType roomType) const
{
    // An unknown tab yields no types, so the search below finds nothing and the answer is false.
    const std::vector<ItemType> types = GetItemTypesForCategory(itemCategory);
    // Type and room are tested differently. The type must equal an entry of the tab, while the
    // room flags must be a subset of roomType: a decoration for CatRoom and PlayRoom does not
    // count when only CatRoom is asked for. Level and stars play no part here.
    return ItemCatalogue::FindFirst(items, [&](const SerializableItem& item) {
               const bool typeFits = std::find(types.begin(), types.end(), item.GetItemType()) != types.end();
               return typeFits && (item.GetRoomType() & roomType) == item.GetRoomType();
           }) != nullptr;
}

int ItemSystem::GetNumberOfNewDecoItems(RoomType roomFilter, bool) const
{
    // Read once before filtering, so the whole count uses the same level and stars. Without an
    // installed owner they are 1 and ZeroStars, and no item counts as owned.
    const int level = IItemOwner::CurrentLevel();
    const HotelStars stars = IItemOwner::CurrentStars();
    return static_cast<int>(Filter(items, [&](const SerializableItem& item) {
                                // The room is compared for equality, not for a shared flag, so a
                                // decoration for CatRoom and PlayRoom is left out when the filter
                                // is CatRoom alone.
                                if (roomFilter != RoomType::None && item.GetRoomType() != roomFilter)
                                    return false;
                                return ItemCatalogue::IsUnlocked(item, level, stars) && item.IsNew() &&
                                       !IItemOwner::Owns(&item);
                            }).size());
}

// Looks for the lowest gap among the ids in use. With n ids taken, the n candidates from first
// onwards are either all taken, which makes first + n free, or one of them is a gap. For a
// FeedingBowl in CatBox3 the base is 15100 and first is 15101: with 15101 and 15103 taken the
// answer is 15102, with 15101 and 15102 taken it is 15103.
int ItemSystem::GetValidIdForType(ItemType itemType, RoomType roomType) const
{
    // The boxes share one id block per type, so a single box is widened to all of them. Otherwise
    // an id used by a decoration of another box would look free.
    if (IsCatBox(roomType))
        roomType = RoomType::CatBoxes;
    std::vector<int> taken;
    // Level 36 is the highest the verifier accepts and FiveStars the top rating, so no decoration
    // is missed because it unlocks late.
    for (const SerializableItem* item : GetItems(itemType, roomType, 36, HotelStars::FiveStars))
        taken.push_back(item->Id());
    // The base itself is not a valid id, since IsIdValidForType demands an id above it.
    const int first = SerializableItem::GetTypeSpecificBaseID(itemType, roomType) + 1;
    const int n = static_cast<int>(taken.size());
    for (int i = 0; i < n; ++i)
        if (std::find(taken.begin(), taken.end(), first + i) == taken.end())
            return first + i;
    return first + n;
}

std::vector<ItemType> ItemSystem::GetItemTypesForCategory(ItemCategory category)
{
    for (const auto& [tab, types] : CategoryTable())
        if (tab == category)
            return types;
    return {};
}

// Types are matched by equality, so a combination of flags finds no row.
ItemCategory ItemSystem::GetCategoryForType(ItemType type)
{
    for (const auto& [tab, types] : CategoryTable())
        if (std::find(types.begin(), types.end(), type) != types.end())
            return tab;
    // Callers cannot tell this fallback from a real match such as FeedingBowl, which also answers
    // First.
    return ItemCategory::First;
}

int ItemSystem::CompareFunc(const SerializableItem* a, const SerializableItem* b)
{
    // A null on either side compares as equal, which also protects the dereferences below.
    if (a == b || !a || !b)
        return 0;
    // Stars outrank level and level outranks price: an item for one star and level 20 comes before
    // one for two stars and level 3.
    if (a->StarsToUnlock() != b->StarsToUnlock())
        return static_cast<int>(a->StarsToUnlock()) < static_cast<int>(b->StarsToUnlock()) ? -1 : 1;
    if (a->LevelToUnlock() != b->LevelToUnlock())
        return a->LevelToUnlock() < b->LevelToUnlock() ? -1 : 1;
    return a->CoinPrice() < b->CoinPrice() ? -1 : 1;
}

} // namespace Mewsly
