/*
 * Checks the conditions on dialogs, menus and pointer clicks; all but the last two tests call the
 * conditions directly, without a machine. Dialog and menu conditions ask for the present state of
 * the windows, so MakeManager builds a small menu tree and Advance plays its tweens. While a
 * window is still tweening in, neither the active nor the inactive form of its condition holds.
 * Click conditions work by subscription instead: the entry clears the latch and adds a handler to
 * the object's CanvasEventListener, a click sets the latch, and the exit removes the handler.
 */
#include "visualsm/machine_test.h"

#include "visualsm/conditions/ui/is_pointer_clicked.h"
#include "visualsm/conditions/ui/ui_conditions.h"
#include "ui/framework/canvas/canvas_event_listener.h"
#include "ui/framework/window/abstract_modal_dialog.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/framework/window/transition/position_transition.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/reflection/registration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace VisualSmTests {

// A dialog that tweens in and out over a second.
class FadingDialog : public Qor::UI::Window::AbstractModalDialog<FadingDialog> {
    // Names ModalDialog as the reflected base, which lets a lookup by the base class's name find
    // this dialog too.
    RTTR_ENABLE(Qor::UI::Window::ModalDialog)
public:
    void UpdateData() override {}
    bool Show() { return ShowInternal(nullptr, nullptr); }
};

namespace {

using namespace Qor::StateMachine;
using namespace Qor::StateMachine::Conditions::UI;
using Qor::UI::Canvas::CanvasEventListener;
using Qor::UI::Window::Menu;
using Qor::UI::Window::MenuManager;

class UIConditionsTest : public MachineTest {
protected:
    // One sixteenth of a second is exact in binary floating point, so 16 frames add up to one
    // second without drift.
    static constexpr float kFrame = 0.0625f;

    Engine::SceneObject* Object(const std::string& name, Engine::SceneObject* parent = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (parent)
            object->transform()->SetParent(parent->transform());
        return object;
    }
    // A second-long tween on a child of the window.
    void AddTransition(Engine::SceneObject* window)
    {
        auto* transition = Object("Part", window)->AddComponent<Qor::UI::Transition::PositionTransition>();
        transition->time = 1.0f;
        transition->position = {0.0f, -10.0f, 0.0f};
    }
    void Advance(float seconds)
    {
        // Rounds to the nearest whole frame, so a quotient just under a whole number does not lose
        // one: 1.0 s gives 16 frames and 3.0 s gives 48.
        for (int i = 0, frames = static_cast<int>(std::lround(seconds / kFrame)); i < frames; ++i)
            Step(kFrame);
    }

    // A manager with the start menu "Game", the menu "Shop" (both tweening) and the dialog.
    void MakeManager()
    {
        Engine::SceneObject* root = Object("Menus");
        // The tree is inactive while it is being built, so the manager comes to life only at
        // SetActive(true) below, when its start menu and dialog list are already set.
        root->SetActive(false);
        AddTransition(Object("Game", root)->AddComponent<Menu>()->sceneObject());
        AddTransition(Object("Shop", root)->AddComponent<Menu>()->sceneObject());
        dialogObject = Object("Dialog", root);
        // The dialog is switched off by its own flag, so activating the root does not show it.
        dialogObject->SetActive(false);
        dialogObject->AddComponent<FadingDialog>();
        AddTransition(dialogObject);
        manager = root->AddComponent<MenuManager>();
        manager->startMenu = "Game";
        manager->modalDialogs = {dialogObject};
        root->SetActive(true);
        // Plays out the one-second tween of the start menu, so that a test begins with the menus
        // at rest.
        Advance(1.0f);
    }

    // Makes a condition in the state it has just after an entry. The fields are set first because
    // OnStateEntered looks the dialog up by the type name; a name set later would not be used
    // until the next entry.
    template <class C>
    std::unique_ptr<C> Entered(const std::string& fullTypeName, bool active)
    {
        auto condition = std::make_unique<C>();
        condition->fullTypeName = fullTypeName;
        condition->active = active;
        condition->OnStateEntered();
        return condition;
    }

    MenuManager* manager = nullptr;
    Engine::SceneObject* dialogObject = nullptr;
};

TEST_F(UIConditionsTest, ADialogTypeThatNamesNoDialogAlwaysHolds)
{
    MakeManager();
    // The names stand for three failures: an unknown type, a type that is no dialog, and no name
    // at all. Each holds for both values of active, so an unresolved name is not treated as a
    // hidden dialog.
    for (const char* name : {"VisualSmTests.NoSuchDialog", "Qor.UI.Window.Menu", ""})
        for (const bool active : {true, false}) {
            auto condition = Entered<IsDialogActive>(name, active);
            EXPECT_FALSE(condition->dialogSceneObject) << name;
            EXPECT_TRUE(condition->Validate()) << name << ", active " << active;
        }
}

// Found by its own class and by a base class; not shown while it fades in.
TEST_F(UIConditionsTest, ADialogCountsAsShownOnceItsShowHasFinished)
{
    MakeManager();
    for (const char* name : {"VisualSmTests.FadingDialog", "Qor.UI.Window.ModalDialog"}) {
        // Both conditions look the dialog up while it is hidden; from then on Validate alone
        // follows its state, without another entry.
        auto shown = Entered<IsDialogActive>(name, true);
        auto hidden = Entered<IsDialogActive>(name, false);
        EXPECT_EQ(shown->dialogSceneObject.Get(), dialogObject) << name;
        EXPECT_EQ(shown->DialogInstance(), FadingDialog::Instance()) << name;
        EXPECT_FALSE(shown->Validate()) << name;
        EXPECT_TRUE(hidden->Validate()) << name;

        ASSERT_TRUE(FadingDialog::Instance()->Show());
        // One frame of the 16 that the tween takes: the show has begun but not finished, so the
        // hidden form is not simply the opposite of the shown one.
        Step(kFrame);
        EXPECT_FALSE(shown->Validate()) << name << " while fading in";
        EXPECT_FALSE(hidden->Validate()) << name << " while fading in";
        Advance(1.0f);
        EXPECT_TRUE(shown->Validate()) << name;
        EXPECT_FALSE(hidden->Validate()) << name;
        // Hides the dialog without a tween, so the pass for the second name starts from the same
        // hidden state.
        FadingDialog::Instance()->HideImmediately();
    }
}

TEST_F(UIConditionsTest, WithoutAMenuManagerNoDialogIsActiveAndEveryMenuHolds)
{
    // MakeManager is not called here. With no manager this condition answers as if no dialog were
    // shown, so it fails while active is true and holds once it is false.
    IsAnyDialogActive any;
    EXPECT_FALSE(any.Validate());
    any.active = false;
    EXPECT_TRUE(any.Validate());

    // The scene has no dialog for this name to find, so the condition holds, in contrast to the
    // one above.
    auto dialog = Entered<IsDialogActive>("VisualSmTests.FadingDialog", true);
    EXPECT_TRUE(dialog->Validate());
    IsMenuActive menu;
    menu.menuName = "Game";
    EXPECT_TRUE(menu.Validate());
}

TEST_F(UIConditionsTest, AnyDialogFollowsTheManager)
{
    MakeManager();
    IsAnyDialogActive any;
    EXPECT_FALSE(any.Validate());
    FadingDialog::Instance()->Show();
    // A full second lets the show finish; the dialog counts as active only after that.
    Advance(1.0f);
    EXPECT_TRUE(any.Validate());
    any.active = false;
    EXPECT_FALSE(any.Validate());
}

TEST_F(UIConditionsTest, AMenuHoldsByItsObjectAndNeverWhilePending)
{
    MakeManager();
    // A menu name that the manager does not know holds for both values of active, as an unresolved
    // dialog name does.
    IsMenuActive unknown;
    unknown.menuName = "Nowhere";
    EXPECT_TRUE(unknown.Validate());
    unknown.active = Parameters::BoolParameter(false);
    EXPECT_TRUE(unknown.Validate());

    IsMenuActive shopShown;
    shopShown.menuName = "Shop";
    IsMenuActive shopHidden;
    shopHidden.menuName = "Shop";
    shopHidden.active = Parameters::BoolParameter(false);
    // Makes sure Shop starts hidden, since the two expectations below depend on it.
    ASSERT_FALSE(manager->GetMenu("Shop")->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(shopShown.Validate());
    EXPECT_TRUE(shopHidden.Validate());

    manager->GetMenu("Shop")->Activate(nullptr);
    // A pending menu satisfies neither condition, whatever its object's active flag says, so a
    // transition waits until the change of menus is complete.
    ASSERT_TRUE(manager->GetMenu("Shop")->IsPending());
    EXPECT_FALSE(shopShown.Validate());
    EXPECT_FALSE(shopHidden.Validate());
    // These 48 frames last longer than the one-second tweens of Game and Shop put together.
    Advance(3.0f);
    ASSERT_FALSE(manager->GetMenu("Shop")->IsPending());
    EXPECT_TRUE(shopShown.Validate());
    EXPECT_FALSE(shopHidden.Validate());
}

TEST_F(UIConditionsTest, AClickLatchesUntilTheStateIsEnteredAgain)
{
    Engine::SceneObject* button = Object("Button");
    IsPointerClicked clicked;
    clicked.sceneObject = Parameters::SceneObjectParameter(button);
    clicked.OnStateEntered();
    auto* listener = button->GetComponent<CanvasEventListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_FALSE(clicked.Validate());
    listener->onPointerClick.Invoke(button);
    EXPECT_TRUE(clicked.Validate());
    // An update of the state leaves the latch alone, so the click is still seen at later checks.
    clicked.OnStateUpdated();
    EXPECT_TRUE(clicked.Validate());

    clicked.OnStateExit();
    EXPECT_TRUE(listener->onPointerClick.Empty());
    // The exit removes the handler but keeps the latch; it is the next entry that clears it.
    EXPECT_TRUE(clicked.Validate());
    clicked.OnStateEntered();
    EXPECT_FALSE(clicked.Validate());
    // A count of one shows that entering again does not pile up handlers.
    EXPECT_EQ(listener->onPointerClick.Count(), 1u);
    clicked.OnStateExit();
}

// The exit takes off only this condition's handler.
TEST_F(UIConditionsTest, AnExitRemovesExactlyItsOwnHandler)
{
    Engine::SceneObject* button = Object("Button");
    IsPointerClicked first;
    first.sceneObject = Parameters::SceneObjectParameter(button);
    IsPointerClicked second;
    second.sceneObject = Parameters::SceneObjectParameter(button);
    first.OnStateEntered();
    second.OnStateEntered();
    first.OnStateExit();
    auto* listener = button->GetComponent<CanvasEventListener>();
    listener->onPointerClick.Invoke(button);
    // The click came after the first condition's exit, so only the second one, still subscribed to
    // the same event, has latched.
    EXPECT_FALSE(first.Validate());
    EXPECT_TRUE(second.Validate());
    second.OnStateExit();
    EXPECT_TRUE(listener->onPointerClick.Empty());
}

// The exit asks the object the reference names then, so the first one keeps its handler;
// being weak, that handler goes quiet with the condition.
TEST_F(UIConditionsTest, AReferenceChangedDuringTheStateLeavesTheFirstSubscription)
{
    Engine::SceneObject* first = Object("First");
    Engine::SceneObject* second = Object("Second");
    IsPointerClicked clicked;
    clicked.sceneObject = Parameters::SceneObjectParameter(first);
    clicked.OnStateEntered();
    clicked.sceneObject = Parameters::SceneObjectParameter(second);
    clicked.OnStateExit();
    EXPECT_EQ(first->GetComponent<CanvasEventListener>()->onPointerClick.Count(), 1u);
    // The exit reached Second and gave it a listener, which is why the component exists here
    // although no handler was ever added to it.
    EXPECT_TRUE(second->GetComponent<CanvasEventListener>()->onPointerClick.Empty());
}

TEST_F(UIConditionsTest, AClickWithoutAnObjectSubscribesNothingAndNeverHolds)
{
    IsPointerClicked clicked;
    clicked.OnStateEntered();
    EXPECT_FALSE(clicked.Validate());
    clicked.OnStateExit();
    EXPECT_FALSE(clicked.Validate());
    // An unset reference is an accepted case: entry and exit pass over it without logging a
    // warning.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

TEST_F(UIConditionsTest, AClickOnADestroyedConditionDoesNothing)
{
    Engine::SceneObject* button = Object("Button");
    auto* clicked = Engine::DataAsset::Create<IsPointerClicked>();
    clicked->sceneObject = Parameters::SceneObjectParameter(button);
    clicked->OnStateEntered();
    // There is no OnStateExit before this, so the handler is still subscribed when its condition
    // is destroyed.
    Engine::Object::DestroyImmediate(clicked);
    auto* listener = button->GetComponent<CanvasEventListener>();
    listener->onPointerClick.Invoke(button);
    // Nothing is left to inspect; the test passes if the click returns without reaching into the
    // destroyed condition.
    SUCCEED();
}

// Any-state transitions hear no entry, so nothing subscribes and the click is never seen.
TEST_F(UIConditionsTest, AClickOnAnAnyStateTransitionNeverHolds)
{
    Engine::SceneObject* button = Object("Button");
    build.State(build.Root(), "Idle");
    SerializedState* clickedState = build.State(build.Root(), "Clicked");
    auto* clicked = build.Condition<IsPointerClicked>(build.AnyState(build.Root(), clickedState), "click");
    clicked->sceneObject = Parameters::SceneObjectParameter(button);
    auto machine = Run();
    machine->Start();
    machine->Update();
    EXPECT_EQ(button->GetComponent<CanvasEventListener>(), nullptr);
    // Get adds the listener that was missing a line above, so the click is really raised, but no
    // condition has a handler on it.
    CanvasEventListener::Get(button)->onPointerClick.Invoke(button);
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "Idle");
}

// A click taken by a state's own transition.
TEST_F(UIConditionsTest, AClickTakesTheStatesTransition)
{
    Engine::SceneObject* button = Object("Button");
    SerializedState* idle = build.State(build.Root(), "Idle");
    SerializedState* done = build.State(build.Root(), "Done");
    auto* clicked = build.Condition<IsPointerClicked>(build.Transition(idle, done), "click");
    clicked->sceneObject = Parameters::SceneObjectParameter(button);
    auto machine = Run();
    machine->Start();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "Idle");
    // The click falls between two updates; the latch carries it to the next one, which takes the
    // transition.
    CanvasEventListener::Get(button)->onPointerClick.Invoke(button);
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "Done");
    // Leaving the state took the handler off.
    EXPECT_TRUE(button->GetComponent<CanvasEventListener>()->onPointerClick.Empty());
}

} // namespace
} // namespace VisualSmTests

// The registered name must match the string that the tests pass as fullTypeName, since the dialog
// is looked up by it.
RTTR_REGISTRATION
{
    Engine::Reflection::Class<VisualSmTests::FadingDialog>("VisualSmTests.FadingDialog");
}
