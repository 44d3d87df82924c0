/*
 * Checks position transitions one by one and then as parts of a window. The single tests look at
 * the tween behind a transition, its ease, direction, delay and duration, and at when its
 * callbacks come; the window tests go through the container extension or a menu and look at which
 * callbacks survive a change of direction. A shown part stands at height 0 and a hidden one at
 * -10, the offset the fixture authors. Settings that shape the tween go in before the window is
 * switched on, which is why Make takes a configure function.
 */
#include "ui/framework/window/transition/abstract_transition.h"

#include "ui/framework/window/menu.h"
#include "ui/framework/window/transition/abstract_transition_extension.h"
#include "ui/framework/window/transition/itransition_container_extension.h"
#include "ui/framework/window/transition/position_transition.h"
#include "ui/framework/window/window_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/reflection/registration.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Qor::UI::Transition;
using Engine::TweenEaseType;
using E = TweenEaseType;

class TransitionTest : public WindowTests::WindowTest {
protected:
    // A transition on a window that is switched on once `configure` has set it up.
    PositionTransition* Make(int type = kBoth, float time = 1.0f,
                             const std::function<void(PositionTransition&)>& configure = nullptr)
    {
        // Kept in the member as well, so that a test can reach the window of the transition it
        // gets back.
        window = Object("Window");
        window->SetActive(false);
        PositionTransition* transition = AddTransition(window, type, time);
        // Runs after the type, time and offset are set, so it can replace them, and while the
        // window is still inactive, so the first activation already sees the result.
        if (configure)
            configure(*transition);
        window->SetActive(true);
        return transition;
    }
    AbstractTransition::TransitionCallback Count(int& counter)
    {
        // Holds the counter by reference, so the counter has to outlive every tween that may still
        // call back.
        return [&counter](AbstractTransition&) { ++counter; };
    }
    Engine::SceneObject* window = nullptr;
};

TEST_F(TransitionTest, TheEaseInversionSwapsInAndOutOfEachFamilyAndLeavesTheRestAlone)
{
    // Pairs are tested both ways round, so one row covers two eases: SineIn must give SineOut and
    // SineOut must give SineIn.
    const std::pair<E, E> swapped[] = {{E::SineIn, E::SineOut},       {E::QuadIn, E::QuadOut},
                                       {E::CubicIn, E::CubicOut},     {E::QuartIn, E::QuartOut},
                                       {E::QuintIn, E::QuintOut},     {E::ExpoIn, E::ExpoOut},
                                       {E::CircIn, E::CircOut},       {E::ElasticIn, E::ElasticOut},
                                       {E::BackIn, E::BackOut},       {E::BounceIn, E::BounceOut}};
    for (const auto& [in, out] : swapped) {
        EXPECT_EQ(AbstractTransition::GetInvertedEaseType(in), out) << static_cast<int>(in);
        EXPECT_EQ(AbstractTransition::GetInvertedEaseType(out), in) << static_cast<int>(out);
    }
    // Eases that are symmetric or have no in or out partner must come back as they are.
    const E unchanged[] = {E::Linear,     E::SineInOut,  E::QuadInOut,    E::CubicInOut, E::QuartInOut,
                           E::QuintInOut, E::ExpoInOut,  E::CircInOut,    E::ElasticInOut, E::Punch,
                           E::BackInOut,  E::BounceInOut, E::AnimationCurve};
    for (E ease : unchanged)
        EXPECT_EQ(AbstractTransition::GetInvertedEaseType(ease), ease) << static_cast<int>(ease);
}

TEST_F(TransitionTest, TheTweenInPlaysBackwardWithTheMirroredEaseAndTheTweenOutForwardAsAuthored)
{
    PositionTransition* transition = Make();
    // The same ease both ways, so that a difference between the two tweens can come only from the
    // direction.
    transition->easeIn = E::QuadOut;
    transition->easeOut = E::QuadOut;
    transition->TweenIn(-1.0f, nullptr, nullptr);
    // Playing backward mirrors the ease, so the opposite one is set to get the authored motion. A
    // quarter of the way in, QuadIn read backward stands at 0.75 * 0.75 = 0.5625, so 0.4375 is
    // covered, just what QuadOut gives at 0.25.
    EXPECT_EQ(transition->CurrentTween()->ease(), E::QuadIn);
    EXPECT_TRUE(transition->CurrentTween()->isReversed());
    transition->TweenOut(-1.0f, nullptr, nullptr);
    EXPECT_EQ(transition->CurrentTween()->ease(), E::QuadOut);
    EXPECT_FALSE(transition->CurrentTween()->isReversed());
    transition->invert = true;
    transition->TweenOut(-1.0f, nullptr, nullptr);
    EXPECT_TRUE(transition->CurrentTween()->isReversed()) << "inverted, the tween-out plays backward";
}

TEST_F(TransitionTest, ADelayGivenOnceStaysForLaterTweensThatPassMinusOne)
{
    PositionTransition* transition = Make(kOut);
    transition->SetDelay(0.5f);
    int done = 0;
    transition->TweenOut(-1.0f, nullptr, Count(done));
    // Eight frames, exactly the delay: the part must not have moved yet.
    Advance(0.5f);
    EXPECT_NEAR(Height(transition), 0.0f, 1e-4f) << "still waiting";
    // Brings the clock to 1.5 s, the 0.5 s delay plus the tween of one second.
    Advance(1.0f);
    EXPECT_EQ(done, 1);
    // The -1 must not have been stored as the delay, neither in the transition nor in its tween.
    EXPECT_FLOAT_EQ(transition->delay, 0.5f);
    EXPECT_FLOAT_EQ(transition->CurrentTween()->delay(), 0.5f);
}

struct SpeedCase {
    // Zero leaves the duration to be worked out from the offset and the speed.
    float time;
    float speed;
    Engine::Vector3 offset;
    // The duration expected of the tween, in seconds.
    float duration;
};

class TransitionSpeedTest : public TransitionTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(TransitionSpeedTest, APositionWithoutATimeTakesItsLengthOverTheSpeed)
{
    const SpeedCase c = GetParam();
    PositionTransition* transition = Make(kBoth, c.time, [c](PositionTransition& t) {
        t.speed = c.speed;
        t.position = c.offset;
    });
    // Read with no TweenIn or TweenOut before it, so the speed and the offset had to be set in the
    // configure function.
    EXPECT_FLOAT_EQ(transition->CurrentTween()->duration(), GetParam().duration);
}

// The offset (30, 40, 0) is 50 long, so at speed 100 it takes 0.5 s. No length still gives 0.001 s
// rather than zero, a time of 2 s wins over the speed, and a negative speed gives a duration of 0.
INSTANTIATE_TEST_SUITE_P(Cases, TransitionSpeedTest,
                         ::testing::Values(SpeedCase{0.0f, 100.0f, {30.0f, 40.0f, 0.0f}, 0.5f},
                                           SpeedCase{0.0f, 100.0f, {0.0f, 0.0f, 0.0f}, 0.001f},
                                           SpeedCase{2.0f, 100.0f, {30.0f, 40.0f, 0.0f}, 2.0f},
                                           SpeedCase{0.0f, -1.0f, {30.0f, 40.0f, 0.0f}, 0.0f}));

TEST_F(TransitionTest, AZeroDurationTransitionCompletesOnceAndOnlyFromAStep)
{
    PositionTransition* transition = Make(kOut, 0.0f);
    int done = 0;
    transition->TweenOut(-1.0f, nullptr, Count(done));
    EXPECT_EQ(done, 0) << "never inside the call";
    // A single frame is enough to finish it, callback and end position included.
    Step(kFrame);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(Height(transition), -10.0f, 1e-4f);
    Advance(1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionTest, TheColliderIsOffDuringTheTweenAndOnAtItsEndWhateverItWasBefore)
{
    Engine::BoxCollider* collider = nullptr;
    PositionTransition* transition = Make(kOut, 1.0f, [&collider](PositionTransition& t) {
        collider = t.sceneObject()->AddComponent<Engine::BoxCollider>();
    });
    // Switched off first to tell switching on from restoring: a transition that put back the
    // earlier state would leave it off at the end.
    collider->SetEnabled(false);
    transition->TweenOut(-1.0f, nullptr, nullptr);
    EXPECT_FALSE(collider->enabled());
    Advance(1.0f);
    EXPECT_TRUE(collider->enabled());
}

// Disabling a transition that tweens out puts it back at its shown end: the start of its
// tween, or its end when inverted.
class TransitionDisableTest : public TransitionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransitionDisableTest, DisablingAnOutOnlyTransitionSnapsItToItsShownEnd)
{
    PositionTransition* transition = Make(kOut);
    transition->invert = GetParam();
    transition->DoReset(); // at the shown end
    transition->TweenOut(-1.0f, nullptr, nullptr);
    // Half of the one-second tween, so that neither end is reached by itself and the snap shows.
    Advance(0.5f);
    transition->SetEnabled(false);
    // The shown end lies at 0 s of the tween, or at its full 1 s when inverted.
    EXPECT_NEAR(transition->CurrentTween()->elapsed(), GetParam() ? 1.0f : 0.0f, 1e-4f);
    EXPECT_EQ(transition->CurrentTween()->state(), Engine::TweenState::Paused);
}

INSTANTIATE_TEST_SUITE_P(Inverted, TransitionDisableTest, ::testing::Bool());

// The container of a window of transitions.
class Window : public Qor::UI::Window::Menu {
    RTTR_ENABLE(Qor::UI::Window::Menu)
};

TEST_F(TransitionTest, AWindowWithNoTransitionOfTheDirectionCompletesAtOnce)
{
    window = Object("Window");
    auto* container = window->AddComponent<Window>();
    AddTransition(window, kOut);
    // Of the right direction but disabled, so it must not count; otherwise the window would wait
    // for a tween that does not run.
    AddTransition(window, kIn)->SetEnabled(false);
    int done = 0;
    ITransitionContainerExtension::TweenIn(*container, [&done] { ++done; });
    // No frame was stepped, so the callback came inside the call.
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionTest, TurningAWindowRoundMidWayReportsOnlyTheTweenIn)
{
    window = Object("Window");
    auto* container = window->AddComponent<Window>();
    auto* part = AddTransition(window, kBoth);
    // Half as long as the other part, so the two are at different points of their way when the
    // window turns round.
    AddTransition(window, kBoth, 0.5f, "Short");
    ITransitionContainerExtension::GoTo(*container, 0.0f); // shown
    ITransitionContainerExtension::TweenOut(*container, Note("out"));
    Advance(0.25f);
    ITransitionContainerExtension::TweenIn(*container, Note("in"));
    // As long as the way out lasted: the tweens turn back from where they stood, so both parts are
    // home again after 0.25 s.
    Advance(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"in"}));
    EXPECT_NEAR(Height(part), 0.0f, 1e-4f);
    // Long enough for the dropped tween-out to have ended, had it gone on; no late "out" may
    // appear.
    Advance(2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"in"}));
}

TEST_F(TransitionTest, AWindowOfAnInOnlyAndAnOutOnlyTransitionReversedMidWayStaysIn)
{
    window = Object("Menu");
    window->SetActive(false);
    auto* menu = window->AddComponent<WindowTests::CountingMenu>();
    AddTransition(window, kIn, 1.0f, "InOnly");
    AddTransition(window, kOut, 1.0f, "OutOnly");
    menu->Activate(nullptr);
    // Lets the in-only part finish, so that the menu is fully in before it is sent out.
    Advance(1.0f);
    ASSERT_TRUE(menu->IsActive());
    menu->Deactivate(Note("out"));
    Advance(0.5f);
    // Comes half-way through the out-only part's second. That part has no tween-in of its own to
    // replace the running one, which is what makes its end a risk to the menu.
    menu->Activate(Note("in"));
    Advance(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"in"})) << "the out-only tween's end reports nothing";
    EXPECT_TRUE(menu->IsActive());
    // The end of the old tween-out must not switch the window's object off under the active menu.
    EXPECT_TRUE(window->activeSelf());
}

TEST_F(TransitionTest, ATransitionDestroyedMidTweenReportsNothing)
{
    PositionTransition* transition = Make(kOut);
    int done = 0;
    transition->TweenOut(-1.0f, nullptr, Count(done));
    Advance(0.5f);
    Engine::Object::DestroyImmediate(transition);
    // Goes beyond the half second the tween had left, when its callback would have been due.
    Advance(1.0f);
    EXPECT_EQ(done, 0);
}

} // namespace

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Window>("TransitionTests.Window");
}
