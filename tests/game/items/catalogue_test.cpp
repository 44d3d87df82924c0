/*
 * Checks how the item catalogues answer queries: what is free, what unlocks at a level, what
 * counts as new, which tab an item belongs to and which id is unused. Each test builds a few items
 * through the fixture's helpers, then compares the ids of the returned lists, in order unless
 * noted by an empty result. Many tests change an item or the owner between two queries, so the
 * expectations after a change depend on the lines before it. The cat box tests start from a shared
 * set of six boxes and three price steps.
 */
#include "game/items/catalogue_fixture.h"

#include "game/items/item_catalogue.h"

#include <gmock/gmock.h>

namespace CatalogueTests {

using namespace Mewsly;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reduces a list to its ids in the same order, so that an order mistake fails as well as a missing
// item. Null entries are not accepted.
template <class T>
std::vector<int> Ids(const std::vector<T*>& list)
{
    std::vector<int> ids;
    for (const T* item : list)
        ids.push_back(item->Id());
    return ids;
}

class CatBoxCatalogueTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // Box 1 costs nothing and the other five cost 2500 coins, which makes box 1 the one free
        // item of this set.
        for (int box = 1; box <= 6; ++box)
            Box(box, box == 1 ? 0 : 2500);
        boxes->catBoxPricings = {{1, 1000, 10, 3}, {2, 2000, 20, 6}, {3, 3000, 30, 10}};
    }
};

TEST_F(CatBoxCatalogueTest, PricingFollowsTheOwnedCountAndLivesOnTheAsset)
{
    // The step is chosen by an exact match on the owned count: two boxes select the entry that
    // starts with 2. There is no entry for zero, hence the null result further down.
    owner.catBoxes = 2;
    const CatBoxPricing* step = boxes->NextCatBoxPricing();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->ownedBoxes, 2);
    owner.catBoxes = 0;
    EXPECT_EQ(boxes->NextCatBoxPricing(), nullptr);

    // The cat box writes the step into the box it offers; only this kind stores prices.
    CatBoxItem* third = boxes->GetCatBoxItem(3);
    // The step found earlier is still used here, although the owned count has since become zero;
    // it is an entry of the pricing list, which has not changed.
    third->SetCoinPrice(step->coinPrice);
    third->SetDiamondPrice(step->diamondPrice);
    EXPECT_EQ(third->CoinPrice(), 2000);
    EXPECT_EQ(third->DiamondPrice(), 20);
    AbstractItem* decoration = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
    // A decoration accepts the call but keeps its price of 0, so code that writes prices through
    // the base class has an effect on cat boxes and none here.
    decoration->SetCoinPrice(50);
    EXPECT_EQ(decoration->CoinPrice(), 0);
}

TEST_F(CatBoxCatalogueTest, OldBoxesFollowTheStoredStars)
{
    // The result reaches one box further than the star count: no stars give box 1, three stars
    // give boxes 1 to 4 and five stars give 1 to 6. By the same rule -1 gives no box.
    EXPECT_THAT(Ids(boxes->GetOldCatBoxes(HotelStars::ZeroStars)), ElementsAre(1));
    EXPECT_THAT(Ids(boxes->GetOldCatBoxes(HotelStars::ThreeStars)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Ids(boxes->GetOldCatBoxes(HotelStars::FiveStars)), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(boxes->GetOldCatBoxes(static_cast<HotelStars>(-1)), IsEmpty());
    // Index 2 holds box 3. Switching it off leaves a hole in the result and does not pull in
    // another box.
    boxes->items[2]->activeInBuild = false;
    EXPECT_THAT(Ids(boxes->GetOldCatBoxes(HotelStars::FiveStars)), ElementsAre(1, 2, 4, 5, 6));
}

TEST_F(CatBoxCatalogueTest, NoFreeBoxHasAnIdBelowOne)
{
    // Both extra boxes are free and need no level or stars, so their ids of 0 and -4 are the only
    // reason for them to be left out.
    auto* zero = Box(0);
    zero->id = 0;
    auto* negative = Box(0);
    negative->id = -4;
    EXPECT_THAT(Ids(boxes->GetFreeItems(36, HotelStars::FiveStars)), ElementsAre(1));
    EXPECT_EQ(boxes->GetItem(7), nullptr);
    EXPECT_EQ(boxes->GetCatBoxItem(9), nullptr);
}

TEST_F(CatalogueTest, FreeRacesNeedAnIdAboveZeroAndTheLookupsKeepInactiveOnes)
{
    // The free race and the coming-soon race both cost nothing and unlock at level 0, yet only id
    // 1 is listed.
    auto* free = Make<CatTypeItem>(1);
    free->catType = CatType::MainCoon;
    auto* comingSoon = Make<CatTypeItem>(CatTypeItem::ComingSoonID);
    auto* paid = Make<CatTypeItem>(2, 4, HotelStars::ZeroStars, 3000);
    paid->catType = CatType::Siam;
    paid->activeInBuild = false;
    cats->catTypeItems = {Engine::Handle<CatTypeItem>(free), Engine::Handle<CatTypeItem>(comingSoon),
                          Engine::Handle<CatTypeItem>(paid)};
    EXPECT_THAT(Ids(cats->GetFreeItems(36, HotelStars::FiveStars)), ElementsAre(1));
    // The inactive race is still found by type and by id, so a player's existing race keeps
    // resolving. The level list below does skip it, although its level is exactly 4.
    EXPECT_EQ(cats->GetCatTypeItem(CatType::Siam), paid);
    EXPECT_EQ(cats->GetCatTypeItem(2), paid);
    EXPECT_EQ(cats->GetCatTypeItem(CatType::Burmese), nullptr);
    EXPECT_THAT(cats->GetItemsForLevel(4), IsEmpty());
}

TEST_F(CatalogueTest, ConsumablesUnlockAtTheirLowestLevel)
{
    // With no consumables the answer is 36. Once items exist the lowest level wins, so 12 and 7
    // give 7.
    EXPECT_EQ(consumables->UnlockConsumablesLevel(), 36);
    consumables->items.emplace_back(Make<ConsumableItem>(1, 12));
    consumables->items.emplace_back(Make<ConsumableItem>(2, 7));
    EXPECT_EQ(consumables->UnlockConsumablesLevel(), 7);
    EXPECT_THAT(Ids(consumables->GetItemsForLevel(12)), ElementsAre(1));

    // At level 10 the item of level 7 is unlocked and the item of level 12 is not, which gives one
    // new item. Owning that one brings the count to zero.
    owner.level = 10;
    EXPECT_EQ(consumables->GetNumberOfNewConsumableItems(), 1);
    owner.Own(consumables->items[1].Get());
    EXPECT_EQ(consumables->GetNumberOfNewConsumableItems(), 0);
}

TEST_F(CatalogueTest, CategoryTables)
{
    EXPECT_THAT(ItemSystem::GetItemTypesForCategory(ItemCategory::First),
                ElementsAre(ItemType::FeedingBowl, ItemType::Aquarium, ItemType::Chimney));
    EXPECT_THAT(ItemSystem::GetItemTypesForCategory(ItemCategory::Fifth),
                ElementsAre(ItemType::CatBasket, ItemType::CatBoxCarpet, ItemType::Plant, ItemType::TableFlower));
    EXPECT_THAT(ItemSystem::GetItemTypesForCategory(ItemCategory::None), IsEmpty());
    // Types without a single tab fall back to the first: the empty type does so, and so does a
    // combination of carpet and plant, which belong to different tabs.
    const std::pair<ItemType, ItemCategory> inverse[] = {
        {ItemType::FeedingBowl, ItemCategory::First}, {ItemType::Windowsill, ItemCategory::Fourth},
        {ItemType::Wallpaper, ItemCategory::Second},  {ItemType::PlayRoom, ItemCategory::Third},
        {ItemType::None, ItemCategory::First},        {ItemType::Carpet | ItemType::Plant, ItemCategory::First},
    };
    for (const auto& [type, category] : inverse)
        EXPECT_EQ(ItemSystem::GetCategoryForType(type), category) << static_cast<int>(type);
    // Every type of every tab maps back to its tab.
    for (int tab = 0; tab <= 4; ++tab)
        for (ItemType type : ItemSystem::GetItemTypesForCategory(static_cast<ItemCategory>(tab)))
            EXPECT_EQ(ItemSystem::GetCategoryForType(type), static_cast<ItemCategory>(tab));
}

TEST_F(CatalogueTest, ACarpetOfTwoRoomsIsListedButFillsNeitherRoomsTab)
{
    Decoration(1301, ItemType::Carpet, RoomType::CatRoom | RoomType::PlayRoom);
    // The tab check wants the item to cover precisely the rooms asked for, so the cat room alone
    // fails and the pair of rooms passes. The list query is looser and accepts one shared room.
    EXPECT_FALSE(items->HasItemsForCategory(ItemCategory::Second, RoomType::CatRoom));
    EXPECT_TRUE(items->HasItemsForCategory(ItemCategory::Second, RoomType::CatRoom | RoomType::PlayRoom));
    EXPECT_THAT(Ids(items->GetItems(ItemType::Carpet, RoomType::CatRoom, 36, HotelStars::FiveStars)), ElementsAre(1301));
    // A pavement tied to no room fills the tab of a room that no item here names.
    Decoration(1100, ItemType::Pavement, RoomType::None);
    EXPECT_TRUE(items->HasItemsForCategory(ItemCategory::Second, RoomType::MedicalRoom));
}

TEST_F(CatalogueTest, AFreeIdFillsTheFirstGapOfTheBlock)
{
    // Ids for cat room wallpaper start at 21001, which is also the answer while the catalogue is
    // empty.
    EXPECT_EQ(items->GetValidIdForType(ItemType::Wallpaper, RoomType::CatRoom), 21001);
    auto* first = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
    auto* second = Decoration(21002, ItemType::Wallpaper, RoomType::CatRoom);
    EXPECT_EQ(items->GetValidIdForType(ItemType::Wallpaper, RoomType::CatRoom), 21003);
    // Renumbering the second wallpaper leaves 21001 and 21003 in use, so the search returns 21002
    // and not the number after the highest.
    second->id = 21003;
    EXPECT_EQ(items->GetValidIdForType(ItemType::Wallpaper, RoomType::CatRoom), 21002);
    (void)first;
    // The bowl is made for all cat boxes but the question is about box 4. The answer 15102 shows
    // that a single box draws from the same block of ids.
    Decoration(15101, ItemType::FeedingBowl, RoomType::CatBoxes);
    EXPECT_EQ(items->GetValidIdForType(ItemType::FeedingBowl, RoomType::CatBox4), 15102);
}

TEST_F(CatalogueTest, TheNewCountOfARoomTakesOnlyDecorationsOfExactlyThatRoom)
{
    Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
    Decoration(1301, ItemType::Carpet, RoomType::CatRoom | RoomType::PlayRoom);
    auto* locked = Decoration(21002, ItemType::Wallpaper, RoomType::CatRoom, 5);
    auto* owned = Decoration(21101, ItemType::Pavement, RoomType::CatRoom);
    owner.Own(owned);
    // At level 1 only the first wallpaper counts: the carpet spans two rooms, one wallpaper needs
    // level 5 and the pavement is owned. Asking for no room drops the room test and adds the
    // carpet, which makes two.
    EXPECT_EQ(items->GetNumberOfNewDecoItems(RoomType::CatRoom), 1);
    EXPECT_EQ(items->GetNumberOfNewDecoItems(RoomType::None), 2);
    // Level 5 unlocks the second wallpaper, raising the count to two, until clearing its new flag
    // takes it out again.
    owner.level = 5;
    EXPECT_EQ(items->GetNumberOfNewDecoItems(RoomType::CatRoom), 2);
    locked->SetIsNew(false);
    EXPECT_EQ(items->GetNumberOfNewDecoItems(RoomType::CatRoom), 1);
}

TEST_F(CatalogueTest, ListsFilterByUnlockAndKeepCatalogueOrder)
{
    Decoration(21003, ItemType::Wallpaper, RoomType::CatRoom, 7, HotelStars::OneStar, 300);
    Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
    Decoration(21002, ItemType::Wallpaper, RoomType::CatRoom, 36, HotelStars::FiveStars);
    items->items.emplace_back(); // an empty slot
    // The item with a price of 300 is not free. The one for level 36 appears at 36 and drops out
    // at 35, so the level limit is inclusive.
    EXPECT_THAT(Ids(items->GetFreeItems(36, HotelStars::FiveStars)), ElementsAre(21001, 21002));
    EXPECT_THAT(Ids(items->GetFreeItems(35, HotelStars::FiveStars)), ElementsAre(21001));
    // This query matches the level exactly: items unlocked earlier are not repeated, and price
    // does not matter.
    EXPECT_THAT(Ids(items->GetItemsForLevel(7)), ElementsAre(21003));
    EXPECT_THAT(Ids(items->GetItemsForLevel(36)), ElementsAre(21002));
    // The result starts with 21003 because it was added first; neither id nor level reorders the
    // list.
    EXPECT_THAT(Ids(items->GetItems(ItemType::All, RoomType::All, 7, HotelStars::OneStar)), ElementsAre(21003, 21001));
    EXPECT_EQ(items->GetItem(21002)->Id(), 21002);
    EXPECT_EQ(items->GetItem(4), nullptr);
}

TEST_F(CatalogueTest, CompareFuncNeverAnswersEqualSoSortedListsUseAStrictKey)
{
    auto* a = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom, 3, HotelStars::OneStar, 100);
    auto* b = Decoration(21002, ItemType::Wallpaper, RoomType::CatRoom, 3, HotelStars::OneStar, 100);
    auto* c = Decoration(21003, ItemType::Wallpaper, RoomType::CatRoom, 2, HotelStars::OneStar, 900);
    auto* d = Decoration(21004, ItemType::Wallpaper, RoomType::CatRoom, 9, HotelStars::ZeroStars, 900);
    // These two agree in level, stars and price. The comparison answers 1 in both directions, and
    // a standard sort has undefined behaviour when each of two elements claims to come after the
    // other.
    EXPECT_EQ(ItemSystem::CompareFunc(a, b), 1);
    EXPECT_EQ(ItemSystem::CompareFunc(b, a), 1); // both "greater": no ordering to sort by
    EXPECT_EQ(ItemSystem::CompareFunc(a, a), 0);
    EXPECT_EQ(ItemSystem::CompareFunc(a, nullptr), 0);
    EXPECT_EQ(ItemSystem::CompareFunc(c, a), -1);

    std::vector<SerializableItem*> list{b, a, c, d};
    ItemCatalogue::SortByUnlock(list);
    // Stars outrank level, so 21004 leads with no stars despite its level of 9. Then level 2 comes
    // before level 3, and the two equal items end in ascending id order although the input had
    // them reversed.
    EXPECT_THAT(Ids(list), ElementsAre(21004, 21003, 21001, 21002));
}

TEST_F(CatalogueTest, FreeMiniGameItemsAreSortedByTheStrictKey)
{
    auto* care = Make<MiniGames::CareItem>(402, 2, HotelStars::OneStar);
    auto* careFirst = Make<MiniGames::CareItem>(401, 2, HotelStars::OneStar);
    auto* laser = Make<MiniGames::LaserpointerItem>(201, 1);
    auto* paid = Make<MiniGames::SmasherItem>(101, 0, HotelStars::ZeroStars, 0, 5);
    miniGames->careItems = {Engine::Handle<MiniGames::CareItem>(care), Engine::Handle<MiniGames::CareItem>(careFirst)};
    miniGames->laserpointerItems.emplace_back(laser);
    miniGames->smasherItems.emplace_back(paid);
    // The free list is sorted and leaves out the item that costs 5 diamonds. The next two lists
    // are not sorted and keep 402 ahead of 401, as they were stored.
    EXPECT_THAT(Ids(miniGames->GetFreeItems(36, HotelStars::FiveStars)), ElementsAre(201, 401, 402));
    EXPECT_THAT(Ids(miniGames->GetItems()), ElementsAre(402, 401, 201, 101));
    EXPECT_THAT(Ids(miniGames->GetItemsForLevel(2)), ElementsAre(402, 401));
    EXPECT_THAT(Ids(*miniGames->GetItemsByType(MiniGames::MiniGameItemType::SmasherItem)), ElementsAre(101));
    // An unknown type gives an empty optional, not an empty list, so callers must check before
    // they dereference it.
    EXPECT_FALSE(miniGames->GetItemsByType(static_cast<MiniGames::MiniGameItemType>(9)).has_value());
    EXPECT_EQ(miniGames->GetItem(201), laser);
    // Unlike the race lookup, this one hides an item as soon as it is inactive.
    laser->activeInBuild = false;
    EXPECT_EQ(miniGames->GetItem(201), nullptr);
    EXPECT_EQ(care->ItemTypeName(), "Default");
    EXPECT_EQ(care->MiniGameType(), MiniGames::MiniGameItemType::CareItem);
    // The bounds of the care block are both exclusive: 400 and 500 are refused, while 499 is still
    // valid.
    EXPECT_FALSE(MiniGames::MiniGameItem::IsIdValidForType(MiniGames::MiniGameItemType::CareItem, 400));
    EXPECT_TRUE(MiniGames::MiniGameItem::IsIdValidForType(MiniGames::MiniGameItemType::CareItem, 499));
    EXPECT_FALSE(MiniGames::MiniGameItem::IsIdValidForType(MiniGames::MiniGameItemType::CareItem, 500));
}

} // namespace CatalogueTests
