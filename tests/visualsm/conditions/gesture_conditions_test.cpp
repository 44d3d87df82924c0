/*
 * Sends strokes through the input queue and checks when tap and swipe conditions let a transition
 * pass. Entering a state puts the condition's recognizer into the shared GestureKit, a recognized
 * gesture marks the condition valid, and the next machine update reads that mark and clears it.
 * Leaving the state takes the recognizer out of the kit. A gesture therefore counts only if it
 * comes after the entry and before the update that is to use it.
 */
#include "visualsm/conditions/gesture/swipe_gesture.h"
#include "visualsm/conditions/gesture/tap_gesture.h"

#include "engine/gestures/gesture_fixture.h"
#include "engine/gestures/gesture_kit.h"
#include "visualsm/machine_test.h"

#include <gtest/gtest.h>

#include <memory>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using Engine::Gestures::GestureKit;
using Engine::Gestures::SwipeDirection;
using Qor::StateMachine::Conditions::Gesture::SwipeGesture;
using Qor::StateMachine::Conditions::Gesture::TapGesture;

// Gestures come through the input queue, in the runtime's frames; the machine is updated by
// hand after them.
class GestureConditionsTest : public MachineTest {
protected:
    GestureConditionsTest()
    {
        GestureTests::UseScreen(GestureTests::kPhone);
        a = build.State(build.Root(), "A");
        b = build.State(build.Root(), "B");
    }
    void Gesture(const std::vector<Engine::Vector2>& path)
    {
        // Stroke gets the frame step as a callback, because queued input is consumed only as
        // frames run.
        GestureTests::Stroke(path, [this] { Step(0.05f); });
    }
    void Tap() { Gesture({{0, 0}}); }

    SerializedState* a = nullptr;
    SerializedState* b = nullptr;
};

TEST_F(GestureConditionsTest, ATapIsSeenByOneCheckOnlyAndLostWhenAnotherConditionBlocksIt)
{
    SerializedTransition* go = build.Transition(a, b);
    auto* tap = build.Condition<TapGesture>(go, "tap");
    auto* gate = build.Condition<RecordingCondition>(go, "gate");
    gate->result = false;
    auto machine = Run();
    auto* tapCopy = Copy(*machine, tap);
    machine->Start();

    Tap();
    EXPECT_TRUE(tapCopy->isValid);
    machine->Update(); // blocked by the gate; the tap is cleared after the check
    EXPECT_FALSE(tapCopy->isValid);
    Copy(*machine, gate)->result = true;
    // The gate is open now, so staying in A shows that the blocked check used the tap up. A second
    // tap is needed to move on.
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");

    Tap();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "B");
}

TEST_F(GestureConditionsTest, ASwipeOutsideItsDirectionsNeverHolds)
{
    auto* swipe = build.Condition<SwipeGesture>(build.Transition(a, b), "left");
    swipe->swipeDirection = SwipeDirection::Left;
    auto machine = Run();
    machine->Start();
    // The x values rise from 30 to 70, a swipe to the right, which a condition set to Left
    // ignores. The mirrored path below falls from -30 to -70 and holds.
    Gesture({{30, 0}, {70, 0}});
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
    Gesture({{-30, 0}, {-70, 0}});
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "B");
}

TEST_F(GestureConditionsTest, OnAnAnyStateTransitionItNeverSubscribesAndNeverHolds)
{
    auto* tap = build.Condition<TapGesture>(build.AnyState(build.Root(), b), "tap");
    auto machine = Run();
    auto* tapCopy = Copy(*machine, tap);
    machine->Start();
    Tap();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
    // The recognizer is made at the state's entry, and an any-state transition gets none, so the
    // pointer is still null after a start and a tap.
    EXPECT_EQ(tapCopy->gestureRecognizer, nullptr);
}

TEST_F(GestureConditionsTest, TheRecognizerIsMadeOnceAndInTheKitOnlyWhileItsStateLasts)
{
    auto* tap = build.Condition<TapGesture>(build.Transition(a, b), "tap");
    auto* back = build.Condition<RecordingCondition>(build.Transition(b, a), "back");
    // Holds the machine in B until the kit has been checked without the recognizer.
    back->result = false;
    auto machine = Run();
    auto* tapCopy = Copy(*machine, tap);
    machine->Start();
    // This copy shares ownership, so the recognizer stays alive through the run and the comparison
    // after the return to A really means the same object.
    const auto recognizer = tapCopy->gestureRecognizer;
    ASSERT_NE(recognizer, nullptr);
    EXPECT_TRUE(GestureKit::Current().Contains(recognizer.get()));

    Tap();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "B");
    EXPECT_FALSE(GestureKit::Current().Contains(recognizer.get()));
    Copy(*machine, back)->result = true;
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
    EXPECT_EQ(tapCopy->gestureRecognizer, recognizer);
    EXPECT_TRUE(GestureKit::Current().Contains(recognizer.get()));
}

TEST_F(GestureConditionsTest, ARuntimeDisposedWithoutExitLeavesNoRecognizerInTheKit)
{
    auto* tap = build.Condition<TapGesture>(build.Transition(a, b), "tap");
    auto machine = Run();
    auto* tapCopy = Copy(*machine, tap);
    machine->Start();
    const auto recognizer = tapCopy->gestureRecognizer; // kept alive past the condition
    // Disposing without a stop skips the state's exit, so the recognizer has to leave the kit by
    // another way than OnStateExit.
    machine->Dispose();
    Step(0.05f);
    EXPECT_FALSE(GestureKit::Current().Contains(recognizer.get()));
    Tap(); // heard by no one: the condition is gone
}

} // namespace
} // namespace VisualSmTests
