/*
 * Runs the asset verifier over small item catalogues and compares the failed reports, joined as
 * "field: message", word for word with the expected ones. Before each test six cat boxes are added
 * and the localization lookup is replaced, so that one chosen key is missing and the others exist.
 * The long test walks through its cases on one fixture, so a case that changes a catalogue checked
 * again later has to undo its change first.
 */
#include "game/items/catalogue_fixture.h"

#include "foundation/verifier/asset_verifier.h"
#include "game/items/cat_box_item_manager.h"
#include "game/items/consumable_item_manager.h"

#include <gmock/gmock.h>

namespace CatalogueTests {

using namespace Mewsly;
using Qor::AssetVerifier::Attributes::VerifyLocalizationAvailableAttribute;

// Each new rule on a small catalogue or item that breaks it, against its message.
class ItemVerifierTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        VerifyLocalizationAvailableAttribute::SetLookup([](const std::string& id) { return id != "Item.Name.Missing"; });
        for (int box = 1; box <= 6; ++box)
            Box(box);
    }
    void TearDown() override
    {
        // The lookup is set on the class and not on an object, so without this reset it would
        // outlive the test.
        VerifyLocalizationAvailableAttribute::SetLookup({});
        CatalogueTest::TearDown();
    }

    // The messages of the failed rules of one object.
    static std::vector<std::string> Failures(rttr::instance object)
    {
        // VerifyFields fills the list in the order it checks, and the filter keeps that order, so
        // the tests can compare whole sequences. Reports that are no failure are dropped here.
        std::vector<Qor::AssetVerifier::Report> reports;
        Qor::AssetVerifier::VerifyFields(object, "fixture", reports);
        std::vector<std::string> messages;
        for (const auto& report : reports)
            if (Qor::AssetVerifier::IsFailure(report))
                messages.push_back(report.field + ": " + report.message);
        return messages;
    }
};

TEST_F(ItemVerifierTest, AGoodCatalogueAndItemPass)
{
    auto* item = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
    // The first values, 1 and 2, differ, which is what the pricing rule asks for; the last case
    // below repeats the 1 and fails.
    boxes->catBoxPricings = {{1, 100, 1, 2}, {2, 200, 2, 3}};
    EXPECT_THAT(Failures(*items), ::testing::IsEmpty());
    EXPECT_THAT(Failures(*boxes), ::testing::IsEmpty());
    EXPECT_THAT(Failures(*item), ::testing::IsEmpty());
}

TEST_F(ItemVerifierTest, EachBrokenFixtureFailsWithItsMessage)
{
    using ::testing::ElementsAre;
    {
        Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
        // The same id a second time. ElementsAre also shows that the pair gives one message, not
        // one for each item.
        Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom);
        EXPECT_THAT(Failures(*items), ElementsAre("items: The id 21001 is used by more than one item (item '' (id 21001))."));
        items->items.clear();
    }
    {
        // Two type bits at once. The single expected message means that the rule about id blocks
        // adds no report for such an item.
        Decoration(21001, ItemType::Wallpaper | ItemType::Carpet, RoomType::CatRoom);
        EXPECT_THAT(Failures(*items),
                    ElementsAre("items: The decoration item '' (id 21001) needs exactly one item type flag."));
        items->items.clear();
    }
    {
        // The same id passes as a wallpaper in the case of the good catalogue, so only the type
        // moves it out of its block.
        Decoration(21001, ItemType::Carpet, RoomType::CatRoom);
        EXPECT_THAT(Failures(*items), ElementsAre("items: The decoration item '' (id 21001) has an id outside the "
                                                  "block of its type and room."));
        items->items.clear();
    }
    {
        // One item breaks six fields at once: 37 is one above the highest level, 6 one above the
        // highest star count, and -1 is a negative coin price. The cast is needed because the enum
        // has no name for 6 stars.
        auto* item = Decoration(21001, ItemType::Wallpaper, RoomType::CatRoom, 37, static_cast<HotelStars>(6), -1);
        item->diamondPrice = -2;
        item->maxStackableAmount = 0;
        item->itemName.locaID = "Item.Name.Missing";
        EXPECT_THAT(Failures(*item), ElementsAre("levelToUnlock: The number value can not be greater than 36",
                                                 "starsToUnlock: The hotel stars 6 lie outside 0..5.",
                                                 "itemName: The localization key 'Item.Name.Missing' does not exist.",
                                                 "coinPrice: The number value can not be less than 0",
                                                 "diamondPrice: The number value can not be less than 0",
                                                 "maxStackableAmount: The number value can not be less than 1"));
        // The other fields are still broken, so Contains looks for the one new message, that of
        // the lower bound.
        item->levelToUnlock = -1;
        EXPECT_THAT(Failures(*item), ::testing::Contains("levelToUnlock: The number value can not be less than 0"));
    }
    {
        auto* bar = Make<ConsumableItem>(1);
        bar->maxStackableAmount = 9;
        bar->itemAmount = 10;
        consumables->items.emplace_back(bar);
        EXPECT_THAT(Failures(*consumables),
                    ElementsAre("items: The consumable item '' (id 1) has a pack of 10, outside 1..9."));
        // The stack limit of 9 is the upper end of the allowed pack, so 10 fails above it and 0
        // fails below 1.
        bar->itemAmount = 0;
        EXPECT_THAT(Failures(*consumables),
                    ElementsAre("items: The consumable item '' (id 1) has a pack of 0, outside 1..9."));
    }
    {
        // The sixth box now claims to be box 5. That leaves 5 twice and 6 absent, yet the verifier
        // gives one message for both.
        boxes->items[5]->catBoxID = 5;
        boxes->items[5]->id = 7;
        EXPECT_THAT(Failures(*boxes), ElementsAre("items: The cat box 5 appears 2 times; each of the boxes 1..6 appears once."));
        boxes->items[5]->catBoxID = 6;
        boxes->items[5]->id = 6;
        Box(7);
        EXPECT_THAT(Failures(*boxes), ElementsAre("items: Only the cat boxes 1..6 exist."));
        // Takes box 7 out again, otherwise its message would join the pricing message expected
        // below.
        boxes->items.pop_back();
    }
    {
        boxes->catBoxPricings = {{1, 100, 1, 2}, {1, 200, 2, 3}};
        EXPECT_THAT(Failures(*boxes), ElementsAre("catBoxPricings: Two pricing steps apply to 1 owned boxes."));
    }
}

} // namespace CatalogueTests
