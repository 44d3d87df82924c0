/*
 * Drives a menu manager through waking, switching, queueing, deactivating and looking up dialogs.
 * A switch takes the current menu out by the given deactivation type and brings the new one in;
 * completion callbacks are noted in a journal, and switch events are collected in a list. A
 * request made while a menu comes in or goes out by a switch waits its turn, and
 * IsPendingTransition shows that something is held up. The tests move time on in chosen amounts,
 * so they can look at states in the middle of a transition.
 */
#include "ui/framework/window/menu_manager.h"

#include "ui/framework/window/menu.h"
#include "ui/framework/window/window_fixture.h"

#include "device/audio/audio_manager.h"
#include "engine/audio/audio_backend.h"
#include "device/localization/localizer.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/reflection/registration.h"
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Qor::UI::Window;
using WindowTests::CountingMenu;
using WindowTests::TestDialog;

// A manager with the menus "A" (no transition, the start menu), "B" (one transition) and
// "C" (two) below it, and one dialog.
class MenuManagerTest : public WindowTests::WindowTest {
protected:
    void SetUp() override
    {
        root = Object("Menus");
        // The tree stays inactive until the menus, the dialog and the manager's fields are all in
        // place, since the manager registers its menus when it wakes.
        root->SetActive(false);
        a = Object("A", root)->AddComponent<CountingMenu>();
        b = Object("B", root)->AddComponent<CountingMenu>();
        AddTransition(b->sceneObject());
        c = Object("C", root)->AddComponent<CountingMenu>();
        AddTransition(c->sceneObject(), kBoth, 1.0f, "Left");
        AddTransition(c->sceneObject(), kBoth, 0.5f, "Right");
        dialogObject = Object("Dialog", root);
        dialogObject->SetActive(false);
        dialogObject->AddComponent<TestDialog>();
        manager = root->AddComponent<MenuManager>();
        manager->startMenu = "A";
        manager->modalDialogs = {dialogObject};
        root->SetActive(true);
        // One frame lets the manager start and activate A. The listener below is added after that,
        // so switches holds only what a test does itself.
        Step(kFrame);
        Qor::EventSystem::Instance()->AddListener<Qor::MenuSwitchEvent>(
            {this, "switch"}, [this](Qor::MenuSwitchEvent& e) {
                // An absent menu is written as a dash, so "->C" reads as a switch from no menu to
                // C.
                switches.push_back((e.PreviousMenu ? e.PreviousMenu->Name() : "-") + ">" +
                                   (e.Menu ? e.Menu->Name() : "-"));
            });
    }
    // The listener captures this, so it has to be removed, with the same key, before the fixture
    // is gone.
    void TearDown() override { Qor::EventSystem::Instance()->RemoveListener<Qor::MenuSwitchEvent>({this, "switch"}); }

    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* dialogObject = nullptr;
    CountingMenu* a = nullptr;
    CountingMenu* b = nullptr;
    CountingMenu* c = nullptr;
    MenuManager* manager = nullptr;
    std::vector<std::string> switches;
};

TEST_F(MenuManagerTest, WakingRegistersTheMenusHiddenAndStartingActivatesTheStartMenu)
{
    EXPECT_EQ(MenuManager::Instance(), manager);
    EXPECT_EQ(manager->GetMenu("B"), b);
    EXPECT_EQ(manager->GetMenu("Nope"), nullptr);
    EXPECT_EQ(manager->CurrentMenu(), a);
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
    // The instance is shared, so the fixture's manager goes first and the new one does not compete
    // with it.
    Engine::Object::DestroyImmediate(root);
    EXPECT_EQ(MenuManager::Instance(), nullptr);
    Engine::SceneObject* fresh = Object("Menus2");
    fresh->SetActive(false);
    std::vector<Menu*> twins;
    // Menus are registered under the name of their object, so two objects called Twin collide and
    // the first keeps the name.
    for (int i = 0; i < 2; ++i)
        twins.push_back(Object("Twin", fresh)->AddComponent<Menu>());
    auto* second = fresh->AddComponent<MenuManager>();
    fresh->SetActive(true);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "MenuManager already contains a menu with the name Twin"));
    EXPECT_EQ(second->GetMenu("Twin"), twins[0]);
    EXPECT_FALSE(twins[0]->sceneObject()->activeSelf());
    // The second one is left untouched.
    EXPECT_TRUE(twins[1]->sceneObject()->activeSelf());
}

TEST_F(MenuManagerTest, ASwitchAskedForWhileTheNewMenuComesInWaitsForItAndHideKeepsTheState)
{
    // The deactivation type says what happens to the menu being left, here A, while the callback
    // belongs to the menu coming in.
    manager->ActivateMenu("B", Note("B done"), MenuDeactivationType::Deactivate);
    EXPECT_TRUE(a->IsDeactivated()) << "A has no transition: out within the call";
    EXPECT_EQ(manager->CurrentMenu(), b);
    EXPECT_EQ(b->State(), MenuState::PendingActivation);
    EXPECT_FALSE(manager->IsPendingTransition()) << "clear once B's activation has started";
    // Hide applies to B, and only when the request is served after B's second of coming in, not
    // now.
    manager->ActivateMenu("C", Note("C done"), MenuDeactivationType::Hide);
    EXPECT_EQ(manager->CurrentMenu(), b);
    EXPECT_TRUE(manager->IsPendingTransition()) << "held while the request waits";
    Advance(1.0f);
    // B's completion first; then the queued switch hides B at once and brings C in.
    EXPECT_EQ(journal, (std::vector<std::string>{"B done"}));
    EXPECT_EQ(manager->CurrentMenu(), c);
    EXPECT_FALSE(b->sceneObject()->activeSelf());
    EXPECT_TRUE(b->IsActive()) << "hidden, not deactivated";
    EXPECT_FALSE(manager->IsPendingTransition());
    // C started coming in only when the first second was over, so it needs this one for itself.
    Advance(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"B done", "C done"}));
    EXPECT_EQ(switches, (std::vector<std::string>{"A>B", "B>C"}));
    // Back to the hidden B: shown at once with its transition at the shown end, complete at once.
    manager->ActivateMenu("B", Note("B back"), MenuDeactivationType::None);
    EXPECT_EQ(journal.back(), "B back");
    EXPECT_TRUE(b->sceneObject()->activeSelf());
    // B never left the Active state, so showing it again does not count as an activation.
    EXPECT_EQ(b->activations, 1);
}

TEST_F(MenuManagerTest, ActivatingTheCurrentMenuCompletesAtOnceWhileItComesInOrGoesOut)
{
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    // The repeated request is not queued: its callback runs within the call, so a callback is no
    // proof that the menu has fully arrived.
    manager->ActivateMenu("B", Note("while in"), MenuDeactivationType::Deactivate);
    EXPECT_EQ(journal, (std::vector<std::string>{"while in"}));
    EXPECT_EQ(b->State(), MenuState::PendingActivation);
    Advance(1.0f);
    // A queued switch to C takes B out; B is still current while it goes.
    manager->ActivateMenu("C", nullptr, MenuDeactivationType::Deactivate);
    Advance(0.5f);
    ASSERT_EQ(b->State(), MenuState::PendingDeactivation);
    // Asking for the current menu does not call it back: B goes on leaving, because the switch to
    // C still runs.
    manager->ActivateMenu("B", Note("while out"), MenuDeactivationType::Deactivate);
    EXPECT_EQ(journal.back(), "while out");
    EXPECT_EQ(b->State(), MenuState::PendingDeactivation);
    EXPECT_EQ(b->activations, 1);
    // B>C is recorded although C is not current yet: the event belongs to the start of the switch,
    // not to its end.
    EXPECT_EQ(switches, (std::vector<std::string>{"A>B", "B>C"}));
}

TEST_F(MenuManagerTest, AMenuActivatedWhileItGoesOutTurnsRoundWhereItIs)
{
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    Advance(1.0f);
    auto* part = b->Transitions()[0].Get();
    EXPECT_TRUE(manager->DeactivateMenu(b, Note("out")));
    Advance(0.5f);
    // Half a second into a way out of one second, the part is about 5 below its shown place. The
    // way back starts from here and so takes only half a second.
    EXPECT_NEAR(Height(part), -5.0f, 0.6f);
    // DeactivateMenu has already cleared the current menu, so this is a real activation and not a
    // repeated request for the current one.
    manager->ActivateMenu("B", Note("in"), MenuDeactivationType::Deactivate);
    EXPECT_EQ(manager->CurrentMenu(), b);
    Advance(0.5f);
    EXPECT_TRUE(b->IsActive()) << "half a second back from half-way";
    EXPECT_NEAR(Height(part), 0.0f, 1e-4f);
    // This is more time than the way out had left, so its callback is shown to be dropped and not
    // just late.
    Advance(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"in"})) << "the interrupted deactivation never reports";
    EXPECT_TRUE(b->sceneObject()->activeSelf());
}

TEST_F(MenuManagerTest, DeactivatingTheCurrentMenuClearsItAtOnceAndThePendingFlagAtItsEnd)
{
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    Advance(1.0f);
    // With no menu to follow, the current menu is null at once, while the flag stays up for the
    // second that B needs to leave.
    EXPECT_TRUE(manager->DeactivateMenu(b, nullptr));
    EXPECT_EQ(manager->CurrentMenu(), nullptr);
    EXPECT_TRUE(manager->IsPendingTransition());
    Advance(1.0f);
    EXPECT_TRUE(b->IsDeactivated());
    EXPECT_FALSE(manager->IsPendingTransition()) << "a deactivation without callback clears it at its end";
    // During a tween-out there is no current menu: a switch goes ahead at once.
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    Advance(1.0f);
    manager->DeactivateMenu(b, nullptr);
    manager->ActivateMenu("A", Note("A done"), MenuDeactivationType::Deactivate);
    // No time has passed since the call: A has no transition, so it is in and reported while B is
    // still on its way out.
    EXPECT_EQ(journal, (std::vector<std::string>{"A done"}));
    EXPECT_EQ(manager->CurrentMenu(), a);
    Advance(1.0f);
    EXPECT_TRUE(b->IsDeactivated());
    // A menu that is already out gives false, but the callback still runs, so a caller waiting for
    // it is not left hanging.
    EXPECT_FALSE(manager->DeactivateMenu(b, Note("nothing to do")));
    EXPECT_EQ(journal.back(), "nothing to do");
}

TEST_F(MenuManagerTest, MusicIsCrossFadedOnlyForAnotherObjectAndAMenuWithoutMusicKeepsIt)
{
    // The cast to a reference throws std::bad_cast if another backend is installed, so the test
    // fails instead of counting the wrong thing.
    auto& backend = dynamic_cast<Engine::SilentAudioBackend&>(Engine::Audio::backend());
    // Counts how often a clip was started, so a restart of the same theme would show up as 2.
    auto started = [&backend](const std::string& clip) {
        const auto clips = backend.StartedClips();
        return std::count(clips.begin(), clips.end(), clip);
    };
    auto* theme = Music("Theme");
    b->music = theme;
    c->music = theme;
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    Advance(1.0f);
    manager->ActivateMenu("C", nullptr, MenuDeactivationType::Deactivate);
    Advance(2.0f);
    manager->ActivateMenu("A", nullptr, MenuDeactivationType::Deactivate);
    Advance(1.0f);
    EXPECT_EQ(started("Theme"), 1) << "the same object and a menu without music keep the theme playing";
    // The music is changed while B is out and takes effect when B is next activated.
    b->music = Music("Night");
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    Advance(1.0f);
    EXPECT_EQ(started("Night"), 1);
}

// Which menu the manager starts with: the start menu, or inside the editor the editor
// start menu when it is asked for and named.
struct StartMenuCase {
    bool editor;
    bool useEditorStartMenu;
    const char* editorStartMenu;
    const char* expected;
};

class MenuManagerStartTest : public WindowTests::WindowTest, public ::testing::WithParamInterface<StartMenuCase> {};

TEST_P(MenuManagerStartTest, StartsTheMenuTheSettingsName)
{
    const StartMenuCase& c = GetParam();
    // The play mode must be in place before the root wakes, and the scope object holds it until
    // the test body ends.
    Engine::ScopedPlayMode mode(true, c.editor);
    Engine::SceneObject* root = Object("Menus");
    root->SetActive(false);
    Object("Start", root)->AddComponent<Menu>();
    Object("Editor", root)->AddComponent<Menu>();
    auto* manager = root->AddComponent<MenuManager>();
    manager->startMenu = "Start";
    manager->useEditorStartMenu = c.useEditorStartMenu;
    manager->editorStartMenu = c.editorStartMenu;
    root->SetActive(true);
    Step(kFrame);
    // The assertion stops the test on a null menu, since the next line dereferences it.
    ASSERT_NE(manager->CurrentMenu(), nullptr);
    EXPECT_EQ(manager->CurrentMenu()->Name(), c.expected);
}

// The editor setting needs the editor: the first case asks for Editor outside it and still gets
// Start. The third runs inside the editor but does not ask for it.
INSTANTIATE_TEST_SUITE_P(Cases, MenuManagerStartTest,
                         ::testing::Values(StartMenuCase{false, true, "Editor", "Start"},
                                           StartMenuCase{true, true, "Editor", "Editor"},
                                           StartMenuCase{true, false, "Editor", "Start"},
                                           StartMenuCase{true, true, "", "Start"}));

TEST_F(MenuManagerTest, ImmediateSwitchesLeaveTheOtherMenusAlone)
{
    EXPECT_FALSE(manager->ActivateMenuImmediately(a)) << "already active";
    // Only the current menu changes: A stays active beside C, and neither the activation count nor
    // the switch events register the change.
    EXPECT_TRUE(manager->ActivateMenuImmediately("C"));
    EXPECT_TRUE(c->IsActive());
    EXPECT_TRUE(a->IsActive()) << "the previous menu is not deactivated";
    EXPECT_EQ(manager->CurrentMenu(), c);
    EXPECT_EQ(c->activations, 0);
    EXPECT_TRUE(switches.empty());
    // Deactivating C leaves no current menu. The manager does not fall back to A, although A is
    // still active.
    EXPECT_TRUE(manager->DeactivateMenuImmediately(c));
    EXPECT_EQ(manager->CurrentMenu(), nullptr);
    EXPECT_FALSE(manager->DeactivateMenuImmediately(c));
    EXPECT_FALSE(manager->ActivateMenuImmediately("Nope"));
}

// An unknown name with Deactivate or Hide takes the current menu out of office, and a
// request queued meanwhile is served.
struct UnknownNameCase {
    MenuDeactivationType type;
};

class MenuManagerUnknownNameTest : public MenuManagerTest, public ::testing::WithParamInterface<UnknownNameCase> {};

TEST_P(MenuManagerUnknownNameTest, IsAWarningAndTheMenuItTookAwayStopsBeingCurrent)
{
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    Advance(1.0f);
    // No menu can come in, but B is still taken away, so the current menu must become null. If B
    // stayed current, a later request for it would complete at once without showing it.
    manager->ActivateMenu("Nope", Note("done"), GetParam().type);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "MenuManager: there is no menu with the name Nope"));
    // A request arriving while B goes out waits, and is served after the unknown switch.
    manager->ActivateMenu("C", Note("C done"), MenuDeactivationType::Deactivate);
    // Two seconds cover the longer case, Deactivate: one for B to go out and one for C to come in.
    Advance(2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"done", "C done"}));
    EXPECT_EQ(manager->CurrentMenu(), c);
    // The unknown name reports an event of its own, to no menu, and the queued switch then starts
    // from none.
    EXPECT_EQ(switches, (std::vector<std::string>{"A>B", "B>-", "->C"}));
    EXPECT_FALSE(manager->IsPendingTransition());
    // Switching back to B now brings it in properly.
    manager->ActivateMenu("B", Note("B again"), MenuDeactivationType::Deactivate);
    Advance(2.0f);
    EXPECT_EQ(journal.back(), "B again");
    EXPECT_TRUE(b->sceneObject()->activeSelf());
    EXPECT_EQ(manager->CurrentMenu(), b);
}

// Both types must end in the same journal and the same events, although Hide leaves B active and
// Deactivate does not.
INSTANTIATE_TEST_SUITE_P(Types, MenuManagerUnknownNameTest,
                         ::testing::Values(UnknownNameCase{MenuDeactivationType::Deactivate},
                                           UnknownNameCase{MenuDeactivationType::Hide}));

TEST_F(MenuManagerTest, ASwitchStartedInsideAnotherSwitchsFinishKeepsWorldTapsHeldWhileItRuns)
{
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    Advance(1.0f);
    // Hide leaves B in the Active state, which later lets the queued switch back to it complete at
    // once.
    manager->ActivateMenu("C", nullptr, MenuDeactivationType::Hide);
    // While C comes in: back to the hidden B, then on to A.
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::None);
    // Both requests wait at the same time and are served in the order in which they were made.
    manager->ActivateMenu("A", nullptr, MenuDeactivationType::Deactivate);
    Advance(1.0f);
    // C's finish served B's request, which completed at once (B was still Active) and so
    // served A's, which now takes B out.
    ASSERT_EQ(b->State(), MenuState::PendingDeactivation);
    EXPECT_TRUE(manager->IsPendingTransition()) << "the outer switch must not clear the flag of the inner one";
    // This second is B's way out; A then comes in without a transition, so nothing is left
    // pending.
    Advance(1.0f);
    EXPECT_EQ(manager->CurrentMenu(), a);
    EXPECT_FALSE(manager->IsPendingTransition());
}

TEST_F(MenuManagerTest, ADestroyedMenuLeavesTheRegistryAndASwitchToItDoesNothingLater)
{
    // C is destroyed while it is idle, whereas B below is destroyed in the middle of its
    // activation.
    Engine::Object::DestroyImmediate(c->sceneObject());
    EXPECT_EQ(manager->GetMenu("C"), nullptr);
    EXPECT_EQ(manager->GetMenu("B"), b);
    manager->ActivateMenu("B", nullptr, MenuDeactivationType::Deactivate);
    Engine::Object::DestroyImmediate(b->sceneObject());
    // This is longer than the second B would have needed, so a completion that still reached for
    // the destroyed menu would have had its chance to log an error.
    Advance(1.5f);
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
}

TEST_F(MenuManagerTest, ALanguageChangeReachesTheMenusAndHiddenDialogsUntilTheManagerGoes)
{
    TestDialog* dialog = TestDialog::Instance();
    ASSERT_FALSE(dialog->IsActive());
    // Play mode is static state of the application, so the test switches it off again at its end.
    Engine::Application::SetPlaying(true);
    Qor::Localization::Localizer::PerformLocalization();
    EXPECT_EQ(dialog->updates, 1) << "the hidden dialog fills itself anew";
    dialog->Show(nullptr, nullptr);
    // The count goes from 1 to 3 because Show fills the dialog once and the language change once.
    // A second delivery of the same change would make it 4.
    Qor::Localization::Localizer::PerformLocalization();
    EXPECT_EQ(dialog->updates, 3) << "a shown dialog hears it once";
    Engine::Object::DestroyImmediate(root);
    EXPECT_EQ(MenuManager::Instance(), nullptr);
    // Nothing left to tell, and nothing fails.
    Qor::Localization::Localizer::PerformLocalization();
    Engine::Application::SetPlaying(false);
}

TEST_F(MenuManagerTest, TheDialogRegistryAnswersOverItsEntriesAndWarnsAboutOnesWithoutADialog)
{
    Engine::SceneObject* plain = Object("Plain", root);
    Engine::SceneObject* nested = Object("Nested", root);
    nested->SetActive(false);
    Object("Inner", nested)->AddComponent<WindowTests::OtherDialog>();
    // Plain comes first, so the lookups have to walk past an entry without a dialog to reach the
    // real one.
    manager->modalDialogs = {plain, dialogObject};
    EXPECT_FALSE(manager->IsAnyDialogActive());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Plain - is not of type IModalDialog!"));
    TestDialog* dialog = TestDialog::Instance();
    dialog->Show(nullptr, nullptr);
    EXPECT_TRUE(manager->IsAnyDialogActive());
    EXPECT_TRUE(manager->IsAnyBlockingDialogActive());
    // Blocking depends on the back button: with it disabled the dialog is still open but no longer
    // counts as blocking.
    dialog->enableBackButton = false;
    EXPECT_FALSE(manager->IsAnyBlockingDialogActive());

    EXPECT_EQ(manager->GetModalDialog("Dialog"), dialog);
    EXPECT_EQ(manager->GetModalDialog("Plain"), nullptr);
    EXPECT_EQ(manager->GetModalDialog<TestDialog>(), dialog);
    // A lookup by runtime type gives the registered scene object, whereas a lookup by name or by
    // template argument gives the dialog itself.
    EXPECT_EQ(manager->GetModalDialog(rttr::type::get<ModalDialog>()), dialogObject) << "derived types count";
    // The entry Nested is expected back, not the object Inner that holds the dialog.
    manager->modalDialogs.push_back(nested);
    EXPECT_EQ(manager->GetModalDialog(rttr::type::get<WindowTests::OtherDialog>()), nested)
        << "a dialog below the entry, inactive, counts";
    EXPECT_EQ(manager->FindFirstModalDialog([](IModalDialog& d) { return d.IsActive(); }), dialog);
    EXPECT_EQ(manager->FindFirstModalDialog([](IModalDialog&) { return false; }), nullptr);

    // The list now also holds Plain and a dialog that was never shown, and closing has to cope
    // with both.
    manager->CloseAllDialogs();
    EXPECT_FALSE(dialog->IsActive());
}

} // namespace
