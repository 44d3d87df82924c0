/*
 * Takes menus and splash screens through showing and hiding on a simulated clock and checks their
 * state, their visibility and the order of their callbacks. Callbacks made by Note and the
 * completion events write to one journal, Advance moves the time, and the journal is then compared
 * as a whole. The menu tests call a menu directly, while the splash tests let a menu manager run
 * the chain and only watch which menu is current.
 */
#include "ui/framework/canvas/canvas_event_listener.h"
#include "ui/framework/window/menu.h"

#include "ui/framework/window/menu_manager.h"
#include "ui/framework/window/splash_screen.h"
#include "ui/framework/window/window_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/reflection/registration.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Qor::UI::Window;
using WindowTests::CountingMenu;

class MenuTest : public WindowTests::WindowTest {
protected:
    // A menu with the given number of transitions, shown or not.
    CountingMenu* MakeMenu(int transitions, const std::string& name = "Menu")
    {
        Engine::SceneObject* object = Object(name);
        // Switched off before the menu is added, so the menu starts hidden and an active object
        // later proves that something showed it.
        object->SetActive(false);
        auto* menu = object->AddComponent<CountingMenu>();
        // The parts share one length, so Advance(1.0f) finishes them together however many there
        // are.
        for (int i = 0; i < transitions; ++i)
            AddTransition(object, kBoth, 1.0f, "Part" + std::to_string(i));
        return menu;
    }
    void Listen(Menu* menu)
    {
        // The events go into the same journal as the Note callbacks, which makes the order between
        // the two visible.
        menu->OnActivationCompleted().Add([this](IWindow&) { journal.push_back("activated"); });
        menu->OnDeactivationCompleted().Add([this](IWindow&) { journal.push_back("deactivated"); });
    }
};

TEST_F(MenuTest, ActivatingAnActiveMenuOrDeactivatingADeactivatedOneCompletesAtOnceWithoutShowing)
{
    CountingMenu* menu = MakeMenu(1);
    Listen(menu);
    // A new menu counts as deactivated, so this completes within the call, the callback before the
    // event.
    menu->Deactivate(Note("cb"));
    EXPECT_EQ(journal, (std::vector<std::string>{"cb", "deactivated"}));
    // Sets the state alone and leaves the object off; had Activate shown the menu, the activeSelf
    // check below would fail.
    menu->SetState(MenuState::Active);
    menu->Activate(Note("cb"));
    EXPECT_EQ(journal, (std::vector<std::string>{"cb", "deactivated", "cb", "activated"}));
    EXPECT_FALSE(menu->sceneObject()->activeSelf()) << "nothing shown";
    EXPECT_EQ(menu->activations, 0);
}

// Zero, one and two transitions: without any, each direction completes within the call;
// with some, at the end of the longest tween.
class MenuTransitionCountTest : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(MenuTransitionCountTest, ActivationAndDeactivationCompleteWhenTheirTweensDo)
{
    CountingMenu* menu = MakeMenu(GetParam());
    Listen(menu);
    // Without transitions the state is final as soon as the call returns; with one or two it is
    // still pending until the clock has moved.
    const bool instant = GetParam() == 0;
    menu->Activate(Note("in"));
    EXPECT_EQ(menu->IsActive(), instant);
    // The object is on from the start of the activation, since the tween has to be seen.
    EXPECT_TRUE(menu->sceneObject()->activeSelf());
    Advance(1.0f);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"in", "activated"}));
    menu->Deactivate(Note("out"));
    EXPECT_EQ(menu->IsDeactivated(), instant);
    Advance(1.0f);
    EXPECT_TRUE(menu->IsDeactivated());
    EXPECT_FALSE(menu->sceneObject()->activeSelf());
    // The order differs by direction: coming in, the callback precedes the event; going out, the
    // event precedes the callback. A deactivation that finds the menu already deactivated calls
    // back first, as the test above shows.
    EXPECT_EQ(journal, (std::vector<std::string>{"in", "activated", "deactivated", "out"}));
    EXPECT_EQ(menu->activations, 1);
}

INSTANTIATE_TEST_SUITE_P(Transitions, MenuTransitionCountTest, ::testing::Values(0, 1, 2));

TEST_F(MenuTest, WithoutWaitingForTheTweenInTheCallbackRunsBeforeTheMenuIsActive)
{
    CountingMenu* menu = MakeMenu(1);
    // With the two flags off, the callbacks run inside Activate and Deactivate, while the events
    // and the final state still wait for the tween.
    menu->waitTweenIn = false;
    menu->waitTweenOut = false;
    Listen(menu);
    menu->Activate(Note("in"));
    EXPECT_EQ(journal, (std::vector<std::string>{"in"}));
    EXPECT_EQ(menu->State(), MenuState::PendingActivation);
    Advance(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"in", "activated"}));
    menu->Deactivate(Note("out"));
    EXPECT_EQ(journal.back(), "out");
    EXPECT_TRUE(menu->sceneObject()->activeSelf()) << "still going out";
    Advance(1.0f);
    EXPECT_EQ(journal.back(), "deactivated");
    EXPECT_FALSE(menu->sceneObject()->activeSelf());
}

TEST_F(MenuTest, OnlyActivateRunsOnActivateAndTheTransitionsAreCollectedOnce)
{
    CountingMenu* menu = MakeMenu(1);
    // The immediate form makes the menu active without running OnActivate, so the count stays at
    // 0.
    menu->ActivateImmediately();
    EXPECT_EQ(menu->activations, 0);
    EXPECT_TRUE(menu->IsActive());
    menu->DeactivateImmediately();
    menu->Activate(nullptr);
    menu->Activate(nullptr); // again while it comes in
    // Both calls count, the one made during the activation too, so OnActivate must bear being run
    // again before the menu is active.
    EXPECT_EQ(menu->activations, 2);
    ASSERT_EQ(menu->Transitions().size(), 1u);
    // The list has been collected by now, so transitions have to be on the object before the menu
    // first uses them.
    AddTransition(menu->sceneObject(), kBoth, 1.0f, "Late");
    EXPECT_EQ(menu->Transitions().size(), 1u) << "a transition added later is not part of it";
}

TEST_F(MenuTest, EachCallerOfAnActivationUnderWayIsCalledBackOnceAndATurnRoundDropsThem)
{
    CountingMenu* menu = MakeMenu(1);
    menu->Activate(Note("first"));
    Advance(0.5f);
    // Joins the activation half way through; its callback is queued behind the first and both run
    // at the same end.
    menu->Activate(Note("second"));
    Advance(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    menu->Deactivate(Note("out 1"));
    menu->Deactivate(Note("out 2"));
    Advance(0.5f);
    // Turns the menu round half way out, which drops "out 1" and "out 2".
    menu->Activate(Note("back"));
    // Longer than either direction takes, so a dropped callback that still ran would appear in the
    // journal.
    Advance(2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "back"}))
        << "the interrupted deactivation never completes";
    EXPECT_TRUE(menu->IsActive());
}

TEST_F(MenuTest, ShowingWithTransitionsSkippedPutsEveryTransitionAtItsShownEnd)
{
    CountingMenu* menu = MakeMenu(2);
    auto* plain = menu->Transitions()[0].Get();
    auto* inverted = menu->Transitions()[1].Get();
    inverted->invert = true;
    inverted->transform()->SetLocalPosition({0.0f, -10.0f, 0.0f}); // authored at its hidden end
    menu->Show(true);
    EXPECT_NEAR(Height(plain), 0.0f, 1e-4f);
    // It starts at -10 and its tween moves it by another -10, so its shown end is -20; the plain
    // one is shown at 0, where it was authored.
    EXPECT_NEAR(Height(inverted), -20.0f, 1e-4f) << "an inverted transition is shown at the end of its tween";
    menu->Hide();
    menu->Show(false);
    EXPECT_NEAR(Height(plain), -10.0f, 1e-4f) << "at the hidden end until tweened in";
    EXPECT_NEAR(Height(inverted), -10.0f, 1e-4f);
}

TEST_F(MenuTest, SetInteractableReachesTheCanvasGroupListenersScrollViewsAndScrollBarsInactiveOnesIncluded)
{
    CountingMenu* menu = MakeMenu(0);
    auto* group = menu->sceneObject()->AddComponent<Engine::CanvasGroup>();
    // The scroll view's own object is off and the listener sits on a child of it, so a search that
    // skipped inactive objects would miss both.
    Engine::SceneObject* hidden = Object("Hidden", menu->sceneObject());
    hidden->SetActive(false);
    auto* scroll = hidden->AddComponent<Engine::ScrollRect>();
    auto* bar = Object("Bar", menu->sceneObject())->AddComponent<Engine::Scrollbar>();
    auto* listener = Qor::UI::Canvas::CanvasEventListener::Get(Object("Button", hidden));
    menu->SetInteractable(false);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(listener->Interactable());
    // A scroll view is switched through enabled, the group, the listener and the bar through their
    // interactable state.
    EXPECT_FALSE(scroll->enabled());
    EXPECT_FALSE(bar->interactable());
    menu->SetInteractable(true);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(listener->Interactable());
    EXPECT_TRUE(scroll->enabled());
    EXPECT_TRUE(bar->interactable());
}

// A splash chain under a manager: the first splash screen, a second that declines to be
// shown, and the game view.
class DecliningSplash : public SplashScreen {
    // Names the base class to RTTR, so that the type is known as a kind of SplashScreen.
    RTTR_ENABLE(Qor::UI::Window::SplashScreen)
public:
    bool ShouldDisplaySplash() override { return false; }
};

class SplashScreenTest : public WindowTests::WindowTest {
protected:
    // The tree is put together under a switched-off root, so the manager comes alive with its
    // menus, links and start menu in place.
    void SetUp() override
    {
        root = Object("Menus");
        root->SetActive(false);
        splash = Object("Splash", root)->AddComponent<SplashScreen>();
        declined = Object("Declined", root)->AddComponent<DecliningSplash>();
        gameView = Object("GameView", root)->AddComponent<Menu>();
        // Both links are set on the first splash: nextSplash is tried first and nextMenu is taken
        // when that one declines. The declining splash gets no links of its own.
        splash->nextSplash = declined;
        splash->nextMenu = gameView;
        manager = root->AddComponent<MenuManager>();
        manager->startMenu = "Splash";
        root->SetActive(true);
    }

    // Plain pointers into the scene. Once the chain has reached the game view, splash and declined
    // point at destroyed objects and must not be followed.
    Engine::SceneObject* root = nullptr;
    SplashScreen* splash = nullptr;
    DecliningSplash* declined = nullptr;
    Menu* gameView = nullptr;
    MenuManager* manager = nullptr;
};

TEST_F(SplashScreenTest, ASplashWhoseNextSplashDeclinesGoesStraightToTheNextMenuAndTakesItAlong)
{
    Step(kFrame);
    EXPECT_EQ(manager->CurrentMenu(), splash);
    Advance(2.9f);
    EXPECT_EQ(manager->CurrentMenu(), splash) << "game time short of the duration";
    // No duration is set here, so the default counts: it is not over after 2.9 seconds and a
    // frame, but is over 0.2 seconds later.
    Advance(0.2f);
    EXPECT_EQ(manager->CurrentMenu(), gameView);
    EXPECT_EQ(manager->GetMenu("Splash"), nullptr) << "switched off, destroyed, gone from the registry";
    EXPECT_EQ(manager->GetMenu("Declined"), nullptr) << "the declined splash went with it";
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

TEST_F(SplashScreenTest, ASplashWithoutTargetWarnsAndStays)
{
    // The links are cleared before the clock moves, so the splash finds neither when its time is
    // up.
    splash->nextSplash = nullptr;
    splash->nextMenu = nullptr;
    // Past the default duration, which the test above places below about 3.1 seconds.
    Advance(3.5f);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "SplashScreen: no target menu defined! Splash screen won't close"));
    EXPECT_EQ(manager->CurrentMenu(), splash);
    EXPECT_TRUE(splash->sceneObject()->activeSelf());
}

} // namespace

// DecliningSplash is in an unnamed namespace, so no other source file can name it and it has to be
// registered here.
RTTR_REGISTRATION
{
    Engine::Reflection::Class<DecliningSplash>("MenuTests.DecliningSplash");
}
