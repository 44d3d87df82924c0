/*
 * Checks how the player changes its record: coins, diamonds, experience, item stacks and
 * purchases, including refusals and limits. Tests write starting values straight into the record,
 * act through the player, and then compare the record with the change events, log warnings, quest
 * reports and analytics that the action left behind. These recordings are shared through the
 * fixture, so tests that run several steps clear them in between. Most checks come in pairs, one
 * at a limit and one just past it.
 */
#include "game/items/cleaning_lady_item.h"
#include "game/items/coin_conversion_item.h"
#include "game/player/local_player.h"
#include "game/player/player_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace PlayerTests {
namespace {

using namespace Mewsly;
using ::testing::ElementsAre;

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

class EconomyTest : public PlayerTest {
protected:
    // Registers a consumable sold for 300 coins in packs of 3, with a stack limit of 9. The stack
    // and purchase tests depend on these three numbers.
    ConsumableItem* EnergyBar(int id = 1)
    {
        auto* item = Make<ConsumableItem>(id, 0, HotelStars::ZeroStars, 300);
        item->maxStackableAmount = 9;
        item->itemAmount = 3;
        consumables->items.emplace_back(item);
        return item;
    }
};

// ---- Coins, diamonds and experience ---------------------------------------------------

TEST_F(EconomyTest, RemovalsSucceedDownToZeroAndAreRefusedBelow)
{
    // Pointers to members let one loop run the same checks on coins and diamonds; each row names
    // the balance, the spent total and the remove method that belong together.
    struct Case {
        const char* name;
        std::int32_t PlayerRecord::*value;
        std::int32_t PlayerRecord::*spent;
        bool (Player::*remove)(std::int32_t);
        RecordChangeType change;
        std::int32_t amount;
        bool removed;
        std::int32_t left;
    };
    const Case cases[] = {
        {"100 coins of 100", &PlayerRecord::credits, &PlayerRecord::totalCreditsSpent, &Player::RemoveCredits,
         RecordChangeType::Credits, 100, true, 0},
        {"101 coins of 100", &PlayerRecord::credits, &PlayerRecord::totalCreditsSpent, &Player::RemoveCredits,
         RecordChangeType::Credits, 101, false, 100},
        {"100 diamonds of 100", &PlayerRecord::diamonds, &PlayerRecord::totalDiamondsSpent, &Player::RemoveDiamonds,
         RecordChangeType::Diamonds, 100, true, 0},
        {"101 diamonds of 100", &PlayerRecord::diamonds, &PlayerRecord::totalDiamondsSpent, &Player::RemoveDiamonds,
         RecordChangeType::Diamonds, 101, false, 100},
        {"-5 coins of 100", &PlayerRecord::credits, &PlayerRecord::totalCreditsSpent, &Player::RemoveCredits,
         RecordChangeType::Credits, -5, false, 100},
        {"-5 diamonds of 100", &PlayerRecord::diamonds, &PlayerRecord::totalDiamondsSpent, &Player::RemoveDiamonds,
         RecordChangeType::Diamonds, -5, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->Record(std::make_shared<PlayerRecord>());
        // Written directly to the field, so the starting balance doesn't pass through the player's
        // add methods.
        Record().*c.value = 100;
        events.clear();
        log_.Clear();
        EXPECT_EQ((player->*c.remove)(c.amount), c.removed);
        EXPECT_EQ(Record().*c.value, c.left);
        // A refused removal must leave the spent total at 0 as well as the balance untouched.
        EXPECT_EQ(Record().*c.spent, c.removed ? c.amount : 0);
        EXPECT_EQ(events, c.removed ? std::vector<RecordChangeType>{c.change} : std::vector<RecordChangeType>{});
        // A negative amount logs a warning, while asking for more than is there is refused without
        // one.
        EXPECT_EQ(log_.Count(Engine::LogType::Warning), c.amount < 0 ? 1 : 0);
    }
}

TEST_F(EconomyTest, AdditionsRaiseValueAndTotalRefuseNegativeAmountsAndSaturate)
{
    Engine::SceneObject* source = Engine::SceneObject::Create("Reward");
    // Both additions must hand their animate flag and source object on to the listeners unchanged.
    onEvent = [source](PlayerRecordEvent& e) {
        EXPECT_TRUE(e.Animate);
        EXPECT_EQ(e.Context.Get(), source);
    };
    player->AddCredits(250, true, source);
    player->AddDiamonds(4, true, source);
    EXPECT_EQ(Record().Credits(), 250);
    EXPECT_EQ(Record().TotalCredits(), 250);
    EXPECT_EQ(Record().Diamonds(), 4);
    EXPECT_EQ(Record().TotalDiamonds(), 4);
    EXPECT_EQ(events, (std::vector<RecordChangeType>{RecordChangeType::Credits, RecordChangeType::Diamonds}));

    // The callback expects the source object of the two additions above. The calls below pass
    // none.
    onEvent = nullptr;
    events.clear();
    player->AddCredits(-10);
    player->AddDiamonds(-10);
    EXPECT_EQ(Record().Credits(), 250);
    EXPECT_EQ(Record().Diamonds(), 4);
    EXPECT_TRUE(events.empty());
    // One warning for each refused call. Subtracting has to go through the remove methods.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 2);

    // Each value sits close enough to the limit for the next call to overflow it: Max - 5 plus 100
    // must stop at Max instead of wrapping to a negative balance. The totals saturate on their
    // own, independently of the balance.
    Record().credits = Max - 5;
    Record().totalCredits = Max - 1;
    Record().diamonds = Max;
    Record().totalDiamondsSpent = Max - 1;
    player->AddCredits(100);
    EXPECT_EQ(Record().Credits(), Max);
    EXPECT_EQ(Record().TotalCredits(), Max);
    player->AddDiamonds(Max);
    EXPECT_EQ(Record().Diamonds(), Max);
    // Spending 10 on top of a spent total of Max - 1 would overflow too, so that total also stops
    // at Max.
    ASSERT_TRUE(player->RemoveDiamonds(10));
    EXPECT_EQ(Record().TotalDiamondsSpent(), Max);
    Record().xp = Max - 3;
    player->AddExperience(Max);
    EXPECT_EQ(Record().XP(), Max);
    // The largest possible experience still gives a defined level, 36.
    EXPECT_EQ(Record().Level(), 36);
}

// A jump over many levels counts as one level up: one Level event and one quest report, not one
// per level passed. Items of all the levels reached are handed out together, provided they cost
// nothing.
TEST_F(EconomyTest, FiveThousandPointsFromZeroAreOneLevelUpToLevel25WithItsFreeItems)
{
    SpyOn({GlobalQuestTargetType::PlayerLevel});
    const auto* atLevel25 = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom, 25);
    const auto* forBoxes = Decoration(15101, ItemType::FeedingBowl, RoomType::CatBoxes, 1);
    // The limit of 6 is what makes the feeding bowl arrive six times, where an item with the
    // default limit arrives once.
    const_cast<SerializableItem*>(forBoxes)->maxStackableAmount = 6;
    // One level above the level reached, so it marks the upper edge of what is handed out.
    const auto* atLevel26 = Decoration(21002, ItemType::Wallpaper, RoomType::CatRoom, 26);
    // Level 2 is long passed, but a price of 100 keeps the item out of the free ones.
    const auto* bought = Decoration(21003, ItemType::Wallpaper, RoomType::CatRoom, 2, HotelStars::ZeroStars, 100);
    const auto* box = Box(1);
    auto* bar = EnergyBar();
    // With no level and no price left to hold it back, the bar can be left out only because of its
    // kind.
    bar->levelToUnlock = 0;
    bar->coinPrice = 0;

    EXPECT_EQ(player->AddExperience(5000), PlayerProgressResult::LevelUp);
    EXPECT_EQ(Record().Level(), 25);
    EXPECT_EQ(events, (std::vector<RecordChangeType>{RecordChangeType::XP, RecordChangeType::Level}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"quest PlayerLevel 1 0"}));
    EXPECT_EQ(Record().ItemCount(atLevel25), 1);
    EXPECT_EQ(Record().ItemCount(forBoxes), 6) << "one per cat box";
    EXPECT_EQ(Record().ItemCount(atLevel26), 0);
    EXPECT_EQ(Record().ItemCount(bought), 0);
    EXPECT_EQ(Record().ItemCount(box), 1);
    EXPECT_EQ(Record().ItemCount(bar), 0) << "consumables are never free";

    events.clear();
    // 5010 points are still level 25, so there is an XP event but no Level event and no second
    // round of free items.
    EXPECT_EQ(player->AddExperience(10), PlayerProgressResult::None);
    EXPECT_EQ(events, (std::vector<RecordChangeType>{RecordChangeType::XP}));
    EXPECT_EQ(Record().ItemCount(forBoxes), 6) << "free items owned already stay within their limit";
}

TEST_F(EconomyTest, ExperienceTakesNegativePointsButNeverGoesBelowZero)
{
    // 30 minus 100 stops at 0 instead of going to -70.
    Record().xp = 30;
    EXPECT_EQ(player->AddExperience(-100), PlayerProgressResult::None);
    EXPECT_EQ(Record().XP(), 0);
    EXPECT_EQ(Record().Level(), 1);
    // The level follows from the experience, so it can fall again: from 3 back to 1 here. Falling
    // isn't reported as a change of level by the result checked above.
    Record().xp = 120; // level 3
    player->AddExperience(-1000);
    EXPECT_EQ(Record().XP(), 0);
    EXPECT_EQ(Record().Level(), 1);
}

// ---- Items ---------------------------------------------------------------------------------

TEST_F(EconomyTest, AddingToAStackAtOrAboveItsLimitAddsNothingAndStillNotifies)
{
    const auto* bar = EnergyBar();
    // Goes straight to the inventory, which does not apply the stack limit, to get 12 onto a stack
    // of 9.
    Record().ConsumableItemInventory().AddItem(bar, 12); // after a cloud merge or a lowered limit
    EXPECT_TRUE(player->AddItems(bar, 3, true)) << "an item of a kind with an inventory";
    // The surplus is kept. Adding must not trim the stack down to 9, or a player would lose items
    // by receiving some.
    EXPECT_EQ(Record().ItemCount(bar), 12);
    EXPECT_EQ(events, (std::vector<RecordChangeType>{RecordChangeType::Inventory}));

    Record().ConsumableItemInventory().Clear();
    // 7 and 5 would make 12; the second call adds just the 2 that fit and still returns true. The
    // result therefore doesn't tell how many were added.
    EXPECT_TRUE(player->AddItems(bar, 7, false));
    EXPECT_TRUE(player->AddItems(bar, 5, false));
    EXPECT_EQ(Record().ItemCount(bar), 9) << "capped at the limit";
    EXPECT_TRUE(player->AddItems(bar, 1, false));
    EXPECT_EQ(Record().ItemCount(bar), 9);
    // Zero and negative amounts are refused, so adding can't be used to take items away.
    EXPECT_FALSE(player->AddItems(bar, 0, false));
    EXPECT_FALSE(player->AddItems(bar, -4, false));
    EXPECT_EQ(Record().ItemCount(bar), 9);
}

TEST_F(EconomyTest, ItemsOfAKindWithoutAnInventoryAreNeitherStoredNorCounted)
{
    auto* conversion = Make<CoinConversionItem>(1, 0, HotelStars::ZeroStars, 0, 5);
    EXPECT_FALSE(player->AddItems(conversion, 1, true));
    // The event follows the notify argument, not the outcome: listeners hear of an inventory
    // change although nothing was stored and the call returned false.
    EXPECT_EQ(events, (std::vector<RecordChangeType>{RecordChangeType::Inventory}));
    EXPECT_EQ(Record().ItemCount(conversion), 0);
    EXPECT_FALSE(player->RemoveItems(conversion, 1, false));
    // A null item is accepted as input and answered with false, or with a count of 0.
    EXPECT_FALSE(player->AddItems(nullptr, 1, false));
    EXPECT_EQ(Record().ItemCount(nullptr), 0);
}

TEST_F(EconomyTest, OwnershipCountsDecorationsMiniGameItemsRacesAndConsumablesButNotCatBoxes)
{
    const auto* sofa = Decoration(21701, ItemType::Couch, RoomType::CatRoom);
    const auto* box = Box(2);
    const auto* bar = EnergyBar();
    player->AddItems(sofa, 1, false);
    player->AddItems(box, 1, false);
    player->AddItems(bar, 1, false);
    EXPECT_TRUE(player->OwnsItem(sofa));
    EXPECT_TRUE(player->OwnsItem(bar));
    // Cat boxes are left out of OwnsItem even though the inventory holds the box. Code that needs
    // to know about them has to ask that inventory or OwnedCatBoxCount.
    EXPECT_FALSE(player->OwnsItem(box));
    EXPECT_TRUE(Record().CatBoxItemInventory().Contains(box));
    EXPECT_FALSE(player->OwnsItem(nullptr));
    EXPECT_EQ(player->OwnedCatBoxCount(), 1);
    EXPECT_TRUE(player->RemoveItems(bar, 1, true));
    EXPECT_FALSE(player->OwnsItem(bar));
    // Nothing is left to remove, so the call fails, yet with notify set it raises the second of
    // the two events expected below. The three additions were silent.
    EXPECT_FALSE(player->RemoveItems(bar, 1, true));
    EXPECT_EQ(events, (std::vector<RecordChangeType>{RecordChangeType::Inventory, RecordChangeType::Inventory}));
}

// ---- Purchases -------------------------------------------------------------------------------

TEST_F(EconomyTest, PurchaseTable)
{
    // A row describes one purchase attempt on a record of its own.
    struct Case {
        const char* name;
        // Runs inside the loop, after the record and catalogues have been reset, so whatever it
        // fills in survives until the purchase.
        std::function<AbstractItem*()> setUp; // gives the item; may fill the record
        Currency currency;
        ItemPurchaseError result;
        std::int32_t countAfter;  // of the item, -1: not asked
        std::int32_t creditsAfter;
    };
    using E = ItemPurchaseError;
    // The results are flags, and several reasons can be combined in one refusal. Stackable items
    // are refused with OwnsItem when the whole pack doesn't fit, so that flag doesn't always mean
    // a single owned copy.
    const Case cases[] = {
        {"a level-10 item for 500 coins, level 3 with 200",
         [this]() -> AbstractItem* {
             // 100 points are level 3. Missing coins don't end the checks, so the level is
             // reported as well.
             Record().xp = 100;
             Record().credits = 200;
             return Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom, 10, HotelStars::ZeroStars, 500);
         },
         Currency::Coins, E::NotEnoughCredits | E::TargetLevelToLow, 0, 200},
        {"an owned non-stackable decoration with enough coins",
         [this]() -> AbstractItem* {
             Record().credits = 1000;
             auto* item = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom, 0, HotelStars::ZeroStars, 100);
             player->AddItems(item, 1, false);
             return item;
         },
         Currency::Coins, E::OwnsItem, 1, 1000},
        {"stars too low return at once, with the flags so far",
         [this]() -> AbstractItem* {
             // The item asks for no level, so TargetLevelToLow stands for the missing stars here.
             // The record has no coins, which adds NotEnoughCredits.
             auto* item = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom, 0, HotelStars::TwoStars, 100);
             player->AddItems(item, 1, false);
             return item;
         },
         Currency::Coins, E::OwnsItem | E::NotEnoughCredits | E::TargetLevelToLow, 1, 0},
        {"a pack of 3 onto 3 of 9",
         [this]() -> AbstractItem* {
             Record().credits = 1000;
             auto* bar = EnergyBar();
             player->AddItems(bar, 3, false);
             return bar;
         },
         Currency::Coins, E::None, 6, 700},
        {"a pack of 3 onto 6 of 9 fills the stack",
         [this]() -> AbstractItem* {
             // 6 and 3 make exactly 9, which is still allowed.
             Record().credits = 1000;
             auto* bar = EnergyBar();
             player->AddItems(bar, 6, false);
             return bar;
         },
         Currency::Coins, E::None, 9, 700},
        {"a pack of 3 onto 7 of 9 does not fit",
         [this]() -> AbstractItem* {
             // 7 and 3 would make 10. The purchase is refused as a whole instead of being cut to
             // the 2 that fit, so nobody pays for a pack and gets part of it.
             Record().credits = 1000;
             auto* bar = EnergyBar();
             player->AddItems(bar, 7, false);
             return bar;
         },
         Currency::Coins, E::OwnsItem, 7, 1000},
        {"a full stack",
         [this]() -> AbstractItem* {
             Record().credits = 1000;
             auto* bar = EnergyBar();
             player->AddItems(bar, 9, false);
             return bar;
         },
         Currency::Coins, E::OwnsItem, 9, 1000},
        {"an owned cat box is not refused",
         [this]() -> AbstractItem* {
             // The count stays at 1 but the 400 coins are taken, leaving 600. Whoever offers a box
             // for sale has to check first whether it is owned.
             Record().credits = 1000;
             auto* box = Box(3, 400);
             player->AddItems(box, 1, false);
             return box;
         },
         Currency::Coins, E::None, 1, 600},
        {"a cleaning lady is paid for and stored nowhere",
         [this]() -> AbstractItem* {
             // Success with a count of 0: the item has no inventory to go to. It is paid in
             // diamonds, so the coins stay at 0 and the loop checks the diamonds against the
             // item's price.
             Record().diamonds = 10;
             return Make<CleaningLadyItem>(1, 0, HotelStars::ZeroStars, 0, 4);
         },
         Currency::Diamonds, E::None, 0, 0},
        {"a currency that is neither",
         [this]() -> AbstractItem* {
             // Plenty of both currencies, so the refusal can come only from the currency value
             // itself.
             Record().credits = 1000;
             Record().diamonds = 1000;
             return Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
         },
         static_cast<Currency>(3), E::NotEnoughCredits, 0, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows reuse ids such as 21001, so the record and the catalogues start empty each time.
        player->Record(std::make_shared<PlayerRecord>());
        items->items.clear();
        consumables->items.clear();
        boxes->items.clear();
        AbstractItem* item = c.setUp();
        // Read after setUp, because that is where a row puts its diamonds.
        const std::int32_t diamondsBefore = Record().Diamonds();
        events.clear();
        Engine::Analytics::Recording().Clear();
        EXPECT_EQ(player->PurchaseItem(item, c.currency), c.result);
        EXPECT_EQ(Record().ItemCount(item), c.countAfter);
        EXPECT_EQ(Record().Credits(), c.creditsAfter);
        // A refused purchase must not mark the item as newly unlocked.
        EXPECT_EQ(item->IsNewlyUnlockedItem(), c.result == E::None);
        if (c.result != E::None) {
            EXPECT_TRUE(events.empty()) << "a refused purchase changes nothing";
            EXPECT_EQ(Record().Diamonds(), diamondsBefore);
        } else if (c.currency == Currency::Diamonds) {
            EXPECT_EQ(Record().Diamonds(), diamondsBefore - item->DiamondPrice());
        }
        item->SetIsNewlyUnlockedItem(false);
    }
}

TEST_F(EconomyTest, APurchaseLogsReportsAddsFlagsAndPaysInThatOrder)
{
    SpyOn({GlobalQuestTargetType::BuyDecorations});
    Record().credits = 500;
    auto* lamp = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom, 0, HotelStars::ZeroStars, 120);
    // Collects a line from each callback with the state at that moment, which makes the order of
    // the steps visible.
    std::vector<std::string> order;
    spies[0]->onReport = [&] {
        order.push_back("quest report after " + std::to_string(Engine::Analytics::Recording().Events().size()) +
                        " analytics event, " + std::to_string(Record().ItemCount(lamp)) + " held");
    };
    // A change that includes the inventory is the add; the other event expected is the payment.
    onEvent = [&](PlayerRecordEvent& e) {
        order.push_back(std::string(e.Has(RecordChangeType::Inventory) ? "add" : "pay") + ", flag " +
                        (lamp->IsNewlyUnlockedItem() ? "set" : "clear") + ", " + std::to_string(Record().Credits()) +
                        " coins");
    };
    EXPECT_EQ(player->PurchaseItem(lamp, Currency::Coins), ItemPurchaseError::None);
    // The quest report comes after the analytics event but before the item is held. The add event
    // still sees the flag clear and all 500 coins, and the payment of 120 comes last, with the
    // flag set. Listeners that read the record during an event depend on this order.
    EXPECT_THAT(order, ElementsAre("quest report after 1 analytics event, 0 held", "add, flag clear, 500 coins",
                                   "pay, flag set, 380 coins"));
    // The quest report carries the item type as its number, so quests can ask for a certain kind
    // of decoration.
    EXPECT_THAT(Reports(), ElementsAre("quest BuyDecorations 1 " +
                                       std::to_string(static_cast<int>(ItemType::Wallpaper))));
    const auto logged = Engine::Analytics::Recording().Events();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].name, "Deko-Kauf_CatRoom");
    EXPECT_EQ(Record().TotalCreditsSpent(), 120);
}

TEST_F(EconomyTest, ABoughtRaceIsQueuedForItsAnnouncement)
{
    Record().credits = 1000;
    auto* race = Make<CatTypeItem>(3, 0, HotelStars::ZeroStars, 800);
    race->catType = CatType::Ragdoll;
    cats->catTypeItems.emplace_back(race);
    EXPECT_EQ(player->PurchaseItem(race, Currency::Coins), ItemPurchaseError::None);
    EXPECT_TRUE(Record().IsCatTypeUnlocked(CatType::Ragdoll));
    EXPECT_EQ(Record().UnlockedCatTypes(), CatType::Ragdoll);
    // Reading takes the race out of the queue, so a second call finds nothing and returns Unknown.
    // The race itself stays unlocked.
    EXPECT_EQ(Record().GetNextNewCatType(), CatType::Ragdoll);
    EXPECT_EQ(Record().GetNextNewCatType(), CatType::Unknown);
    EXPECT_EQ(Engine::Analytics::Recording().Events().size(), 1u);
}

// ---- The local player -------------------------------------------------------------------

TEST_F(EconomyTest, TheLocalPlayerAnswersTheItemsQuestionsFromItsRecord)
{
    EXPECT_EQ(IItemOwner::Current(), player);
    Record().xp = 160; // level 4
    const auto* box = Box(2);
    player->AddItems(box, 1, false);
    EXPECT_EQ(IItemOwner::CurrentLevel(), 4);
    EXPECT_EQ(IItemOwner::CurrentCatBoxCount(), 1);
    EXPECT_EQ(IItemOwner::CurrentStars(), HotelStars::ZeroStars);
    EXPECT_TRUE(player->IsTutorial());
    // Only reaching the Finished step ends the tutorial; a fresh record counts as being in it.
    Record().CurrentTutorialStep(TutorialStep::Finished);
    EXPECT_FALSE(player->IsTutorial());

    // The static questions must still get answers without a record: the default one gives level 1
    // and a running tutorial.
    player->Record(nullptr);
    EXPECT_EQ(IItemOwner::CurrentLevel(), 1) << "without a record the default one answers";
    EXPECT_TRUE(player->IsTutorial());
}

TEST_F(EconomyTest, TheItemsOfALevelComeInCatalogueOrderOfTheKinds)
{
    Record().xp = 160; // level 4
    // Created before the sofa on purpose, so the expected order can't come from the order of
    // creation: decorations first, then consumables, then cat boxes.
    auto* bar = EnergyBar(2);
    bar->levelToUnlock = 4;
    auto* sofa = Decoration(21701, ItemType::Couch, RoomType::CatRoom, 4);
    Decoration(21702, ItemType::Couch, RoomType::CatRoom, 5);
    auto* box = Box(2);
    box->levelToUnlock = 4;
    // Level 0 stands for the player's current level, here 4, so both calls give the same list. The
    // couch for level 5 appears in neither.
    EXPECT_THAT(player->GetItemsForLevel(0), ElementsAre(sofa, bar, box));
    EXPECT_THAT(player->GetItemsForLevel(4), ElementsAre(sofa, bar, box));

    // Out of reach by level, stars and price at once; unlocking all decorations ignores all three.
    auto* stackable = Decoration(21703, ItemType::Couch, RoomType::CatRoom, 36, HotelStars::FiveStars, 900);
    stackable->maxStackableAmount = 4;
    player->UnlockAllDecorations();
    EXPECT_EQ(Record().ItemCount(sofa), 1);
    EXPECT_EQ(Record().ItemCount(stackable), 4) << "within the stack limit";
    // The mass unlock raises no events, so a view that is already open isn't told about the new
    // items through them.
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace PlayerTests
