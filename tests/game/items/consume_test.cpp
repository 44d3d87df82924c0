/*
 * Follows a consumable from the call that uses it to its effect on the cat. An accepted energy bar
 * is taken from the player and reported at once, but the bonus, sound, animation and particle
 * effect wait until the menu switch has finished, which the tests trigger through the slow menu.
 * In between, a test can remove the cat or change its record and then check that nothing is
 * applied. Refusals are checked through the item count, the journal of callbacks and the log. The
 * cat camera item takes its own path and needs no menu switch to finish.
 */
#include "game/items/consumable_item_manager.h"

#include "engine/audio/audio_backend.h"
#include "engine/core/scene_object.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/reflection/registration.h"
#include "engine/services/analytics.h"
#include "game/minigames/mini_game_manager.h"
#include "game/player/cat_record.h"
#include "game/player/local_player.h"
#include "game/player/player_record.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_animation.h"
#include "game/world/cat_box.h"
#include "game/world/cat_camera.h"
#include "support/engine_fixture.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/framework/window/slow_menu.h"
#include "ui/minigames/ui_tool_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ConsumeTests {

// Counts the "UpdateData" messages its object receives.
class UpdateDataCounter : public Engine::ScriptComponent {
    // Names the base class for RTTR, so that reflection knows the counter as a script component.
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    int received = 0;
    void UpdateData() { ++received; }
};

} // namespace ConsumeTests

// Registration makes the method reachable by its string name; without it, a message sent by name
// would have nothing to call and the counter would stay at zero. The block stands at global scope
// because the macro defines static registration code.
RTTR_REGISTRATION
{
    Engine::Reflection::Class<ConsumeTests::UpdateDataCounter>("ConsumeTests.UpdateDataCounter")
        .Method("UpdateData", &ConsumeTests::UpdateDataCounter::UpdateData);
}

namespace ConsumeTests {
namespace {

using namespace Mewsly;

// A mini game played on whatever the test points it at.
class FixedTargetGame : public MiniGames::IMiniGame {
public:
    // Read afresh on each call, so a test can switch from a cat to a box or to nothing while the
    // game stays current.
    MiniGames::IMiniGameTarget* target = nullptr;
    MiniGames::IMiniGameTarget* Target() const override { return target; }
};

// The tool selection is open over the mini game's menu, which comes back slowly, while
// the mini game runs on a cat with a tongue below its head. The local player holds two
// energy bars.
class ConsumeTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("Menus");
        // The tree stays inactive while menus are added and the start menu is named. Activating it
        // afterwards lets the manager start with the complete set.
        root->SetActive(false);
        auto child = [root](const std::string& name) {
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            object->transform()->SetParent(root->transform());
            return object;
        };
        Engine::SceneObject* gameViewObject = child("MiniGameCatBox");
        miniGameView = gameViewObject->AddComponent<MenuTests::SlowMenu>();
        // Sits on the same object as the slow menu, so it records the messages sent to that menu's
        // object.
        updates = gameViewObject->AddComponent<UpdateDataCounter>();
        child("CatCameraView")->AddComponent<Qor::UI::Window::Menu>();
        toolSelection = child("ToolSelection")->AddComponent<UI::UIToolSelection>();
        menus = root->AddComponent<Qor::UI::Window::MenuManager>();
        menus->startMenu = "ToolSelection";
        root->SetActive(true);
        Step();
        // Names the menu to return to. Here it is the slow one, so the switch stays pending until
        // a test finishes its tween.
        toolSelection->SetPreviousMenuName("MiniGameCatBox");

        player = LocalPlayer::Instance();
        // The same player object holds the items and answers the ownership questions.
        IItemOwner::SetCurrent(player);
        player->Record(std::make_shared<PlayerRecord>());
        Engine::Analytics::Recording().Clear();

        Engine::SceneObject* managers = Engine::SceneObject::Create("Managers");
        consumables = managers->AddComponent<ConsumableItemManager>();
        consumables->consumeFailedSound = Sound("Nope");
        // Both callbacks write to one journal, so a test can check the outcome, the item and the
        // number of calls in a single comparison.
        consumables->OnConsumeFailed.Add([this](ConsumableItem* item) { journal.push_back("failed " + item->name()); });
        consumables->OnConsumeSuccess.Add([this](ConsumableItem* item) { journal.push_back("success " + item->name()); });
        miniGames = managers->AddComponent<MiniGames::MiniGameManager>();
        // The manager receives a pointer to a fixture member, so tear-down has to clear it before
        // the fixture goes away.
        miniGames->SetCurrentMiniGame(&game);

        Engine::SceneObject* catObject = Engine::SceneObject::Create("Cat");
        animation = catObject->AddComponent<CatAnimation>();
        cat = catObject->AddComponent<CatAgent>();
        Engine::SceneObject* head = Engine::SceneObject::Create("Head");
        head->transform()->SetParent(catObject->transform());
        tongue = Engine::SceneObject::Create("Tongue_Tip");
        tongue->transform()->SetParent(head->transform());
        // The offset keeps the tongue away from the cat's root, so an effect placed at the wrong
        // one of the two fails the position check.
        tongue->transform()->SetPosition({0.0f, 0.5f, 0.25f});
        // The test holds its own share of the record and can still read the energy after the cat
        // has been destroyed.
        record = std::make_shared<CatRecord>();
        cat->UpdateRecord(record);
        game.target = cat;

        sparkle = Engine::SceneObject::Create("Sparkle");
        bar = Item("EnergyBar", 1, ConsumableType::EnergyBar);
        // One point of energy per bar: 99 becomes exactly 100, and 10 becomes 11.
        bar->bonus = {{CatPropertyType::Energy, 1}};
        bar->particleFX = sparkle;
        bar->consumeSound = Sound("Munch");
        player->AddItems(bar, 2, false);
        // Comes last, so that only sounds started by the test itself are counted.
        backend().ClearEvents();
    }
    void TearDown() override
    {
        miniGames->SetCurrentMiniGame(nullptr);
        player->Record(nullptr);
        IItemOwner::SetCurrent(nullptr);
        Engine::Analytics::Recording().Clear();
    }

    static ConsumableItem* Item(const std::string& name, int id, ConsumableType type)
    {
        auto* item = Engine::DataAsset::Create<ConsumableItem>();
        item->SetName(name);
        item->id = id;
        item->consumableItemType = type;
        // The limit of five leaves room for the two units the tests hand out.
        item->maxStackableAmount = 5;
        return item;
    }
    static Qor::Audio::AudioObject* Sound(const std::string& name)
    {
        auto* clip = Engine::DataAsset::Create<Engine::AudioClip>();
        clip->SetName(name);
        clip->length = 0.25f;
        auto* sound = Engine::DataAsset::Create<Qor::Audio::AudioObject>();
        sound->SetName(name);
        Qor::Audio::AudioObjectClip entry;
        entry.name = name;
        entry.clip = clip;
        sound->audioClips.push_back(entry);
        return sound;
    }
    static Engine::SilentAudioBackend& backend()
    {
        // The cast is to a reference, so it throws if a different audio backend is installed
        // instead of returning null.
        return dynamic_cast<Engine::SilentAudioBackend&>(Engine::Audio::backend());
    }
    static bool Played(const std::string& clip)
    {
        const auto clips = backend().StartedClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    // Whether a pooled sparkle now hangs directly below the object, where the object is.
    static bool HasSparkle(Engine::SceneObject* object)
    {
        // Looks at direct children only. The first one whose name begins with the prefix decides
        // the result, and its world position must equal the parent's exactly; a longer name is
        // accepted.
        for (int i = 0; i < object->transform()->childCount(); ++i) {
            Engine::Transform* child = object->transform()->GetChild(i);
            if (child->sceneObject()->name().rfind("Sparkle", 0) == 0)
                return child->position() == object->transform()->position();
        }
        return false;
    }
    // Needs a player record to be set, as the pointer is used without a check.
    int Count(ConsumableItem* item) { return player->Record()->ItemCount(item); }
    static std::size_t ConsumableEvents()
    {
        const auto events = Engine::Analytics::Recording().Events();
        return static_cast<std::size_t>(
            std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "Consumables"; }));
    }

    Qor::UI::Window::MenuManager* menus = nullptr;
    MenuTests::SlowMenu* miniGameView = nullptr;
    UpdateDataCounter* updates = nullptr;
    UI::UIToolSelection* toolSelection = nullptr;
    LocalPlayer* player = nullptr;
    ConsumableItemManager* consumables = nullptr;
    MiniGames::MiniGameManager* miniGames = nullptr;
    FixedTargetGame game;
    CatAgent* cat = nullptr;
    CatAnimation* animation = nullptr;
    Engine::SceneObject* tongue = nullptr;
    Engine::SceneObject* sparkle = nullptr;
    std::shared_ptr<CatRecord> record;
    ConsumableItem* bar = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ConsumeTest, AFullCatRefusesTheBarWithTheFailureSoundAndKeepsIt)
{
    // At 100 there is no room for the bonus, which is what makes the item refuse. The count stays
    // at two and no analytics event is sent.
    record->Energy(100);
    EXPECT_FALSE(consumables->Consume(bar));
    EXPECT_EQ(Count(bar), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"failed EnergyBar"}));
    EXPECT_EQ(backend().StartedClips(), (std::vector<std::string>{"Nope"}));
    EXPECT_EQ(menus->CurrentMenu(), toolSelection) << "the menu stays";
    EXPECT_EQ(ConsumableEvents(), 0u);
}

TEST_F(ConsumeTest, TheBarIsSpentAtOnceAndFeedsTheCatOnlyOnceTheMenuHasSwitched)
{
    // One point below full is the highest energy at which the bar is still accepted.
    record->Energy(99);
    EXPECT_TRUE(consumables->Consume(bar));
    EXPECT_EQ(Count(bar), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"success EnergyBar"}));
    EXPECT_EQ(ConsumableEvents(), 1u);
    // The item count has already dropped, but the cat's state has not moved. Code between the call
    // and the end of the switch must not assume that the cat has eaten.
    EXPECT_EQ(record->Energy(), 99) << "no bonus before the switch completes";
    EXPECT_EQ(animation->TriggerCount("EatEnergyBar"), 0);
    EXPECT_EQ(updates->received, 0);

    // Completes the return to the mini game's menu; the delayed half of the use runs from here.
    miniGameView->FinishTween();
    EXPECT_EQ(menus->CurrentMenu(), miniGameView);
    EXPECT_EQ(record->Energy(), 100);
    EXPECT_EQ(updates->received, 1) << "the menu shows the new needs";
    EXPECT_EQ(animation->TriggerCount("EatEnergyBar"), 1);
    EXPECT_TRUE(HasSparkle(tongue)) << "found without regard to case, below the head";
    EXPECT_TRUE(Played("Munch"));
    // The second half must not take another bar.
    EXPECT_EQ(Count(bar), 1);
}

TEST_F(ConsumeTest, ACatThatLeavesBeforeTheSwitchCompletesGetsNothingAndTheBarStaysSpent)
{
    record->Energy(50);
    EXPECT_TRUE(consumables->Consume(bar));
    // Destroyed while the use is pending. The delayed step has to notice this, since the cat it
    // was meant for no longer exists.
    Engine::Object::DestroyImmediate(cat->sceneObject());
    miniGameView->FinishTween();
    EXPECT_EQ(menus->CurrentMenu(), miniGameView);
    EXPECT_EQ(record->Energy(), 50);
    EXPECT_EQ(Count(bar), 1);
    EXPECT_FALSE(Played("Munch"));
    // The missing cat is an expected case and leaves no error in the log. The bar is not given
    // back either.
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
}

TEST_F(ConsumeTest, ACatGivenAnotherRecordDuringTheSwitchGetsNothing)
{
    record->Energy(50);
    EXPECT_TRUE(consumables->Consume(bar));
    auto other = std::make_shared<CatRecord>();
    other->Energy(50);
    // The cat object survives but now stands for another record. Both records stay at 50, so the
    // bonus goes neither to the old one nor to the new one.
    cat->UpdateRecord(other);
    miniGameView->FinishTween();
    EXPECT_EQ(record->Energy(), 50);
    EXPECT_EQ(other->Energy(), 50);
    EXPECT_EQ(animation->TriggerCount("EatEnergyBar"), 0);
}

TEST_F(ConsumeTest, ASleepingCatIsWokenBeforeItEats)
{
    record->Energy(10);
    // Sleep does not block the use. The waking belongs to the delayed half, which is why the cat
    // is checked both before and after the tween.
    cat->StartSleepRoutine();
    ASSERT_TRUE(cat->IsSleeping());
    EXPECT_TRUE(consumables->Consume(bar));
    EXPECT_TRUE(cat->IsSleeping()) << "woken only after the switch";
    miniGameView->FinishTween();
    EXPECT_FALSE(cat->IsSleeping());
    EXPECT_FALSE(animation->GetBool("Sleep"));
    EXPECT_EQ(animation->TriggerCount("EatEnergyBar"), 1);
    EXPECT_EQ(record->Energy(), 11);
}

TEST_F(ConsumeTest, ACatWithoutATongueGetsTheEffectAtItsRoot)
{
    // With the tongue gone the effect falls back to the cat's own object, and the eating animation
    // still runs.
    Engine::Object::DestroyImmediate(tongue);
    record->Energy(10);
    EXPECT_TRUE(consumables->Consume(bar));
    miniGameView->FinishTween();
    EXPECT_TRUE(HasSparkle(cat->sceneObject()));
    EXPECT_EQ(animation->TriggerCount("EatEnergyBar"), 1);
}

TEST_F(ConsumeTest, TheCatInTheTargetBoxIsFedAndAnEmptyBoxOrNoGameUsesNothing)
{
    record->Energy(10);
    auto* box = Engine::SceneObject::Create("CatBox1")->AddComponent<CatBox>();
    // The target is now a box, so the cat must be found through it. While the box is empty the
    // call returns false and no bar is taken.
    game.target = box;
    EXPECT_FALSE(consumables->Consume(bar)) << "an empty box";
    box->SetCat(cat);
    EXPECT_TRUE(consumables->Consume(bar)) << "the box's resident";
    miniGameView->FinishTween();
    EXPECT_EQ(record->Energy(), 11);
    ASSERT_EQ(Count(bar), 1);

    // The remaining refusals are tried with one bar left, so the unchanged count shows that
    // neither of them used it.
    game.target = nullptr;
    EXPECT_FALSE(consumables->Consume(bar)) << "a game without a target";
    miniGames->SetCurrentMiniGame(nullptr);
    EXPECT_FALSE(consumables->Consume(bar)) << "no game";
    EXPECT_EQ(Count(bar), 1);
    // None of the three refusals for lack of a cat reached the failure callback, unlike the
    // refusal by a full cat.
    EXPECT_EQ(journal, (std::vector<std::string>{"success EnergyBar"}));
}

TEST_F(ConsumeTest, TheCatCameraStartsTheCloseUpOnTheCatAndIsSpent)
{
    auto* lens = Item("CatCamera", 2, ConsumableType::CatCamera);
    player->AddItems(lens, 2, false);
    // Without a camera the item is kept and a warning is logged. The journal at the end shows that
    // no failure callback came from this attempt.
    EXPECT_FALSE(consumables->Consume(lens)) << "no camera in the scene";
    EXPECT_EQ(Count(lens), 2);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "no cat camera"));

    auto* camera = Engine::SceneObject::Create("CatCamera")->AddComponent<CatCamera>();
    // The close-up is started and the item spent within this call; no tween is finished in this
    // test.
    EXPECT_TRUE(consumables->Consume(lens));
    EXPECT_EQ(camera->CurrentTarget(), cat);
    EXPECT_TRUE(camera->IsStarted());
    EXPECT_EQ(Count(lens), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"success CatCamera"}));
    EXPECT_EQ(ConsumableEvents(), 1u);
}

} // namespace
} // namespace ConsumeTests
