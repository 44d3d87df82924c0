/*
 * Runs whole graphs through the runner and compares the order of their hooks with a shared
 * journal. A test builds a source graph and passes it to Run, after which the runner works on a
 * copy of its own; Step drives frames and FixedUpdate drives physics steps. What a test changes
 * after Run must be set on the copy, through CopiedAction or executingStateMachine, because edits
 * to the source reach the runner only with a new copy. The journal is usually cleared between
 * steps, so that an expectation covers a single step.
 */
#include "graph_fixture.h"

#include "behaviour/state_machine_error.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using StateMachine::State;
using StateMachine::StateMachineBehaviour;
using Journal_t = std::vector<std::string>;

class StateMachineBehaviourTest : public GraphTest {
protected:
    // Any (action "any") and a default state Idle (action "idle").
    void Basic()
    {
        // Each call builds a new graph and overwrites the three pointers, so a test can call it
        // once per case.
        graph = Graph("CatBox");
        any = AddAny(graph);
        AddAction(any, "any");
        idle = AddState(graph, "Idle", true);
        AddAction(idle, "idle");
    }

    // These point to the source nodes. The runner's current state is a copy, so tests compare it
    // by name and not by pointer.
    StateMachine::StateMachine* graph = nullptr;
    StateMachine::AnyState* any = nullptr;
    State* idle = nullptr;
};

// The first step does the whole entry and one transition test: "go" is told of the entry,
// validated and holds, so Idle is left and Walk entered in the same step. Walk gets its first
// update in the second step.
TEST_F(StateMachineBehaviourTest, TheFirstFrameEntersAnyStateThenTheDefaultAndTestsTransitionsAtOnce)
{
    Basic();
    State* walk = AddState(graph, "Walk");
    AddAction(walk, "walk");
    AddCondition(AddTransition(idle, walk), "go", true);
    StateMachineBehaviour* runner = Run(graph);
    EXPECT_FALSE(runner->isPaused);
    EXPECT_TRUE(runner->initialized);
    EXPECT_EQ(runner->executingStateMachine->name(), "CatBox");
    // Copying and initializing the graph call no hooks; the first entry waits for a step.
    EXPECT_TRUE(Journal().empty());

    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Enter", "idle:Enter", "go:CondEnter", "go:Validate", "idle:Exit",
                                    "go:CondExit", "walk:Enter"}));
    EXPECT_EQ(runner->currentState->name(), "Walk");
    EXPECT_EQ(runner->state.Get(), nullptr);
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Update", "walk:Update"}));
}

TEST_F(StateMachineBehaviourTest, ASelfTransitionLeavesAndReentersEveryFrame)
{
    Basic();
    // A transition without conditions fires whenever it is tested.
    AddTransition(idle, idle);
    StateMachineBehaviour* runner = Run(graph);
    CopiedAction(runner, "idle")->finishOnEnter = true;
    Step();
    Journal().clear();
    RecordingAction* copied = CopiedAction(runner, "idle");
    EXPECT_TRUE(copied->finished);
    // A finished action gets no update, so the flag is cleared by hand to see one. The transition
    // then enters Idle again, finishOnEnter finishes the action once more, and the following frame
    // has no "idle:Update".
    copied->finished = false; // so that it is updated once
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Update", "idle:Update", "idle:Exit", "idle:Enter"}));
    Journal().clear();
    Step();
    // Finished again at its entry: no update, but still left and entered.
    EXPECT_EQ(Journal(), (Journal_t{"any:Update", "idle:Exit", "idle:Enter"}));
}

TEST_F(StateMachineBehaviourTest, TransitionPriorities)
{
    // firstHolds, secondHolds and anyHolds are the results of the conditions on the transitions to
    // First, Second and Third. In the second case First fails while Second and Third both hold;
    // Second wins because the transitions of the current state come before those of the AnyState.
    struct Case {
        const char* name;
        bool firstHolds, secondHolds, anyHolds, firstMuted, onlyDisabled;
        const char* expected;
    };
    const Case cases[] = {
        {"first in list wins", true, true, false, false, false, "First"},
        {"the current state before the AnyState", false, true, true, false, false, "Second"},
        {"the AnyState when the current state has none", false, false, true, false, false, "Third"},
        {"a muted transition never fires", true, false, false, true, false, "Idle"},
        {"only disabled conditions fire at once", false, false, false, false, true, "First"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Basic();
        State* first = AddState(graph, "First");
        State* second = AddState(graph, "Second");
        State* third = AddState(graph, "Third");
        auto* toFirst = AddTransition(idle, first);
        toFirst->mute = c.firstMuted;
        // With onlyDisabled the single condition here is both false and disabled. A disabled
        // condition cannot hold a transition back, so the state still changes to First.
        AddCondition(toFirst, "a", c.firstHolds)->enabled = !c.onlyDisabled;
        AddCondition(AddTransition(idle, second), "b", c.secondHolds);
        AddCondition(AddTransition(any, third), "c", c.anyHolds);
        StateMachineBehaviour* runner = Run(graph);
        Step();
        EXPECT_EQ(runner->currentState->name(), c.expected);
    }
}

// A physics step enters the states but tests no transition: "loop" would hold, yet no
// "loop:Validate" appears. The second physics step sends the fixed hooks.
TEST_F(StateMachineBehaviourTest, APhysicsStepBeforeTheFirstFrameEntersTheStatesOnly)
{
    Basic();
    AddCondition(AddTransition(idle, idle), "loop", true);
    StateMachineBehaviour* runner = Run(graph);
    runner->FixedUpdate();
    EXPECT_EQ(Journal(), (Journal_t{"any:Enter", "idle:Enter", "loop:CondEnter"}));
    Journal().clear();
    runner->FixedUpdate();
    EXPECT_EQ(Journal(), (Journal_t{"any:Fixed", "idle:Fixed"}));
    Journal().clear();
    Step();
    // The entry is already done, so the frame begins with an update. Only the front is compared,
    // because the self transition adds more entries in this step.
    EXPECT_EQ(Journal().front(), "any:Update");
}

TEST_F(StateMachineBehaviourTest, StartFalseWaitsForEnableStateMachine)
{
    Basic();
    StateMachineBehaviour* runner = Run(graph, false);
    Frames(2);
    EXPECT_TRUE(runner->isPaused);
    EXPECT_TRUE(Journal().empty());
    runner->EnableStateMachine();
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Enter", "idle:Enter"}));
    // Afterwards neither a frame nor a physics step may reach a node. The next test passes false
    // and finds the component itself disabled.
    runner->DisableStateMachine(true);
    Journal().clear();
    Step();
    runner->FixedUpdate();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(StateMachineBehaviourTest, EnableStateMachineRevivesARunnerSwitchedOff)
{
    Basic();
    StateMachineBehaviour* runner = Run(graph);
    Step();
    runner->DisableStateMachine(false);
    EXPECT_FALSE(runner->enabled());
    Journal().clear();
    Step();
    EXPECT_TRUE(Journal().empty());
    // Enabling makes no new copy and enters nothing again: the next step sends updates to the
    // states that were current before.
    runner->EnableStateMachine();
    EXPECT_TRUE(runner->enabled());
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Update", "idle:Update"})); // where it was
}

TEST_F(StateMachineBehaviourTest, SetStateMachineWithTheRunningAssetStartsOver)
{
    Basic();
    AddParameter<StateMachine::FloatParameter>(graph, "Energy")->value = 1.0f;
    StateMachineBehaviour* runner = Run(graph);
    Step();
    // Changes the copy alone. The source keeps 1.0, which is the value the new copy must start
    // with.
    runner->executingStateMachine->SetParameter("Energy", 0.2f);
    Engine::Handle<StateMachine::StateMachine> old = runner->executingStateMachine;
    runner->SetStateMachine(graph);
    // Passing the same asset still makes a new copy, and the old one is already destroyed when the
    // call returns.
    EXPECT_FALSE(old);
    EXPECT_EQ(runner->executingStateMachine->name(), "CatBox");
    EXPECT_FLOAT_EQ(static_cast<StateMachine::FloatParameter*>(runner->GetParameter("Energy"))->Value(), 1.0f);
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Enter", "idle:Enter"})); // the old copy got no exit
}

TEST_F(StateMachineBehaviourTest, GraphsThatCannotRun)
{
    // No graph, and a graph without states: switched off.
    StateMachineBehaviour* none = Run(nullptr);
    EXPECT_FALSE(none->enabled());
    EXPECT_TRUE(none->isPaused);
    StateMachineBehaviour* empty = Run(Graph());
    EXPECT_FALSE(empty->enabled());

    // No AnyState: copied, but switched off and not initialized.
    auto* lonely = Graph();
    // The graph has a default state, so the missing AnyState is all that stops it.
    AddState(lonely, "Idle", true);
    StateMachineBehaviour* noAny = Run(lonely);
    EXPECT_FALSE(noAny->enabled());
    EXPECT_FALSE(noAny->initialized);
    EXPECT_TRUE(noAny->executingStateMachine);

    // A proper graph later brings it back.
    Basic();
    noAny->SetStateMachine(graph);
    EXPECT_TRUE(noAny->enabled());
    Step();
    EXPECT_EQ(noAny->currentState->name(), "Idle");
}

TEST_F(StateMachineBehaviourTest, WithoutADefaultStateOnlyTheAnyStateRunsUntilATransitionFires)
{
    graph = Graph();
    any = AddAny(graph);
    AddAction(any, "any");
    State* sleep = AddState(graph, "Sleep");
    AddAction(sleep, "sleep");
    auto* flag = Engine::DataAsset::Create<StateMachine::BoolParameter>();
    // The bound flag overrides the condition's own result of false, because its reference is
    // filled in below before the graph is copied.
    AddCondition(AddTransition(any, sleep), "tired", false)->flag = flag;
    // Not constant and with a reference, the flag takes its value from the graph parameter of that
    // name, so setting "Tired" on the executing copy makes the transition fire.
    flag->isConstant = false;
    flag->reference = "Tired";
    AddParameter<StateMachine::BoolParameter>(graph, "Tired");
    StateMachineBehaviour* runner = Run(graph);
    Step();
    EXPECT_EQ(runner->currentState.Get(), nullptr);
    runner->executingStateMachine->SetParameter("Tired", true);
    Step();
    EXPECT_EQ(runner->currentState->name(), "Sleep");

    // Names that match nothing leave no state current.
    runner->SetState("sleep");
    EXPECT_EQ(runner->currentState.Get(), nullptr);
    runner->SetState("Sleep");
    EXPECT_EQ(runner->currentState->name(), "Sleep");
    // The graph has no default state, so this clears the current state and does not keep Sleep.
    runner->SetDefaultState();
    EXPECT_EQ(runner->currentState.Get(), nullptr);
}

TEST_F(StateMachineBehaviourTest, AnErrorEndsTheStepAtTheActionAndTheNextFrameRunsNormally)
{
    Basic();
    // A second action in the same state shows where the step stops: after the error it must get no
    // update.
    AddAction(idle, "after");
    State* walk = AddState(graph, "Walk");
    AddCondition(AddTransition(idle, walk), "go", false);
    StateMachineBehaviour* runner = Run(graph);
    Step();
    // Record writes the journal entry before it calls this, so "idle:Update" appears although the
    // hook throws. The runner logs the error and Step returns normally.
    CopiedAction(runner, "idle")->onHook = [](RecordingAction& action, const std::string& hook) {
        if (hook == "Update")
            throw StateMachine::StateMachineError("Parameter 'x' mismatch");
        (void)action;
    };
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Update", "idle:Update"})); // no "after", no transition test
    EXPECT_TRUE(log_.Contains(Engine::LogType::Exception, "Parameter 'x' mismatch"));
    CopiedAction(runner, "idle")->onHook = nullptr;
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Update", "idle:Update", "after:Update", "go:Validate"}));
    EXPECT_EQ(runner->currentState->name(), "Idle");
}

TEST_F(StateMachineBehaviourTest, SwitchLoopsAreRefusedAfterTheBoundWithOneError)
{
    Basic();
    State* ping = AddState(graph, "Ping");
    AddAction(ping, "ping");
    State* pong = AddState(graph, "Pong");
    AddAction(pong, "pong");
    AddTransition(idle, ping);
    StateMachineBehaviour* runner = Run(graph);
    // Each state switches to the other from inside its own entry, so without a bound the first
    // step would never end. Idle's transition to Ping starts the chain.
    for (const char* tag : {"ping", "pong"}) {
        const std::string next = std::string(tag) == "ping" ? "Pong" : "Ping";
        CopiedAction(runner, tag)->onHook = [runner, next](RecordingAction&, const std::string& hook) {
            if (hook == "Enter")
                runner->SetState(next);
        };
    }
    Step();
    int entries = 0;
    for (const std::string& entry : Journal())
        entries += entry == "ping:Enter" || entry == "pong:Enter";
    // Ping and Pong together are entered exactly as often as the bound allows, counting the entry
    // through Idle's transition. The switch after that is refused with the single error, which
    // names the graph and the path.
    EXPECT_EQ(entries, StateMachineBehaviour::kMaxSwitchesPerStep);
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 1);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "'CatBox'"));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "Ping -> Pong"));
    // The next step may switch again.
    Journal().clear();
    // Idle's action has no callback, so this is one plain switch and starts no new chain.
    runner->SetState("Idle");
    EXPECT_EQ(runner->currentState->name(), "Idle");
}

TEST_F(StateMachineBehaviourTest, AStateEnteredByASwitchInTheFirstStepIsNotEnteredAgain)
{
    Basic();
    State* awake = AddState(graph, "Awake");
    AddAction(awake, "awake");
    StateMachineBehaviour* runner = Run(graph);
    // The switch happens while the first step is still entering states. Idle is already current by
    // then, so it gets an exit without ever having had an entry. Awake is entered by the switch
    // itself, and the rest of the step must not enter it a second time.
    CopiedAction(runner, "any")->onHook = [runner](RecordingAction&, const std::string& hook) {
        if (hook == "Enter")
            runner->SetState("Awake");
    };
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Enter", "idle:Exit", "awake:Enter"}));
    EXPECT_EQ(runner->currentState->name(), "Awake");
}

TEST_F(StateMachineBehaviourTest, AGraphReplacedInItsOwnStepIsEnteredAtTheNextStep)
{
    Basic();
    auto* other = Graph("Wander");
    auto* otherAny = AddAny(other);
    AddAction(otherAny, "otherAny");
    State* roam = AddState(other, "Roam", true);
    AddAction(roam, "roam");
    AddCondition(AddTransition(roam, roam), "stay", false);

    // In the first round the hook meets "Enter"; in the second the entry is already over when the
    // hook is set, so it meets "Update".
    for (bool firstStep : {true, false}) {
        SCOPED_TRACE(firstStep ? "in the first step" : "in a later step");
        Journal().clear();
        StateMachineBehaviour* runner = Run(graph);
        if (!firstStep)
            Step();
        // Handles turn false once their object is destroyed, which lets the test check the old
        // copy after the step without touching freed memory.
        Engine::Handle<StateMachine::StateMachine> old = runner->executingStateMachine;
        Engine::Handle<RecordingAction> oldAction = CopiedAction(runner, "idle");
        int heard = 0;
        // The listener is registered with the old action as its second argument, so it must fall
        // silent when that action is destroyed with the old copy.
        runner->AddReceiveEventListener([&heard](const std::string&, const rttr::variant&) { ++heard; },
                                        oldAction.Get());
        CopiedAction(runner, "any")->onHook = [runner, other](RecordingAction&, const std::string& hook) {
            if (hook == "Enter" || hook == "Update")
                runner->SetStateMachine(other);
        };
        Journal().clear();
        Step();
        // The step ends at the action that replaced the graph: Idle gets no hook, and the new
        // graph is not entered before the next step.
        EXPECT_EQ(Journal(), (Journal_t{firstStep ? "any:Enter" : "any:Update"}));
        EXPECT_FALSE(old);
        EXPECT_FALSE(oldAction);
        EXPECT_EQ(runner->executingStateMachine->name(), "Wander");
        runner->SendEvent("ping", {});
        EXPECT_EQ(heard, 0);
        Journal().clear();
        Step();
        EXPECT_EQ(Journal(), (Journal_t{"otherAny:Enter", "roam:Enter", "stay:CondEnter", "stay:Validate"}));
        // Removes this round's runner, so that it adds nothing to the journal of the next round.
        Engine::Object::DestroyImmediate(runner->sceneObject());
    }
}

TEST_F(StateMachineBehaviourTest, EventsReachASnapshotOfTheListeners)
{
    Basic();
    StateMachineBehaviour* runner = Run(graph);
    std::vector<std::string> heard;
    // The size is 1 only during the first event, so the late listener is added once. It misses
    // "loop", which was already being delivered, and hears "finished" after the first listener.
    runner->AddReceiveEventListener([&](const std::string& name, const rttr::variant& value) {
        heard.push_back(name + "=" + std::to_string(value.get_value<int>()));
        if (heard.size() == 1)
            runner->AddReceiveEventListener(
                [&](const std::string& late, const rttr::variant&) { heard.push_back("late " + late); });
    });
    runner->SendEvent("loop", 1);
    runner->SendEvent("finished", 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"loop=1", "finished=2", "late finished"}));

    // The runner's message form and lookup reach the executing copy.
    AddParameter<StateMachine::FloatParameter>(graph, "Energy");
    // The parameter was added to the source after Run, so the runner needs a new copy before it
    // can find it.
    runner->SetStateMachine(graph);
    runner->SetParameter(std::vector<rttr::variant>{std::string("Energy"), 0.3f});
    EXPECT_FLOAT_EQ(static_cast<StateMachine::FloatParameter*>(runner->GetParameter("Energy"))->value, 0.3f);
}

TEST_F(StateMachineBehaviourTest, AnActionThatSwitchesItselfOffStaysOffUntilANewCopy)
{
    Basic();
    AddTransition(idle, idle);
    StateMachineBehaviour* runner = Run(graph);
    CopiedAction(runner, "idle")->onHook = [](RecordingAction& action, const std::string& hook) {
        if (hook == "Enter")
            action.enabled = false;
    };
    Step();
    Journal().clear();
    Step();
    // Left and never entered or updated again; exit still reaches it.
    EXPECT_EQ(Journal(), (Journal_t{"any:Update", "idle:Exit"}));
    // The new copy comes from the source, whose action is still enabled and has no callback. Its
    // first step therefore enters Idle, and the self transition leaves and enters it again at
    // once.
    runner->SetStateMachine(graph);
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"any:Enter", "idle:Enter", "idle:Exit", "idle:Enter"}));
}

TEST_F(StateMachineBehaviourTest, DestroyingTheRunnerDestroysItsCopy)
{
    Basic();
    StateMachineBehaviour* runner = Run(graph);
    Step();
    Engine::Handle<StateMachine::StateMachine> copy = runner->executingStateMachine;
    Engine::Handle<RecordingAction> action = CopiedAction(runner, "idle");
    // The runner goes with its scene object and takes the copy along. The source is not its
    // property and keeps both states, the AnyState and Idle.
    Engine::Object::DestroyImmediate(runner->sceneObject());
    EXPECT_FALSE(copy);
    EXPECT_FALSE(action);
    EXPECT_TRUE(Engine::IsAlive(graph));
    EXPECT_EQ(graph->states.size(), 2u);
}

} // namespace
