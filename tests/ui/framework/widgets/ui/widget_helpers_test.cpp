/*
 * Checks four small UI helpers: restoring colours on return to a pool, sizing a UI root by the
 * screen height, keeping share buttons hidden, and sorting particles with their panel. The tests
 * build their own objects, trigger the helper through an ordinary engine event such as a message,
 * a step, an activation or a change of parent, and read the result from the engine objects.
 */
#include "ui/framework/widgets/ui/pool_widget.h"
#include "ui/framework/widgets/ui/ui_root_height.h"
#include "ui/framework/widgets/ui/ui_share_button.h"
#include "ui/framework/widgets/ui/widget_particle_system.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/particle_system_renderer.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/ui_root.h"
#include "engine/ui/widgets/widget_fixture.h"
#include "ui/framework/widgets/ui_base.h"

#include <gtest/gtest.h>

namespace {

using namespace Qor::Legacy::WidgetExtensions::UI;

class WidgetHelpersTest : public WidgetTest::WidgetFixture {
protected:
    void TearDown() override
    {
        // The shared root and the screen size are static and would carry over into the next test.
        UIBase::SetRoot(nullptr);
        Engine::Screen::SetResolution(1920, 1080);
    }
};

TEST_F(WidgetHelpersTest, APooledObjectGetsItsWidgetsAuthoredColoursBackIncludingInactiveOnes)
{
    Engine::Widgets::Widget* tile = MakeWidget("Tile", nullptr, 50, 50);
    tile->SetColor(Engine::Color::red);
    Engine::Widgets::Widget* icon = MakeWidget("Icon", tile->transform(), 20, 20);
    icon->SetColor(Engine::Color::blue);
    icon->sceneObject()->SetActive(false);
    // Adding the component records the colours, so red and blue have to be set before it and the
    // changes that it must undo come after it.
    tile->sceneObject()->AddComponent<PoolWidget>();
    tile->SetColor(Engine::Color::black);
    icon->SetAlpha(0.0f);
    // Only the tile carries a PoolWidget. It restores the inactive icon as well, including the
    // alpha set to 0 above.
    tile->sceneObject()->BroadcastMessage("OnReturnedToPool");
    EXPECT_EQ(tile->color(), Engine::Color::red);
    EXPECT_EQ(icon->color(), Engine::Color::blue);
}

TEST_F(WidgetHelpersTest, TheRootHeightFollowsTheScreenAtStart)
{
    struct Case {
        int screenHeight;
        int manualHeight;
    };
    // The two tall screens come out at 16/15 of their height: 1080 gives 1152, and 768 gives
    // 819.2, cut to 819. The same ratio would give 512 for 480 and 341 for 320, but both are
    // expected at 580.
    for (const Case c : {Case{480, 580}, Case{320, 580}, Case{1080, 1152}, Case{768, 819}}) {
        // Multiplying first keeps the ratio in integer arithmetic: 480 x 16 / 9 is 853, whereas 16
        // / 9 alone would be 1.
        Engine::Screen::SetResolution(c.screenHeight * 16 / 9, c.screenHeight);
        Engine::SceneObject* object = Engine::SceneObject::Create("UI Root");
        auto* root = object->AddComponent<Engine::Widgets::UiRoot>();
        object->AddComponent<UIRootHeight>();
        Step();
        EXPECT_EQ(root->manualHeight, c.manualHeight) << c.screenHeight;
        Engine::Object::Destroy(object);
        Step();
    }
}

TEST_F(WidgetHelpersTest, AShareButtonNeverBecomesVisible)
{
    Engine::SceneObject* menu = Engine::SceneObject::Create("Menu");
    menu->SetActive(false);
    Engine::SceneObject* facebook = Engine::SceneObject::Create("Facebook");
    facebook->SetParent(menu, false);
    facebook->AddComponent<UIShareFacebookButton>();
    Engine::SceneObject* twitter = Engine::SceneObject::Create("Twitter");
    twitter->SetParent(menu, false);
    twitter->AddComponent<UIShareTwitterButton>();
    menu->SetActive(true);
    EXPECT_FALSE(facebook->activeSelf());
    EXPECT_FALSE(twitter->activeSelf());
    // A later activation from outside is undone as well, within the same call.
    facebook->SetActive(true);
    EXPECT_FALSE(facebook->activeSelf());
}

TEST_F(WidgetHelpersTest, ParticleRenderersSortInFrontOfTheirPanel)
{
    Engine::SceneObject* panelObject = Engine::SceneObject::Create("Panel");
    auto* panel = panelObject->AddComponent<Engine::Widgets::Panel>();
    panel->sortingLayerName = "UI";
    panel->sortingOrder = 10;
    Engine::SceneObject* effect = Engine::SceneObject::Create("Effect");
    effect->SetActive(false);
    auto* own = effect->AddComponent<Engine::ParticleSystemRenderer>();
    Engine::SceneObject* spark = Engine::SceneObject::Create("Spark");
    spark->SetParent(effect, false);
    spark->SetActive(false);
    auto* below = spark->AddComponent<Engine::ParticleSystemRenderer>();
    auto* system = effect->AddComponent<WidgetParticleSystem>();
    // The expected sorting order is the panel's plus this offset, 10 + 2 = 12.
    system->offset = 2;
    effect->SetActive(true);
    EXPECT_EQ(own->sortingOrder, 0) << "no panel yet";
    // The change of parent alone must trigger the sorting; nothing else is called and no step
    // passes.
    effect->transform()->SetParent(panelObject->transform());
    EXPECT_EQ(own->sortingLayerName, "UI");
    EXPECT_EQ(own->sortingOrder, 12);
    EXPECT_EQ(below->sortingOrder, 12) << "inactive ones included";
}

} // namespace
