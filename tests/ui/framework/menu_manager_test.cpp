/*
 * Drives a MenuManager through menu switches, dialogs and destruction, and checks states, return
 * values and the order of callbacks. SetUp builds the whole tree under an inactive root, wakes it
 * with one activation and steps once, which brings in the start menu. Tests then ask for switches
 * and end slow transitions by hand with FinishTween, so the states in between can be checked
 * without waiting for time. Callbacks write to the journal and switch events to a second list, and
 * the tests compare both with the expected sequence.
 */
#include "ui/framework/abstract_modal_dialog.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/slow_menu.h"

#include "device/localization/localizer.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/reflection/registration.h"
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace MenuTests {

using namespace Qor::UI::Window;

// A dialog that counts its data updates, so a test can see that one show refreshes the data once.
// Its Show makes the two callbacks of ShowInternal available to the tests.
class TestDialog : public AbstractModalDialog<TestDialog> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    int updates = 0;
    void UpdateData() override { ++updates; }
    bool Show(std::function<void()> onHide, std::function<void()> onCompleted)
    {
        return ShowInternal(std::move(onHide), std::move(onCompleted));
    }
};

// Counts the messages that reach it. It is no Menu, so the count shows that a language change gets
// to other components below the manager as well.
class LocalizeListener : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    int localized = 0;
    void OnLocalize() { ++localized; }
};

} // namespace MenuTests

// The listener also registers OnLocalize under its name, because the message is sent by name and
// not by a call to this class.
RTTR_REGISTRATION
{
    Engine::Reflection::Class<MenuTests::SlowMenu>("MenuTests.SlowMenu");
    Engine::Reflection::Class<MenuTests::TestDialog>("MenuTests.TestDialog");
    Engine::Reflection::Class<MenuTests::LocalizeListener>("MenuTests.LocalizeListener")
        .Method("OnLocalize", &MenuTests::LocalizeListener::OnLocalize);
}

namespace {

using namespace Qor::UI::Window;
using MenuTests::SlowMenu;
using MenuTests::TestDialog;

// A manager with the menus "A", "B" (slow) and "C" (slow) below it, and one dialog.
class MenuManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        root = Engine::SceneObject::Create("Menus");
        // Nothing may wake while the tree is incomplete: the manager looks for its menus, start
        // menu and dialogs when it wakes and starts, so all of them have to be in place before the
        // root is activated.
        root->SetActive(false);
        a = Add<Menu>("A");
        b = Add<SlowMenu>("B");
        c = Add<SlowMenu>("C");
        Engine::SceneObject* dialogObject = Engine::SceneObject::Create("Dialog");
        dialogObject->transform()->SetParent(root->transform());
        // Inactive in its own right, so activating the root does not show the dialog. It can wake
        // only through the manager's list of dialogs.
        dialogObject->SetActive(false);
        dialogObject->AddComponent<TestDialog>();
        manager = root->AddComponent<MenuManager>();
        manager->startMenu = "A";
        manager->modalDialogs = {dialogObject};
        root->SetActive(true);
        // Runs the manager's start, which activates "A". The listener is added after this, so the
        // first entry a test sees is its own switch, such as "A>B", and not the arrival of "A".
        Step();
        Qor::EventSystem::Instance()->AddListener<Qor::MenuSwitchEvent>(
            {this, "switch"}, [this](Qor::MenuSwitchEvent& e) {
                // A missing menu is written as "-": leaving A for no menu gives "A>-".
                switches.push_back((e.PreviousMenu ? e.PreviousMenu->Name() : "-") + ">" +
                                   (e.Menu ? e.Menu->Name() : "-"));
            });
    }
    // The listener captures the fixture, so it has to go before the fixture does. The key must
    // equal the one used in SetUp.
    void TearDown() override { Qor::EventSystem::Instance()->RemoveListener<Qor::MenuSwitchEvent>({this, "switch"}); }

    template <class T>
    T* Add(const std::string& name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // The parent is set before the component is added, so during SetUp the component arrives
        // under the inactive root and does not wake early.
        object->transform()->SetParent(root->transform());
        return object->AddComponent<T>();
    }

    std::function<void()> Note(const std::string& what)
    {
        // The text is copied into the callback, which may run long after the call that made it,
        // for example when a tween ends.
        return [this, what] { journal.push_back(what); };
    }

    // The fixture does not own these objects. A test that destroys the root must not use the
    // pointers below it afterwards.
    Engine::SceneObject* root = nullptr;
    Menu* a = nullptr;
    SlowMenu* b = nullptr;
    SlowMenu* c = nullptr;
    MenuManager* manager = nullptr;
    // Texts of the callbacks in the order they ran; a callback that ran twice would appear twice.
    std::vector<std::string> journal;
    std::vector<std::string> switches;
};

TEST_F(MenuManagerTest, WakingRegistersTheMenusHiddenAndStartingActivatesTheStartMenu)
{
    EXPECT_EQ(MenuManager::Instance(), manager);
    EXPECT_EQ(manager->GetMenu("B"), b);
    EXPECT_EQ(manager->GetMenu("Nope"), nullptr);
    EXPECT_EQ(manager->CurrentMenu(), a);
    // A is a plain menu with no tween to finish, so it is fully active after the single step of
    // SetUp.
    EXPECT_TRUE(a->IsActive());
    EXPECT_TRUE(a->sceneObject()->activeSelf());
    EXPECT_FALSE(b->sceneObject()->activeSelf());
    EXPECT_FALSE(manager->IsPendingTransition());
    // The dialog woke as its singleton while staying hidden.
    ASSERT_NE(TestDialog::Instance(), nullptr);
    EXPECT_FALSE(TestDialog::Instance()->IsActive());
    EXPECT_TRUE(TestDialog::Instance()->IsHiding());
}

TEST_F(MenuManagerTest, AMenuWithTheNameOfAnotherStaysOutOfTheRegistry)
{
    // The fixture's manager goes first, so the second one wakes as the only instance.
    Engine::Object::DestroyImmediate(root);
    EXPECT_EQ(MenuManager::Instance(), nullptr);
    Engine::SceneObject* fresh = Engine::SceneObject::Create("Menus2");
    fresh->SetActive(false);
    std::vector<Menu*> twins;
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Twin");
        object->transform()->SetParent(fresh->transform());
        twins.push_back(object->AddComponent<Menu>());
    }
    auto* second = fresh->AddComponent<MenuManager>();
    fresh->SetActive(true);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "MenuManager already contains a menu with the name Twin"));
    // The first child registered keeps the name.
    EXPECT_EQ(second->GetMenu("Twin"), twins[0]);
    EXPECT_FALSE(twins[0]->sceneObject()->activeSelf());
    // The second one is left untouched.
    EXPECT_TRUE(twins[1]->sceneObject()->activeSelf());
}

TEST_F(MenuManagerTest, SwitchesByNameDeactivateTheCurrentMenuAndCompleteOnce)
{
    manager->ActivateMenu("B", Note("B done"), MenuDeactivationType::Deactivate);
    EXPECT_TRUE(a->IsDeactivated());
    EXPECT_FALSE(a->sceneObject()->activeSelf());
    EXPECT_EQ(manager->CurrentMenu(), b);
    // B is the current menu from the start of its activation; only the completion callback waits
    // for the tween.
    EXPECT_EQ(b->State(), MenuState::PendingActivation);
    EXPECT_TRUE(journal.empty());
    b->FinishTween();
    EXPECT_TRUE(b->IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"B done"}));
    EXPECT_EQ(switches, (std::vector<std::string>{"A>B"}));
}

TEST_F(MenuManagerTest, ActivatingTheCurrentMenuCompletesAtOnceEvenWhileItComesIn)
{
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    // B is current already, so this request starts no second activation and sends no event. Its
    // callback does not wait for the tween that is still running.
    manager->ActivateMenu("B", Note("again"), MenuDeactivationType::Deactivate);
    EXPECT_EQ(journal, (std::vector<std::string>{"again"}));
    EXPECT_EQ(b->State(), MenuState::PendingActivation);
    EXPECT_EQ(b->activations, 1);
    EXPECT_EQ(switches.size(), 1u);
}

TEST_F(MenuManagerTest, ASwitchAskedForWhileTheCurrentMenuComesInWaitsForIt)
{
    manager->ActivateMenu("B", Note("B done"), MenuDeactivationType::Deactivate);
    // The request is held back, together with its way of removing B, until B has come in.
    manager->ActivateMenu("C", Note("C done"), MenuDeactivationType::Hide);
    EXPECT_EQ(manager->CurrentMenu(), b);
    EXPECT_TRUE(manager->IsPendingTransition());
    b->FinishTween();
    // B's completion first; then the queued switch hides B at once and brings C in.
    EXPECT_EQ(journal, (std::vector<std::string>{"B done"}));
    EXPECT_EQ(manager->CurrentMenu(), c);
    EXPECT_FALSE(b->sceneObject()->activeSelf());
    EXPECT_TRUE(b->IsActive()); // hidden, not deactivated
    c->FinishTween();
    EXPECT_EQ(journal, (std::vector<std::string>{"B done", "C done"}));
    EXPECT_EQ(switches, (std::vector<std::string>{"A>B", "B>C"}));
    // Back to the hidden B: shown at once, complete at once.
    manager->ActivateMenu("B", Note("B back"), MenuDeactivationType::None);
    EXPECT_EQ(journal.back(), "B back");
    EXPECT_TRUE(b->sceneObject()->activeSelf());
    // The count stays at 1 because a hidden menu keeps its active state, so coming back only shows
    // its object again.
    EXPECT_EQ(b->activations, 1);
}

TEST_F(MenuManagerTest, AnUnknownNameStillHandlesTheCurrentMenuAndCallsBack)
{
    // No menu is found to bring in, so once A has gone nothing is left to wait for and the
    // callback runs within the call.
    manager->ActivateMenu("Nope", Note("done"), MenuDeactivationType::Deactivate);
    EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
    EXPECT_TRUE(a->IsDeactivated());
    EXPECT_EQ(switches, (std::vector<std::string>{"A>-"}));
    EXPECT_FALSE(manager->IsPendingTransition());
}

TEST_F(MenuManagerTest, DeactivatingTheCurrentMenuClearsItAtOnceAndThePendingFlagAtItsEnd)
{
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    b->FinishTween();
    EXPECT_TRUE(manager->DeactivateMenu(b, nullptr));
    EXPECT_EQ(manager->CurrentMenu(), nullptr);
    // The flag covers a menu on its way out too, even when there is no current menu any more.
    EXPECT_TRUE(manager->IsPendingTransition());
    // With no current menu a switch goes ahead while B still goes out.
    manager->ActivateMenu("A", Note("A done"), MenuDeactivationType::Deactivate);
    EXPECT_EQ(journal, (std::vector<std::string>{"A done"}));
    EXPECT_EQ(manager->CurrentMenu(), a);
    b->FinishTween();
    EXPECT_TRUE(b->IsDeactivated());
    EXPECT_FALSE(manager->IsPendingTransition());
    // False means that no deactivation was started. The callback runs all the same, so a caller
    // waiting for it is not left hanging.
    EXPECT_FALSE(manager->DeactivateMenu(b, Note("nothing to do")));
    EXPECT_EQ(journal.back(), "nothing to do");
}

TEST_F(MenuManagerTest, ImmediateSwitchesLeaveTheOtherMenusAlone)
{
    EXPECT_FALSE(manager->ActivateMenuImmediately(a));
    EXPECT_TRUE(manager->ActivateMenuImmediately(c));
    EXPECT_TRUE(c->IsActive());
    // A stays active although it is no longer current: the immediate calls change only the menu
    // they are given, and the caller has to deal with the others.
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(manager->CurrentMenu(), c);
    // The immediate path bypasses the slow activation that this counter records, so C needs no
    // FinishTween.
    EXPECT_EQ(c->activations, 0);
    EXPECT_TRUE(manager->DeactivateMenuImmediately(c));
    EXPECT_EQ(manager->CurrentMenu(), nullptr);
    EXPECT_FALSE(manager->DeactivateMenuImmediately(c));
}

TEST_F(MenuManagerTest, ADestroyedMenuLeavesTheRegistry)
{
    // Destroying the object is enough; the test makes no call to unregister the menu.
    Engine::Object::DestroyImmediate(c->sceneObject());
    EXPECT_EQ(manager->GetMenu("C"), nullptr);
    EXPECT_EQ(manager->GetMenu("B"), b);
}

TEST_F(MenuManagerTest, ALanguageChangeReachesTheMenusUntilTheManagerGoes)
{
    auto* listener = Add<MenuTests::LocalizeListener>("Listener");
    Engine::Application::SetPlaying(true);
    Qor::Localization::Localizer::PerformLocalization();
    EXPECT_EQ(listener->localized, 1);
    // This destroys the listener along with the manager, so its count is read before this point.
    Engine::Object::DestroyImmediate(root);
    EXPECT_EQ(MenuManager::Instance(), nullptr);
    // Nothing left to tell, and nothing fails.
    Qor::Localization::Localizer::PerformLocalization();
    // The playing flag belongs to the application and not to the manager, so the test puts it back
    // itself.
    Engine::Application::SetPlaying(false);
}

TEST_F(MenuManagerTest, DialogCallbacksRunOncePerShowAndPerHide)
{
    TestDialog* dialog = TestDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Show(Note("hidden"), Note("shown")));
    EXPECT_EQ(journal, (std::vector<std::string>{"shown"}));
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_FALSE(dialog->IsHiding());
    EXPECT_EQ(dialog->updates, 1);
    // Shown already: a warning, its completion at once, its hide callback kept for later.
    EXPECT_FALSE(dialog->Show(Note("hidden 2"), Note("shown 2")));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "The dialog Dialog is already visible."));
    EXPECT_EQ(journal.back(), "shown 2");
    EXPECT_TRUE(dialog->Hide(Note("hide done")));
    // Hide callbacks run in the order of the shows that brought them, followed by the callback of
    // the hide itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "shown 2", "hidden", "hidden 2", "hide done"}));
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(dialog->Hide(Note("next hide")));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "The dialog Dialog is already hidden."));
    // The callback given to a hidden dialog is kept and not run: the journal stays at five entries
    // until the dialog has been shown and hidden once more.
    EXPECT_EQ(journal.size(), 5u);
    dialog->Show(nullptr, nullptr);
    dialog->Hide(nullptr);
    EXPECT_EQ(journal.back(), "next hide");
}

TEST_F(MenuManagerTest, ADialogThatHidesTheMenuParksItAndGivesItBack)
{
    TestDialog* dialog = TestDialog::Instance();
    // With this option the dialog remembers the menu it displaced. A has no tween, so it leaves
    // within Show and is active again within Hide.
    dialog->SetHideCurrentMenu(true);
    dialog->Show(nullptr, nullptr);
    EXPECT_EQ(manager->CurrentMenu(), nullptr);
    EXPECT_TRUE(a->IsDeactivated());
    dialog->Hide(nullptr);
    EXPECT_EQ(manager->CurrentMenu(), a);
    EXPECT_TRUE(a->IsActive());
}

} // namespace
