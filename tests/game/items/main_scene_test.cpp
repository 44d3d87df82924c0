/*
 * Loads the main scene in play mode and checks that its item, cat, decoration and mini-game
 * managers come up with the content the game relies on. The load runs over a few frames and must
 * be done before anything else is read, since the managers are reached through their static
 * instances. The first checks want a log without warnings or errors, and the later ones compare
 * counts and single values of the loaded catalogues, so a change to the scene's data can require
 * new numbers here.
 */
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "game/items/cat_box_item_manager.h"
#include "game/items/coin_conversion_item_manager.h"
#include "game/items/consumable_item_manager.h"
#include "game/items/item_system.h"
#include "game/minigames/mini_game_item_manager.h"
#include "game/world/cat_manager.h"
#include "game/world/decoration_manager.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace MainSceneTests {

using namespace Mewsly;

// The shipped main scene with the project's build list, in play mode.
class MainSceneTest : public TestSupport::EngineTest {
protected:
    MainSceneTest() : EngineTest(Engine::RuntimeOptions{false, true}) {}
};

TEST_F(MainSceneTest, BringsUpEveryCatalogueWithoutAWarningOrError)
{
    // Play mode is entered before the load and lasts until the test ends, because the object holds
    // it for its scope.
    Engine::ScopedPlayMode playing(true);
    auto load = Engine::SceneManager::LoadSceneAsync("Main");
    Frames(3);
    // An assertion and not an expectation: with the load unfinished, every check below would fail
    // for the wrong reason.
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
    // The counts above don't say what was logged. This loop puts the text of each such line into
    // the failure, and it also catches types the counts leave out, such as exceptions.
    for (const auto& line : log_.Messages())
        if (line.type != Engine::LogType::Log)
            ADD_FAILURE() << line.message;

    // These stop the test at the first absent manager, since the lines below use the instances
    // without asking again.
    ASSERT_NE(ItemSystem::Instance(), nullptr);
    ASSERT_NE(CatBoxItemManager::Instance(), nullptr);
    ASSERT_NE(ConsumableItemManager::Instance(), nullptr);
    ASSERT_NE(CoinConversionItemManager::Instance(), nullptr);
    ASSERT_NE(CatManager::Instance(), nullptr);
    ASSERT_NE(DecorationManager::Instance(), nullptr);
    ASSERT_NE(MiniGames::MiniGameItemManager::Instance(), nullptr);

    EXPECT_EQ(CatBoxItemManager::Instance()->GetOldCatBoxes(HotelStars::FiveStars).size(), 6u);
    EXPECT_EQ(CatBoxItemManager::Instance()->GetFreeItems(1, HotelStars::ZeroStars).size(), 1u);
    // The step found for 5 owned boxes is one written for exactly 5, not a lower step that is
    // carried on.
    EXPECT_EQ(CatBoxItemManager::Instance()->PricingForOwnedBoxes(5)->ownedBoxes, 5);
    EXPECT_EQ(CatManager::Instance()->CatTypes().size(), 8u);
    EXPECT_EQ(CatManager::Instance()->GetFreeItems(1, HotelStars::ZeroStars).size(), 1u);
    EXPECT_NE(CatManager::Instance()->GetCatTypeItem(CatTypeItem::ComingSoonID), nullptr);
    EXPECT_EQ(ConsumableItemManager::Instance()->GetItem(1)->ItemAmount(), 3);
    EXPECT_GT(ConsumableItemManager::Instance()->GetItem(1)->StatBonus().GetValue(CatPropertyType::Energy), 0);
    EXPECT_EQ(ConsumableItemManager::Instance()->UnlockConsumablesLevel(), 7);
    EXPECT_EQ(CoinConversionItemManager::Instance()->Items().size(), 3u);
    EXPECT_EQ(DecorationManager::Instance()->AvailableCleaningItems().size(), 3u);
    EXPECT_EQ(DecorationManager::Instance()->CatRoom()->name(), "Mainroom");
    EXPECT_EQ(DecorationManager::Instance()->Medicalroom()->name(), "Medicalroom");
    EXPECT_EQ(DecorationManager::Instance()->CurrentHotelStars(), HotelStars::ZeroStars);
    EXPECT_THAT(MiniGames::MiniGameItemManager::Instance()->GetItems(), ::testing::IsEmpty());

    // A free default for every slot type of the rooms and the cat boxes, and something for
    // sale on every shop tab.
    ItemSystem* decorations = ItemSystem::Instance();
    // Level 1 and no stars are the state of a new player, so this is what can be used without
    // paying from the start.
    const auto free = decorations->GetFreeItems(1, HotelStars::ZeroStars);
    EXPECT_EQ(free.size(), 24u);
    // A tab stands for several item types, and one item with a price in any of them is enough.
    // Level 36 and five stars are the highest values the item rules accept, so no item is left out
    // for being locked.
    for (int tab = 0; tab <= 4; ++tab) {
        bool forSale = false;
        for (ItemType type : ItemSystem::GetItemTypesForCategory(static_cast<ItemCategory>(tab)))
            for (const SerializableItem* item : decorations->GetItems(type, RoomType::All, 36, HotelStars::FiveStars)) {
                forSale = forSale || !item->IsFree();
            }
        EXPECT_TRUE(forSale) << "tab " << tab;
    }
    for (const SerializableItem* item : free) {
        // There are six cat boxes, and each may use the same free default, so those items stack to
        // 6. A room needs its default once.
        const int expected = item->GetRoomType() == RoomType::CatBoxes ? 6 : 1;
        EXPECT_EQ(item->MaxStackableAmount(), expected) << item->Id();
    }
}

} // namespace MainSceneTests
