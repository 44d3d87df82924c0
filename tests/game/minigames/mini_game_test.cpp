/*
 * Tests the list of need changes a mini game carries, the cat box game that takes its energy bonus
 * from such a list, and the manager that hands out games by type. The list is searched from the
 * front and matches a need exactly, which the other tests build on: the bonus is the value of the
 * first energy entry. The manager holds the game as its own member, so values read into the
 * manager reach the game that callers get.
 */
#include "game/minigames/mini_game_cat_box.h"
#include "game/minigames/mini_game_cat_properties_change.h"
#include "game/minigames/mini_game_manager.h"

#include "engine/core/scene_object.h"
#include "engine/reflection/json_fields.h"
#include "game/world/cat_box.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Mewsly;
using namespace Mewsly::MiniGames;

TEST(MiniGameCatPropertiesChangeTest, TheFirstEntryOfANeedIsReadAndSetAndNoneIsAdded)
{
    // Energy is listed twice on purpose, with 10 first and -3 last, to show which of the two is
    // used.
    MiniGameCatPropertiesChange change{{CatPropertyType::Energy, 10}, {CatPropertyType::WellBeing, 5},
                                       {CatPropertyType::Energy, -3}};
    EXPECT_EQ(change.GetValue(CatPropertyType::Energy), 10);
    EXPECT_EQ(change.GetValue(CatPropertyType::Hygiene), 0);
    // A combination of flags is compared as a whole. No entry has both, so the result is 0 and not
    // 10 or 5 or their sum.
    EXPECT_EQ(change.GetValue(CatPropertyType::Energy | CatPropertyType::WellBeing), 0);
    change.SetValue(CatPropertyType::Energy, 20);
    // There is no entry for this need, so the call changes nothing: the list keeps its three
    // entries and the read below still gives 0.
    change.SetValue(CatPropertyType::Hygiene, 7);
    ASSERT_EQ(change.data.size(), 3u);
    EXPECT_EQ(change.data[0].value, 20);
    EXPECT_EQ(change.data[2].value, -3);
    EXPECT_EQ(change.GetValue(CatPropertyType::Hygiene), 0);
}

TEST(MiniGameCatBoxTest, TheEnergyBonusIsTheEnergyOfItsChangesTenByDefault)
{
    MiniGameCatBox game;
    ASSERT_EQ(game.valueChanges.data.size(), 2u);
    EXPECT_EQ(game.valueChanges.data[0].target, CatPropertyType::Energy);
    EXPECT_EQ(game.valueChanges.data[1].target, CatPropertyType::WellBeing);
    EXPECT_EQ(game.valueChanges.GetValue(CatPropertyType::WellBeing), 5);
    EXPECT_EQ(game.EnergyBonus(), 10);
    // The bonus is read from the list at each call, so a change shows at once, and an emptied list
    // gives 0 instead of the default 10.
    game.valueChanges.SetValue(CatPropertyType::Energy, 15);
    EXPECT_EQ(game.EnergyBonus(), 15);
    game.valueChanges.data.clear();
    EXPECT_EQ(game.EnergyBonus(), 0);
}

class MiniGameManagerTest : public TestSupport::EngineTest {};

TEST_F(MiniGameManagerTest, GamesAreFoundByKindThroughTheManagerAndItsAuthoredValuesApply)
{
    // Without a manager the lookup gives null, so callers have to be ready for that.
    EXPECT_EQ(MiniGameManager::GetMiniGame<MiniGameCatBox>(), nullptr);

    auto* manager = Engine::SceneObject::Create("MiniGames")->AddComponent<MiniGameManager>();
    // The values read replace the default ones. Were they added behind them, the search would
    // still find the default energy of 10 first, and the bonus below would not be 12.
    const auto fields = nlohmann::json::parse(R"({"miniGameCatBox": {"valueChanges": {"data": [
        {"target": 16, "value": 12}, {"target": 1, "value": 5}]}}})");
    EXPECT_TRUE(Engine::Reflection::ReadFields(*manager, fields, {}));
    MiniGameCatBox* game = MiniGameManager::GetMiniGame<MiniGameCatBox>();
    ASSERT_EQ(game, &manager->miniGameCatBox);
    EXPECT_EQ(game->EnergyBonus(), 12);
    // Asking for the interface instead of the concrete type finds the same game.
    EXPECT_EQ(MiniGameManager::GetMiniGame<IMiniGame>(), game);

    EXPECT_EQ(manager->CurrentMiniGame(), nullptr);
    auto* box = Engine::SceneObject::Create("CatBox1")->AddComponent<CatBox>();
    game->SetTarget(box);
    manager->SetCurrentMiniGame(game);
    EXPECT_EQ(manager->CurrentMiniGame(), game);
    EXPECT_EQ(manager->CurrentMiniGame()->Target(), static_cast<IMiniGameTarget*>(box));
    // The target goes away while the game still refers to it. The game must then report null and
    // not a pointer to the destroyed box.
    Engine::Object::DestroyImmediate(box->sceneObject());
    EXPECT_EQ(game->Target(), nullptr);
}

} // namespace
