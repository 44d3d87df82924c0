/*
 * Takes modal dialogs through showing, hiding and the back key under a menu manager, and checks
 * when their callbacks run and what becomes of the menu behind them. SetUp leaves the start menu
 * fully shown and both dialogs hidden, and the tests go on from there. Time moves through Advance
 * and Step, key presses go through the input queue, and callbacks and events are recorded in one
 * journal.
 */
#include "ui/framework/window/modal_dialog.h"

#include "ui/framework/window/menu_manager.h"
#include "ui/framework/window/window_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Qor::UI::Window;
using WindowTests::CountingMenu;
using WindowTests::OtherDialog;
using WindowTests::TestDialog;

// A manager with the menus "Game" (one transition, the start menu) and "Shop", and two
// dialogs: "Dialog" with one transition and "Other" without.
class ModalDialogTest : public WindowTests::WindowTest {
protected:
    void SetUp() override
    {
        root = Object("Menus");
        // The root stays off until the manager has its start menu and dialogs, and is switched on
        // last.
        root->SetActive(false);
        game = Object("Game", root)->AddComponent<CountingMenu>();
        AddTransition(game->sceneObject());
        shop = Object("Shop", root)->AddComponent<CountingMenu>();
        Engine::SceneObject* first = Object("Dialog", root);
        // Each dialog's own object is off as well, so switching the root on does not show it.
        first->SetActive(false);
        first->AddComponent<TestDialog>();
        AddTransition(first);
        Engine::SceneObject* second = Object("Other", root);
        second->SetActive(false);
        second->AddComponent<OtherDialog>();
        manager = root->AddComponent<MenuManager>();
        manager->startMenu = "Game";
        manager->modalDialogs = {first, second};
        root->SetActive(true);
        // Lets the start menu's transition finish, so tests begin with "Game" active and not on
        // its way in.
        Advance(1.0f);
        // The instances are looked up only after the root has been switched on and the clock has
        // run.
        dialog = TestDialog::Instance();
        other = OtherDialog::Instance();
    }

    static Engine::InputFrame EscapeHeld()
    {
        Engine::InputFrame frame;
        frame.keys = {Engine::KeyCode::Escape};
        return frame;
    }
    void PressBack()
    {
        // A frame lists the keys that are held. The empty frame queued after it lets the key go,
        // so one call makes one press.
        Engine::Input::Enqueue(EscapeHeld());
        Engine::Input::Enqueue(Engine::InputFrame());
        Step(kFrame);
    }

    Engine::SceneObject* root = nullptr;
    CountingMenu* game = nullptr;
    CountingMenu* shop = nullptr;
    MenuManager* manager = nullptr;
    TestDialog* dialog = nullptr;
    OtherDialog* other = nullptr;
};

TEST_F(ModalDialogTest, EachShowsCallbacksRunOnceAtTheEndOfThatShowAndEachHideCallbackOnceWhenHidden)
{
    // Stops the test here if the lookup in SetUp gave nothing, before the pointer is used.
    ASSERT_NE(dialog, nullptr);
    dialog->OnActivationCompleted().Add([this](IWindow&) { journal.push_back("activated"); });
    dialog->OnDeactivationCompleted().Add([this](IWindow&) { journal.push_back("deactivated"); });
    // Show takes the hide callback first and the shown callback second.
    EXPECT_TRUE(dialog->Show(Note("hidden"), Note("shown")));
    // A dialog is active from the moment it is shown, unlike a menu, which becomes active only
    // when its tween ends; IsPending tells that it is still coming in.
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_TRUE(dialog->IsPending());
    EXPECT_EQ(dialog->updates, 1);
    // Asked again while it comes in: a warning, and its completion waits for the show.
    EXPECT_FALSE(dialog->Show(Note("hidden 2"), Note("shown 2")));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "The dialog Dialog is already visible."));
    EXPECT_TRUE(journal.empty());
    Advance(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "shown 2", "activated"}));
    // Shown: a third show completes at once; its hide callback waits for the hide.
    EXPECT_FALSE(dialog->Show(Note("hidden 3"), Note("shown 3")));
    EXPECT_EQ(journal.back(), "shown 3");
    EXPECT_TRUE(dialog->Hide(Note("hide done")));
    EXPECT_TRUE(dialog->IsHiding());
    EXPECT_TRUE(dialog->IsActive()) << "still going out";
    Advance(1.0f);
    // The refused shows left their hide callbacks too: the three run in the order of the Show
    // calls, then the one given to Hide, then the event.
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "shown 2", "activated", "shown 3", "hidden", "hidden 2",
                                                 "hidden 3", "hide done", "deactivated"}));
    EXPECT_FALSE(dialog->IsActive());
    // Hidden: a hide is refused, and its callback runs at the end of the next hide.
    journal.clear();
    EXPECT_FALSE(dialog->Hide(Note("next hide")));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "The dialog Dialog is already hidden."));
    EXPECT_TRUE(journal.empty());
    dialog->Show(nullptr, nullptr);
    // Hides in the same frame as the show, so the show never completes and no "activated" is
    // recorded, yet the waiting hide callback runs.
    dialog->Hide(nullptr);
    Advance(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"next hide", "deactivated"}));
}

// A menu that is turned round drops its waiting callbacks; a dialog keeps them. Here "shown" is
// given to a show cut off after half a second, is still missing once the hide is done, and runs
// when a later show without callbacks of its own completes.
TEST_F(ModalDialogTest, AHideDuringTheShowKeepsTheShowsCallbacksForTheNextCompletedShow)
{
    dialog->Show(nullptr, Note("shown"));
    Advance(0.5f);
    dialog->Hide(Note("hidden"));
    Advance(2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden"}));
    dialog->Show(nullptr, nullptr);
    Advance(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden", "shown"}));
}

TEST_F(ModalDialogTest, ADialogThatParksTheMenuGivesItBackWithADeactivateSwitch)
{
    // Has to be set before Show, which takes the current menu away within the call.
    dialog->SetHideCurrentMenu(true);
    dialog->Show(nullptr, nullptr);
    EXPECT_EQ(manager->CurrentMenu(), nullptr);
    Advance(1.0f);
    // CurrentMenu was null at once, but the menu itself needed its tween to go out.
    EXPECT_TRUE(game->IsDeactivated());
    // Another menu becomes current meanwhile; hiding brings the parked one back over it.
    manager->ActivateMenu("Shop", nullptr, MenuDeactivationType::Deactivate);
    dialog->Hide(nullptr);
    // "Shop" has no transition and is gone within the call; "Game" is current again at once but
    // active only after its tween.
    EXPECT_TRUE(shop->IsDeactivated());
    EXPECT_EQ(manager->CurrentMenu(), game);
    Advance(1.0f);
    EXPECT_TRUE(game->IsActive());
}

TEST_F(ModalDialogTest, ClosingAllDialogsGivesAParkedMenuBack)
{
    dialog->SetHideCurrentMenu(true);
    dialog->Show(nullptr, nullptr);
    other->Show(nullptr, nullptr);
    Advance(1.0f);
    ASSERT_EQ(manager->CurrentMenu(), nullptr);
    manager->CloseAllDialogs();
    // Both are closed within the call, although the first has a transition that an ordinary Hide
    // would wait for.
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_FALSE(other->IsActive());
    EXPECT_EQ(manager->CurrentMenu(), game);
    Advance(1.0f);
    EXPECT_TRUE(game->IsActive());
    EXPECT_TRUE(game->sceneObject()->activeSelf());
}

// The back key closes a dialog that uses it, once per press, and only the front one.
struct BackKeyCase {
    // Used as the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The first dialog is the one with a transition; the second, when shown, is shown after it and
    // so lies in front.
    bool firstUsesBack;
    bool secondUsesBack;
    bool secondShown;
    // The two expected results, read after the press and a further second.
    bool firstOpenAfter;
    bool secondOpenAfter;
};

class ModalDialogBackKeyTest : public ModalDialogTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(ModalDialogBackKeyTest, APressReachesTheMostRecentlyShownDialogThatUsesIt)
{
    const BackKeyCase& c = GetParam();
    dialog->enableBackButton = c.firstUsesBack;
    other->enableBackButton = c.secondUsesBack;
    dialog->Show(nullptr, nullptr);
    if (c.secondShown)
        other->Show(nullptr, nullptr);
    // Lets the first dialog finish coming in before the key is pressed.
    Advance(1.0f);
    PressBack();
    // A dialog that is going out still counts as active, so the check has to wait for its tween.
    Advance(1.0f);
    EXPECT_EQ(dialog->IsActive(), c.firstOpenAfter);
    EXPECT_EQ(other->IsActive(), c.secondOpenAfter);
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
}

// In the first two cases the second dialog uses the key but is hidden, and must not take the
// press. In the last, the front dialog ignores it and stays open while the one behind closes.
INSTANTIATE_TEST_SUITE_P(Cases, ModalDialogBackKeyTest,
                         ::testing::Values(BackKeyCase{"OneDialogCloses", true, true, false, false, false},
                                           BackKeyCase{"WithoutTheBackButtonNothingHappens", false, true, false, true,
                                                       false},
                                           BackKeyCase{"OfTwoStackedOnlyTheLaterCloses", true, true, true, true, false},
                                           BackKeyCase{"AFrontDialogWithoutItLeavesThePressToTheOneBehind", true, false,
                                                       true, false, true}),
                         [](const ::testing::TestParamInfo<BackKeyCase>& param) { return std::string(param.param.name); });

TEST_F(ModalDialogTest, ThePressTakenByADialogIsGoneForTheRestOfTheFrame)
{
    // Shown in the reverse order of the other tests, so that the dialog with the transition is in
    // front and can be caught while hiding.
    other->Show(nullptr, nullptr);
    dialog->Show(nullptr, nullptr);
    Advance(1.0f);
    // The earlier dialog's hook may run first in the frame: it leaves the press alone.
    Engine::Input::Enqueue(EscapeHeld());
    // A single frame, because the press has to be looked for in the frame in which the dialog took
    // it. No release is queued, so the key stays held.
    Step(kFrame);
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) << "the game view's quit check sees nothing";
    EXPECT_TRUE(dialog->IsHiding());
    EXPECT_FALSE(other->IsHiding());
    // Held, the key does not press again.
    Advance(2.0f);
    // By now the front dialog has gone and this one is in front, so a repeated press would have
    // closed it.
    EXPECT_TRUE(other->IsActive());
}

} // namespace
