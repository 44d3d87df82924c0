/*
 * Exercises the static helpers that anchor one widget to another, sort and clear containers, find
 * the selected entry of a pop-up list, attach elements to menus and place them over world
 * positions. The first group needs nothing beyond the widget fixture. AttachToMenuTest first
 * builds a small menu tree with its manager, and WorldToViewportTest clears the static UIBase root
 * afterwards, because that root outlives a single test.
 */
#include "ui/framework/widgets/extension/ui_extension.h"
#include "ui/framework/widgets/extension/ui_pop_up_list_extension.h"
#include "ui/framework/widgets/extension/ui_widget_extension.h"
#include "ui/framework/widgets/extension/widget_container_extension.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/pop_up_list.h"
#include "engine/ui/widgets/widget_fixture.h"
#include "engine/ui/widgets/widget_grid.h"
#include "engine/ui/widgets/widget_table.h"
#include "engine/ui/widgets/ui_camera.h"
#include "engine/ui/widgets/ui_root.h"
#include "engine/ui/widgets/widget_anchor.h"
#include "ui/framework/widgets/ui_base.h"
#include "foundation/pools/scene_object_pool.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"

#include <gtest/gtest.h>

namespace {

using Engine::Widgets::Widget;
using Engine::Widgets::WidgetPivot;
using Engine::Widgets::WidgetSorting;
using Qor::Legacy::WidgetExtensions::Extension::UIExtension;
using Qor::Legacy::WidgetExtensions::Extension::UIPopUpListExtension;
using Qor::Legacy::WidgetExtensions::Extension::UIWidgetExtension;
using Qor::Legacy::WidgetExtensions::Extension::WidgetContainerExtension;

class WidgetExtensionTest : public WidgetTest::WidgetFixture {};

// The pivot picks the sides that are anchored and the point picks where on the target they hold. A
// bottom-right pivot uses the right and bottom sides, both at 0.5 for the centre.
TEST_F(WidgetExtensionTest, AnchoringABottomRightPivotAtTheCentreTakesTheRightAndBottomSidesOnly)
{
    Widget* target = MakeWidget("Target", nullptr, 200, 100);
    Widget* widget = MakeWidget("Widget", nullptr, 40, 20);
    // The left and top anchors are set beforehand so that the last two checks prove they were
    // cleared, not merely left alone.
    widget->leftAnchor.target = target->transform();
    widget->topAnchor.target = target->transform();
    UIWidgetExtension::AnchorToWidget(*widget, WidgetPivot::BottomRight, *target, static_cast<int>(WidgetPivot::Center));
    EXPECT_EQ(widget->pivot(), WidgetPivot::BottomRight);
    EXPECT_EQ(widget->rightAnchor.target.Get(), target->transform());
    EXPECT_EQ(widget->rightAnchor.relative, 0.5f);
    EXPECT_EQ(widget->bottomAnchor.target.Get(), target->transform());
    EXPECT_EQ(widget->bottomAnchor.relative, 0.5f);
    EXPECT_FALSE(widget->leftAnchor.isSet());
    EXPECT_FALSE(widget->topAnchor.isSet());
}

// This overload takes no pivot and goes by the one the widget already has, which is the centre
// here. Both sides of an axis then share one relative value, so the widget keeps its size around
// that point.
TEST_F(WidgetExtensionTest, ACentrePivotTakesBothSidesOfEachAxisAndAPointAbove8IsTheMiddle)
{
    Widget* target = MakeWidget("Target", nullptr, 200, 100);
    Widget* widget = MakeWidget("Widget", nullptr, 40, 20);
    // 12 lies outside the nine pivot points, 0 to 8, and is treated as the middle, giving 0.5 on
    // both axes.
    UIWidgetExtension::AnchorToWidget(*widget, *target, 12);
    for (const auto* anchor : {&widget->leftAnchor, &widget->rightAnchor, &widget->topAnchor, &widget->bottomAnchor}) {
        EXPECT_EQ(anchor->target.Get(), target->transform());
        EXPECT_EQ(anchor->relative, 0.5f);
    }
    // Relative values run from left to right and from bottom to top, so the top left corner is 0
    // across and 1 up.
    UIWidgetExtension::AnchorToWidget(*widget, *target, static_cast<int>(WidgetPivot::TopLeft));
    EXPECT_EQ(widget->leftAnchor.relative, 0.0f);
    EXPECT_EQ(widget->topAnchor.relative, 1.0f);
}

// The helpers accept any widget container pointer and find out for themselves whether it is a grid
// or a table. For a plain widget or null, setting does nothing and getting returns None, so
// callers need no check of their own.
TEST_F(WidgetExtensionTest, ContainerOperationsReachGridsAndTablesOnly)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Grid");
    auto* grid = object->AddComponent<Engine::Widgets::WidgetGrid>();
    auto* table = Engine::SceneObject::Create("Table")->AddComponent<Engine::Widgets::WidgetTable>();
    Widget* other = MakeWidget("Other", nullptr, 10, 10);
    WidgetContainerExtension::SetSorting(grid, WidgetSorting::Vertical);
    WidgetContainerExtension::SetSorting(table, WidgetSorting::Custom);
    WidgetContainerExtension::SetSorting(other, WidgetSorting::Custom);
    WidgetContainerExtension::SetSorting(nullptr, WidgetSorting::Custom);
    EXPECT_EQ(WidgetContainerExtension::GetSorting(grid), WidgetSorting::Vertical);
    EXPECT_EQ(WidgetContainerExtension::GetSorting(table), WidgetSorting::Custom);
    EXPECT_EQ(WidgetContainerExtension::GetSorting(other), WidgetSorting::None);
    EXPECT_EQ(WidgetContainerExtension::GetSorting(nullptr), WidgetSorting::None);
    // The comparer calls everything equal; what counts is that the table now holds one.
    WidgetContainerExtension::SetCustomSortMethod(table, [](Engine::Transform*, Engine::Transform*) { return 0; });
    EXPECT_TRUE(static_cast<bool>(table->customSort()));
}

// ClearItems looks for children that carry the given component and hands their objects to the
// pool. Its flag says whether inactive children are included, so the hidden item survives the
// first call and goes with the second.
TEST_F(WidgetExtensionTest, ClearingItemsReturnsTheirObjectsToThePoolInactiveOnesOnlyWhenAsked)
{
    auto* grid = Engine::SceneObject::Create("Grid")->AddComponent<Engine::Widgets::WidgetGrid>();
    Engine::Widgets::Label* first = MakeWidget<Engine::Widgets::Label>("Item", grid->transform(), 10, 10);
    Engine::Widgets::Label* second = MakeWidget<Engine::Widgets::Label>("Item", grid->transform(), 10, 10);
    Engine::Widgets::Label* hidden = MakeWidget<Engine::Widgets::Label>("Item", grid->transform(), 10, 10);
    hidden->sceneObject()->SetActive(false);
    WidgetContainerExtension::ClearItems<Engine::Widgets::Label>(grid, false);
    // The labels can still be read after clearing because the pool keeps their objects instead of
    // destroying them.
    EXPECT_TRUE(Qor::SceneObjectPool::Contains(first->sceneObject()));
    EXPECT_TRUE(Qor::SceneObjectPool::Contains(second->sceneObject()));
    EXPECT_FALSE(Qor::SceneObjectPool::Contains(hidden->sceneObject()));
    WidgetContainerExtension::ClearItems<Engine::Widgets::Label>(grid, true);
    EXPECT_TRUE(Qor::SceneObjectPool::Contains(hidden->sceneObject()));
    // A null container is accepted and ignored.
    WidgetContainerExtension::ClearItems<Engine::Widgets::Label>(nullptr, true);
}

// Without a label the value decides, so "High" gives 2. Once a label stands below the list its
// text decides, even against the value: "Mid" gives 1. A shown text that is no item gives -1 and
// does not fall back to the value.
TEST_F(WidgetExtensionTest, TheSelectedIndexIsThatOfTheShownTextElseOfTheValue)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("List");
    auto* list = object->AddComponent<Engine::Widgets::PopUpList>();
    list->items = {"Low", "Mid", "High"};
    list->SetValue("High", false);
    EXPECT_EQ(UIPopUpListExtension::GetSelectedIndex(*list), 2);
    // Being a child of the list's object is enough for the label to be found; it is never assigned
    // to the list.
    auto* label = MakeWidget<Engine::Widgets::Label>("Shown", object->transform(), 100, 20);
    label->SetText("Mid");
    EXPECT_EQ(UIPopUpListExtension::GetSelectedIndex(*list), 1);
    label->SetText("Ultra");
    EXPECT_EQ(UIPopUpListExtension::GetSelectedIndex(*list), -1);
}

// Builds Menus with the child Shop, which has the child Content carrying the panel. The panel sits
// below the menu's own object, so the tests can tell attaching to the panel from attaching to the
// menu.
class AttachToMenuTest : public WidgetTest::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetTest::WidgetFixture::SetUp();
        Engine::SceneObject* root = Engine::SceneObject::Create("Menus");
        // The root stays inactive until the tree is complete, so the manager starts with the Shop
        // menu already below it.
        root->SetActive(false);
        Engine::SceneObject* shop = Engine::SceneObject::Create("Shop");
        shop->SetParent(root, false);
        shop->AddComponent<Qor::UI::Window::Menu>();
        Engine::SceneObject* content = Engine::SceneObject::Create("Content");
        content->SetParent(shop, false);
        panel = content->AddComponent<Engine::Widgets::Panel>();
        root->AddComponent<Qor::UI::Window::MenuManager>();
        root->SetActive(true);
        Step();
    }
    Engine::Widgets::Panel* panel = nullptr;
};

// A found menu takes the element under its panel and resets the local scale from 3 to 1. With an
// unknown menu name the element is destroyed, so a caller must not use it afterwards without
// checking.
TEST_F(AttachToMenuTest, AnElementGoesBelowTheMenusPanelAtScaleOneAndAnUnknownMenuDestroysIt)
{
    Widget* element = MakeWidget("Element", nullptr, 10, 10);
    element->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    UIExtension::AttachToMenu(*element, "Shop");
    EXPECT_EQ(element->transform()->parent(), panel->transform());
    EXPECT_EQ(element->transform()->localScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));

    // The handle turns false once its object is gone, which a raw pointer could not show. The
    // frame step gives the destruction time to take effect.
    Engine::Handle<Engine::SceneObject> stray(MakeWidget("Stray", nullptr, 10, 10)->sceneObject());
    UIExtension::AttachToMenu(*stray->GetComponent<Widget>(), "Nowhere");
    Step();
    EXPECT_FALSE(stray);
}

TEST_F(AttachToMenuTest, AnAttachedAnchorFollowsTheUiCameraOfItsLayer)
{
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("UI Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // Bit 5 alone is set, so this camera renders layer 5, the layer given to the element below.
    camera->cullingMask = 1 << 5;
    cameraObject->AddComponent<Engine::Widgets::UiCamera>();
    Widget* element = MakeWidget("Element", nullptr, 10, 10);
    element->sceneObject()->SetLayer(5);
    auto* anchor = element->sceneObject()->AddComponent<Engine::Widgets::WidgetAnchor>();
    // Cleared so that the camera found later can only have come from attaching.
    anchor->uiCamera = nullptr;
    UIExtension::AttachToMenu(*element, "Shop");
    EXPECT_EQ(anchor->uiCamera.Get(), camera);
}

// The first call in the test relies on there being no root, and a root left behind would point
// into a scene that has ended.
class WorldToViewportTest : public WidgetTest::WidgetFixture {
protected:
    void TearDown() override { Qor::Legacy::WidgetExtensions::UI::UIBase::SetRoot(nullptr); }
};

// An orthographic camera 5 units high each way on a 1920 × 1080 screen, whose root is 1080
// high: the top of the view is half the root's height up, its right edge half the screen's
// width in root units across.
TEST_F(WorldToViewportTest, AnElementStandsOverTheWorldPositionInTheRootsUnits)
{
    Engine::Screen::SetResolution(1920, 1080);
    auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    auto* root = Engine::SceneObject::Create("Root")->AddComponent<Engine::Widgets::UiRoot>();
    Engine::SceneObject* object = Engine::SceneObject::Create("Marker");
    object->SetActive(false);
    auto* element = object->AddComponent<Qor::Legacy::WidgetExtensions::UI::UIBase>();
    // Without a root there is no unit to convert into, so the element is left where it was.
    UIExtension::WorldToViewport(*element, {0.0f, 5.0f, 10.0f}, camera);
    EXPECT_EQ(object->transform()->localPosition(), Engine::Vector3()) << "no root yet";
    Qor::Legacy::WidgetExtensions::UI::UIBase::SetRoot(root);
    UIExtension::WorldToViewport(*element, {0.0f, 5.0f, 10.0f}, camera);
    EXPECT_NEAR(object->transform()->localPosition().y, 540.0f, 1e-3f);
    // Half the view's width is 5 × 16 / 9 = 8.89 world units, which lands on 1920 / 2 = 960 root
    // units. Its tolerance is wider because the division is not exact.
    UIExtension::WorldToViewport(*element, {5.0f * 16.0f / 9.0f, 0.0f, 10.0f}, camera);
    EXPECT_NEAR(object->transform()->localPosition().x, 960.0f, 1e-2f);
    EXPECT_NEAR(object->transform()->localPosition().y, 0.0f, 1e-3f);
}

} // namespace
