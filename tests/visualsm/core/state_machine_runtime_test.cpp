/*
 * Drives a state machine runtime through starting, frame updates, pauses, nested state changes and
 * disposal, and checks the outcome mostly by the exact order of hook calls. A test first authors
 * states, transitions and conditions through build, then calls Run, whose runtime works on a copy
 * of that graph. Changes made after Run therefore have to go through Copy to reach the running
 * objects. TakeJournal empties the shared journal as it reads it, so calling it before a step
 * limits the next check to that step's hooks.
 */
#include "visualsm/machine_test.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using Strings = std::vector<std::string>;

class RuntimeTest : public MachineTest {
protected:
    // Two states A and B, each with a recording action of its name; A -> B guarded by a
    // recording condition "go" that starts false.
    void TwoStates()
    {
        a = build.State(build.Root(), "A");
        b = build.State(build.Root(), "B");
        build.Action<RecordingAction>(a, "a");
        build.Action<RecordingAction>(b, "b");
        go = build.Condition<RecordingCondition>(build.Transition(a, b), "go");
        // Set before Run, so the running copy starts with false too.
        go->result = false;
    }
    // These are the authored originals; pass them to Copy to reach the objects a running machine
    // uses.
    SerializedState* a = nullptr;
    SerializedState* b = nullptr;
    RecordingCondition* go = nullptr;
};

TEST_F(RuntimeTest, AFrameTestsOnceThenUpdatesTheStateItEndsIn)
{
    TwoStates();
    auto machine = Run();
    machine->Start();
    EXPECT_EQ(TakeJournal(), (Strings{"a.enter", "go.entered"}));

    machine->Update();
    // Conditions are tested before the update and told of it afterwards, so a transition that
    // fires keeps the old state from updating.
    EXPECT_EQ(TakeJournal(), (Strings{"go.validate", "a.update", "go.updated"}));

    Copy(*machine, go)->result = true;
    Step();
    machine->Update();
    // The state left gets no update; the state entered gets its enter and its update.
    EXPECT_EQ(TakeJournal(), (Strings{"go.validate", "go.transitioned", "a.exit", "go.exit", "b.enter", "b.update"}));
    EXPECT_EQ(machine->State()->name(), "B");
    // Time restarts on entry and the entering frame counts, so B stands at one frame's delta
    // although the machine has already run through two updates.
    EXPECT_FLOAT_EQ(machine->Time(), Engine::Time::unscaledDeltaTime());
}

TEST_F(RuntimeTest, AnyStateTransitionsOfEveryMachineComeFirstAndOnlyTheWinnerHears)
{
    SerializedStateMachine* child = build.Machine(build.Root(), "Child");
    SerializedState* start = build.State(build.Root(), "Start");
    SerializedState* own = build.State(build.Root(), "Own");
    SerializedState* far = build.State(child, "Far");
    build.Condition<RecordingCondition>(build.Transition(start, own), "own");
    // The child machine's any-state transition fires although the state is in the root.
    build.Condition<RecordingCondition>(build.AnyState(child, far), "childAny");

    auto machine = Run();
    machine->Start();
    TakeJournal();
    // Both conditions would pass, so only the order decides: the current state's own transition
    // would lead to Own, but childAny is tried first.
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "Far");
    // The own transition is neither tested nor told; its condition only hears the exit.
    EXPECT_EQ(TakeJournal(), (Strings{"childAny.validate", "childAny.transitioned", "own.exit"}));
}

TEST_F(RuntimeTest, ATransitionToTheCurrentStateIsTakenWithoutLeavingIt)
{
    SerializedState* a = build.State(build.Root(), "A");
    build.Action<RecordingAction>(a, "a");
    build.Condition<RecordingCondition>(build.Transition(a, a), "self");
    auto machine = Run();
    machine->Start();
    TakeJournal();
    for (int i = 0; i < 3; ++i) {
        Step();
        machine->Update();
    }
    // Neither a.exit nor a.enter occurs, and the frame's update follows the transition as it would
    // without one.
    const Strings frame{"self.validate", "self.transitioned", "a.update", "self.updated"};
    Strings expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(TakeJournal(), expected);
    // Since the state is never left, its time is not reset and the three frames add up.
    EXPECT_FLOAT_EQ(machine->Time(), 3 * Engine::Time::unscaledDeltaTime());
}

TEST_F(RuntimeTest, StartEntersBeforeRunningWhilePlayRunsFirst)
{
    SerializedState* a = build.State(build.Root(), "A");
    build.Action<RecordingAction>(a, "a");
    auto machine = Run();
    // Starts as true so that the first check can only pass if the enter hook really ran and stored
    // false.
    bool runningAtEntry = true;
    static_cast<RecordingAction*>(Copy(*machine, a)->GetActionAt(0))->script = [&](const std::string& hook) {
        if (hook == "enter")
            runningAtEntry = machine->IsRunning();
    };
    machine->Start();
    EXPECT_FALSE(runningAtEntry);
    machine->Stop();
    machine->Play("A");
    EXPECT_TRUE(runningAtEntry);
    machine->Play("nothing");
    EXPECT_EQ(machine->State()->name(), "A");
}

TEST_F(RuntimeTest, PausesAreCountedAcrossStopAndStartAndTimeRunsWhilePaused)
{
    build.State(build.Root(), "A");
    auto machine = Run();
    machine->Start();
    machine->Pause();
    machine->Stop();
    machine->Start();
    machine->Pause();
    // The count is 1 after the first Pause, survives Stop and Start, reaches 2 and drops back to 1
    // here, so the machine is still paused.
    machine->Continue();
    EXPECT_TRUE(machine->IsPaused());
    EXPECT_EQ(machine->PauseCount(), 1);
    Step();
    machine->Update();
    EXPECT_GT(machine->Time(), 0.0f);
    machine->Continue();
    EXPECT_TRUE(machine->IsRunning());
    // One Continue too many must not push the count below zero, or the next Pause would only bring
    // it back to zero.
    machine->Continue();
    EXPECT_TRUE(machine->IsRunning());
    EXPECT_EQ(machine->PauseCount(), 0);
}

TEST_F(RuntimeTest, StopExitsOnceAndNoStateMeansAnErrorAndOnlyTime)
{
    TwoStates();
    auto machine = Run();
    machine->Start();
    TakeJournal();
    machine->Stop();
    machine->Stop();
    EXPECT_EQ(TakeJournal(), (Strings{"a.exit", "go.exit"}));
    EXPECT_TRUE(machine->Transitions().empty());

    ControllerBuilder empty("Empty");
    StateMachineRuntime idle(empty.Controller());
    // With no state to enter, Start logs an error but still sets the runtime running, with a null
    // state that callers have to expect.
    idle.Start();
    EXPECT_TRUE(log_.Contains("No first valid state found."));
    EXPECT_TRUE(idle.IsRunning());
    EXPECT_EQ(idle.State(), nullptr);
}

TEST_F(RuntimeTest, PerFrameHooksReachActionsOnlyWhileRunningWithAState)
{
    TwoStates();
    auto machine = Run();
    machine->FixedUpdate();
    machine->Start();
    machine->Pause();
    machine->LateUpdate();
    machine->Continue();
    TakeJournal();
    machine->FixedUpdate();
    machine->LateUpdate();
    machine->OnAnimatorIK(2);
    EXPECT_EQ(TakeJournal(), (Strings{"a.fixed", "a.late", "a.ik2"}));
}

TEST_F(RuntimeTest, DisabledActionsHearNothingAndAChangeAppliesAtTheNextDispatch)
{
    TwoStates();
    auto machine = Run();
    auto* copyA = Copy(*machine, a);
    SerializedAction* action = copyA->GetActionAt(0);
    // Disabled before Start, so A is entered without a.enter; go still hears the entry, because
    // the flag belongs to the action alone.
    action->SetEnabled(false);
    machine->Start();
    machine->Update();
    // Enabling it does not make up for the missed enter: the next hook is a.update. Disabling it
    // before Stop likewise drops a.exit.
    action->SetEnabled(true);
    machine->Update();
    action->SetEnabled(false);
    machine->Stop();
    EXPECT_EQ(TakeJournal(), (Strings{"go.entered", "go.validate", "go.updated", "go.validate", "a.update", "go.updated",
                                      "go.exit"}));
}

// An exception from one hook is reported with the state and the hook, and the dispatch
// goes on: the state is fully entered, and a throwing Validate counts as false.
TEST_F(RuntimeTest, AThrowingHookIsContainedAndTheDispatchGoesOn)
{
    TwoStates();
    // A second action behind the throwing one shows whether the rest of the dispatch still runs.
    build.Action<RecordingAction>(a, "after");
    auto machine = Run();
    static_cast<RecordingAction*>(Copy(*machine, a)->GetActionAt(0))->script = [](const std::string& hook) {
        if (hook == "enter")
            throw std::runtime_error("boom");
    };
    auto* copyGo = Copy(*machine, go);
    // With result true, only the exception can keep the machine in A.
    copyGo->result = true;
    copyGo->script = [](const std::string& hook) {
        if (hook == "validate")
            throw std::runtime_error("bad test");
    };
    machine->Start();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
    const Strings journal = TakeJournal();
    EXPECT_EQ(journal.front(), "a.enter");
    EXPECT_EQ(journal[1], "after.enter");
    EXPECT_TRUE(log_.Contains("OnStateEnter"));
    EXPECT_TRUE(log_.Contains("'A'"));
    EXPECT_TRUE(log_.Contains("Validate"));
}

// A change asked for from inside a state change waits until that change is complete.
TEST_F(RuntimeTest, AStateChangeAskedForInsideAnotherIsHeldUntilItReturns)
{
    TwoStates();
    SerializedState* c = build.State(build.Root(), "C");
    build.Action<RecordingAction>(c, "c");
    build.Action<RecordingAction>(a, "a2");
    auto machine = Run();
    SerializedState* copyC = Copy(*machine, c);
    static_cast<RecordingAction*>(Copy(*machine, a)->GetActionAt(0))->script = [&](const std::string& hook) {
        if (hook == "enter")
            machine->SetState(copyC);
    };
    machine->Start();
    // The held change starts only after go.entered, the last hook of A's entry. Switching at once
    // would have exited a2 and go before they were entered.
    EXPECT_EQ(TakeJournal(), (Strings{"a.enter", "a2.enter", "go.entered", "a.exit", "a2.exit", "go.exit", "c.enter"}));
    EXPECT_EQ(machine->State(), copyC);
    EXPECT_TRUE(machine->IsRunning());
}

TEST_F(RuntimeTest, HeldChangesThatLoopAreCutWithOneError)
{
    TwoStates();
    auto machine = Run();
    SerializedState* copyA = Copy(*machine, a);
    SerializedState* copyB = Copy(*machine, b);
    // Each entry asks for the other state, so the held requests would never run out without a
    // limit.
    static_cast<RecordingAction*>(copyA->GetActionAt(0))->script = [&](const std::string& hook) {
        if (hook == "enter")
            machine->SetState(copyB);
    };
    static_cast<RecordingAction*>(copyB->GetActionAt(0))->script = [&](const std::string& hook) {
        if (hook == "enter")
            machine->SetState(copyA);
    };
    machine->Start();
    EXPECT_TRUE(log_.Contains("loop"));
    // The last hook of an entry tells which state it was: A ends with go.entered, B with b.enter,
    // as B has no outgoing transition whose condition could hear it.
    const Strings journal = TakeJournal();
    // Every state entered was entered in full, and the runtime stays in the last one.
    EXPECT_EQ(journal.back(), std::string(machine->State() == copyA ? "go.entered" : "b.enter"));
}

TEST_F(RuntimeTest, AnEntryCycleIsCutAndTheTransitionIsNotTaken)
{
    SerializedStateMachine* loop = build.Machine(build.Root(), "Loop");
    SerializedState* a = build.State(build.Root(), "A");
    build.State(loop, "Inner");
    build.Entry(loop, nullptr, loop); // entering Loop enters Loop again
    // The condition passes, but its target resolves to no state, so the machine stays in A and
    // into.transitioned is not sent.
    build.Condition<RecordingCondition>(build.Transition(a, nullptr, loop), "into");
    auto machine = Run();
    machine->Start();
    TakeJournal();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
    EXPECT_TRUE(log_.Contains("Loop"));
    const Strings journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "into.transitioned"), 0);
}

TEST_F(RuntimeTest, ExitTransitionsContinueThroughTheParentsGraphTransitions)
{
    SerializedStateMachine* child = build.Machine(build.Root(), "Child");
    SerializedState* start = build.State(build.Root(), "Start");
    SerializedState* after = build.State(build.Root(), "After");
    SerializedState* inner = build.State(child, "Inner");
    // A null state with a machine given enters that machine; with both null the transition exits
    // its own machine.
    build.Transition(start, nullptr, child);
    build.Transition(inner, nullptr, nullptr); // exit
    build.GraphTransition(build.Root(), child, after);
    auto machine = Run();
    machine->Start();
    // No transition here has a condition, so each Update takes one: Start to Inner, then out of
    // Child and along the root's graph transition to After.
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "Inner");
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "After");
}

// An exit stored as an any-state transition of a child machine leaves that child from any
// state, even one of the root; one stored on the root has nowhere to go and never fires.
TEST_F(RuntimeTest, AnyStateExitsLeaveTheirMachineFromAnyState)
{
    SerializedStateMachine* child = build.Machine(build.Root(), "Child");
    build.State(build.Root(), "Start");
    SerializedState* after = build.State(build.Root(), "After");
    build.State(child, "Inner");
    // rootExit passes its own test, so only the lack of a target can hold it back.
    build.Condition<RecordingCondition>(build.AnyState(build.Root(), nullptr), "rootExit");
    build.AnyState(child, nullptr);
    build.GraphTransition(build.Root(), child, after);
    auto machine = Run();
    machine->Start();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "After");
    const Strings journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "rootExit.transitioned"), 0);
}

TEST_F(RuntimeTest, DisposingDestroysTheWholeCopyByTheEndOfTheFrame)
{
    SerializedStateMachine* one = build.Machine(build.Root(), "One");
    SerializedStateMachine* two = build.Machine(one, "Two");
    SerializedStateMachine* three = build.Machine(two, "Three");
    SerializedState* deep = build.State(three, "Deep");
    build.Action<RecordingAction>(deep, "deep");
    build.Condition<RecordingCondition>(build.Transition(deep, deep), "c");
    build.Parameter("p", Parameters::ParameterType::Float);
    auto machine = Run();
    machine->Start(Copy(*machine, deep));
    // Handles turn false once their object is destroyed, so they can be tested after the raw
    // pointers have become invalid.
    std::vector<Engine::Handle<Engine::Object>> copies;
    StateMachineController* clone = machine->Controller();
    copies.emplace_back(clone);
    copies.emplace_back(clone->parameterList[0].Get());
    for (Qor::Graphs::SerializedGraph* graph : clone->Graph()->GraphsRecursive())
        copies.emplace_back(graph);
    SerializedState* copyDeep = Copy(*machine, deep);
    copies.emplace_back(copyDeep);
    copies.emplace_back(copyDeep->GetActionAt(0));
    copies.emplace_back(copyDeep->GetTransitionAt(0));
    bool called = false;
    auto weak = copyDeep->GetActionAt(0)->Weak([&called] { called = true; });
    TakeJournal();

    machine->Dispose();
    // Dispose detaches the runtime at once, while the copies live on until Step ends the frame, so
    // clone can still be read here.
    EXPECT_EQ(clone->Runtime(), nullptr);
    machine->Update();
    machine->Stop();
    Step();
    for (const auto& copy : copies)
        EXPECT_FALSE(copy) << "a copy outlived the frame";
    weak();
    EXPECT_FALSE(called);
    EXPECT_TRUE(TakeJournal().empty()); // disposal runs no exits
    EXPECT_TRUE(deep->IsAlive());
}

TEST_F(RuntimeTest, ATypedActionLookupSkipsADestroyedEntry)
{
    SerializedState* idle = build.State(build.Root(), "Idle");
    auto* first = build.Action<RecordingAction>(idle, "First");
    auto* second = build.Action<RecordingAction>(idle, "Second");
    // Destroying first directly, without removing it from idle, leaves the lookups to get past its
    // entry without returning a dead object.
    Engine::Object::DestroyImmediate(first);
    EXPECT_EQ(idle->GetAction<RecordingAction>(), second);
    std::vector<RecordingAction*> all;
    idle->GetActions(all);
    EXPECT_EQ(all, std::vector<RecordingAction*>{second});
}

} // namespace
} // namespace VisualSmTests
