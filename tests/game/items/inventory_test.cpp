/*
 * Checks the inventories that store items as pairs of id and count, and the id and new-flag rules
 * of the items themselves. An inventory keeps a pair whether or not a catalogue knows its id, and
 * asks the catalogue of its own kind only when it has to turn the id back into an item. Counts
 * therefore survive where lookups fail, and several tests compare the two. The fixture's managers
 * must exist for lookups to succeed, and its owner decides whether an item without a stored flag
 * is new.
 */
#include "game/items/catalogue_fixture.h"

#include "device/prefs/player_prefs_manager.h"
#include "engine/serialization/object_graph.h"
#include "game/items/cat_box_item_array.h"
#include "game/items/cat_type_item_array.h"
#include "game/items/cleaning_lady_item.h"
#include "game/items/coin_conversion_item.h"
#include "game/items/consumable_item_array.h"
#include "game/items/serialized_item_array.h"
#include "game/minigames/mini_game_item_array.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace CatalogueTests {

using namespace Mewsly;
using ::testing::ElementsAre;

using InventoryTest = CatalogueTest;

TEST_F(InventoryTest, AddAndRemoveTable)
{
    auto* single = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
    auto* stack = Decoration(15101, ItemType::FeedingBowl, RoomType::CatBoxes);
    // A limit of six makes this item stackable. The wallpaper keeps its default and serves as the
    // non-stackable one.
    stack->maxStackableAmount = 6;
    struct Case {
        const char* what;
        AbstractItem* item;
        int start; // 0: no pair
        bool add;
        int count;
        bool result;
        int end; // 0: no pair
    };
    // Adding to a non-stackable item that is present reports success but leaves one. Removing more
    // than there is also succeeds: 3 - 5 ends at zero and drops the pair. Only an absent item, a
    // null item or a count below one on a stack is refused.
    const Case cases[] = {
        {"non-stackable re-add", single, 1, true, 4, true, 1},
        {"2 + 3", stack, 2, true, 3, true, 5},
        {"first add of 3", stack, 0, true, 3, true, 3},
        {"remove 1 of a non-stackable", single, 1, false, 1, true, 0},
        {"3 - 5", stack, 3, false, 5, true, 0},
        {"3 - 2", stack, 3, false, 2, true, 1},
        {"absent item", stack, 0, false, 1, false, 0},
        {"add 0 refused", stack, 3, true, 0, false, 3},
        {"add -2 refused", stack, 3, true, -2, false, 3},
        {"remove 0 refused", stack, 3, false, 0, false, 3},
        {"remove -2 refused", stack, 3, false, -2, false, 3},
        {"null item", nullptr, 0, true, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The warning count is compared exactly, so messages of earlier cases have to go first.
        log_.Clear();
        SerializedItemArray inventory;
        // Picks the item the case does not use, so a case that touches the wrong pair shows up in
        // the total. The null case gets the wallpaper.
        inventory.AddItem(single == c.item ? stack : single, 1); // a neighbour that keeps its place
        if (c.start > 0) {
            if (c.item->Stackable())
                inventory.AddItem(c.item, c.start);
            else
                inventory.AddItem(c.item, 1);
        }
        const bool result = c.add ? inventory.AddItem(c.item, c.count) : inventory.RemoveItem(c.item, c.count);
        EXPECT_EQ(result, c.result);
        // A null item has no id, so -1 stands in for it and is expected to count zero.
        const int id = c.item ? c.item->Id() : -1;
        EXPECT_EQ(inventory.Count(id), c.end);
        // Without an argument the count is the number of pairs, not of units: a stack of five
        // beside the neighbour gives 2.
        EXPECT_EQ(inventory.Count(), c.end > 0 ? 2 : 1);
        // Removing an absent item fails silently; only a null item or a refused count on a stack
        // logs a warning. A count of 4 for the non-stackable item is not a refusal.
        const bool refusedCount = c.item && c.item->Stackable() && c.count < 1;
        EXPECT_EQ(log_.Count(Engine::LogType::Warning), refusedCount || !c.item ? 1 : 0);
    }
}

TEST_F(InventoryTest, AnIdNoCatalogueKnowsStaysAndCountsButDoesNotResolve)
{
    Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
    // Created but not added to the catalogue, so it can be stored while its id stays unknown.
    auto* gone = Make<SerializableItem>(999);
    SerializedItemArray inventory;
    inventory.AddItem(items->items[0].Get(), 1);
    inventory.AddItem(gone, 1);
    EXPECT_EQ(inventory.Count(), 2);
    EXPECT_EQ(inventory.Count(999), 1);
    EXPECT_FALSE(inventory.Contains(999));
    // Null has two causes here: index 1 exists but its id does not resolve, while index 2 is past
    // the end.
    EXPECT_EQ(inventory.GetItemAt(1), nullptr);
    EXPECT_EQ(inventory.GetItemAt(0), items->items[0].Get());
    EXPECT_EQ(inventory.GetItemAt(2), nullptr);

    // Switching an item off makes it unresolvable, yet the stored count stays at 1. Use the count,
    // not the lookup, to tell whether something is stored.
    items->items[0]->activeInBuild = false;
    EXPECT_FALSE(inventory.Contains(21001));
    EXPECT_EQ(inventory.Count(21001), 1);
}

TEST_F(InventoryTest, EachKindResolvesThroughItsOwnCatalogue)
{
    auto* race = Make<CatTypeItem>(3);
    race->catType = CatType::Ragdoll;
    race->activeInBuild = false; // the race catalogue does not skip inactive items
    cats->catTypeItems.emplace_back(race);
    auto* box = Box(2);
    auto* bar = Make<ConsumableItem>(1);
    consumables->items.emplace_back(bar);
    auto* toy = Make<MiniGames::TeaserItem>(301);
    miniGames->teaserItems.emplace_back(toy);

    CatTypeItemArray races;
    races.AddItem(race, 1);
    EXPECT_EQ(races.GetItemAt(0), race);
    // The query by race type needs the catalogue as well, because the pair stores only an id.
    EXPECT_TRUE(races.Contains(CatType::Ragdoll));
    EXPECT_FALSE(races.Contains(CatType::Siam));
    CatBoxItemArray boxInventory;
    boxInventory.AddItem(box, 1);
    EXPECT_EQ(boxInventory.GetItemAt(0), box);
    EXPECT_TRUE(boxInventory.Contains(box));
    ConsumableItemArray bars;
    bars.AddItem(bar, 1);
    EXPECT_EQ(bars.GetItemAt(0), bar);
    MiniGames::MiniGameItemArray toys;
    toys.AddItem(toy, 1);
    EXPECT_EQ(toys.GetItemAt(0), toy);
    // The decoration catalogue knows none of them.
    SerializedItemArray decorations;
    // The pair is accepted, but id 2 is looked up among the decorations, where no item has it.
    decorations.AddItem(box, 1);
    EXPECT_FALSE(decorations.Contains(box));

    // Destroys the managers, and the lookups then answer false although the pairs remain. This has
    // to be the last step, because the fixture's manager pointers are unusable afterwards.
    Engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(races.Contains(3));
    EXPECT_FALSE(boxInventory.Contains(box));
    EXPECT_FALSE(toys.Contains(301));
}

TEST_F(InventoryTest, DecorationIdRanges)
{
    struct Case {
        ItemType type;
        RoomType room;
        int id;
        bool valid;
    };
    // Cat room wallpaper has base 21000 and accepts 21001 to 21099, with both ends exclusive.
    // Pairs that have no block of ids, such as a chimney in the care room, have base -1 and reject
    // the id tried here.
    const Case cases[] = {
        {ItemType::Wallpaper, RoomType::CatRoom, 21000, false}, {ItemType::Wallpaper, RoomType::CatRoom, 21001, true},
        {ItemType::Wallpaper, RoomType::CatRoom, 21099, true},  {ItemType::Wallpaper, RoomType::CatRoom, 21100, false},
        {ItemType::Wallpaper, RoomType::CatBox2, 10001, false}, {ItemType::FeedingBowl, RoomType::CatBox2, 15150, true},
        {ItemType::Curtain, RoomType::PlayRoom, 51501, true},   {ItemType::Chimney, RoomType::CatRoom, 25050, true},
        {ItemType::Chimney, RoomType::CareRoom, 1, false},      {ItemType::None, RoomType::CatRoom, -1, false},
        {ItemType::Carpet, RoomType::CatRoom | RoomType::PlayRoom, 1301, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerializableItem::IsIdValidForType(c.type, c.room, c.id), c.valid)
            << static_cast<int>(c.type) << " in " << static_cast<int>(c.room) << ", id " << c.id;
    EXPECT_EQ(SerializableItem::GetTypeSpecificBaseID(ItemType::Chimney, RoomType::CareRoom), -1);
    EXPECT_EQ(SerializableItem::GetTypeSpecificBaseID(ItemType::Wallpaper, RoomType::None), 1000);
    EXPECT_EQ(SerializableItem::GetTypeSpecificMaxID(ItemType::Table, RoomType::CatBoxes), 10000);
    EXPECT_EQ(SerializableItem::GetTypeSpecificMaxID(ItemType::Windowsill, RoomType::CareRoom), 35100);
}

TEST_F(InventoryTest, NewFlagsDefaultAgainstOwnershipAndStickAfterAWrite)
{
    auto* deco = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
    auto* race = Make<CatTypeItem>(2);
    auto* box = Make<CatBoxItem>(3);
    auto* bar = Make<ConsumableItem>(1);
    auto* toy = Make<MiniGames::CareItem>(401);
    auto* lady = Make<CleaningLadyItem>(1);
    auto* coins = Make<CoinConversionItem>(1);
    AbstractItem* kinds[] = {deco, race, box, bar, toy, lady, coins};
    // No flag is stored and nothing is owned yet, so all seven kinds start as new.
    for (AbstractItem* item : kinds)
        EXPECT_TRUE(item->IsNew()) << typeid(*item).name();

    for (AbstractItem* item : kinds)
        owner.Own(item);
    EXPECT_FALSE(deco->IsNew());
    EXPECT_FALSE(race->IsNew());
    EXPECT_FALSE(bar->IsNew());
    EXPECT_FALSE(toy->IsNew());
    EXPECT_FALSE(box->IsNew()); // the player never reports a box as owned; this owner does
    // These two kinds ignore ownership and stay new until the flag is written.
    EXPECT_TRUE(lady->IsNew());
    EXPECT_TRUE(coins->IsNew());

    // Ownership is cleared first, so that the false answers below can only come from the stored
    // flags.
    owner.owned.clear();
    for (AbstractItem* item : kinds)
        item->SetIsNew(false);
    for (AbstractItem* item : kinds)
        EXPECT_FALSE(item->IsNew()) << typeid(*item).name();
    // The default passed is true, so false proves that a value was stored. The key joins a prefix
    // for the kind with the id, which keeps equal ids of different kinds apart.
    EXPECT_FALSE(Qor::Platform::PlayerPrefsManager::GetBool("DecoItem.IsNew.21001", true));
    EXPECT_FALSE(Qor::Platform::PlayerPrefsManager::GetBool("ConsumableItemType.IsNew.1", true));
    EXPECT_FALSE(Qor::Platform::PlayerPrefsManager::GetBool("MiniGameItem.IsNew.401", true));
}

TEST_F(InventoryTest, AnInventoryRoundTripsThroughTheSerializer)
{
    auto* stack = Decoration(15101, ItemType::FeedingBowl, RoomType::CatBoxes);
    stack->maxStackableAmount = 6;
    CatBoxItemArray inventory;
    inventory.AddItem(Box(1), 1);
    // The array for cat boxes also takes a decoration, since it stores only ids and counts. The
    // four units need the stack limit raised above.
    inventory.AddItem(stack, 4);
    const auto bytes = Engine::ObjectGraph::Write(inventory);
    const CatBoxItemArray read = Engine::ObjectGraph::Read<CatBoxItemArray>(bytes);
    // Compares the pairs directly, so the check covers ids, counts and order without any catalogue
    // lookup.
    EXPECT_THAT(read.Pairs(), ElementsAre(AbstractItemPair(1, 1), AbstractItemPair(15101, 4)));

    // An empty inventory has to survive the trip too and come back with no pairs.
    const CatBoxItemArray empty = Engine::ObjectGraph::Read<CatBoxItemArray>(Engine::ObjectGraph::Write(CatBoxItemArray{}));
    EXPECT_EQ(empty.Count(), 0);
}

} // namespace CatalogueTests
