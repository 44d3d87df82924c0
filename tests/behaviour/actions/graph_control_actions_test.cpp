/*
 * Tests the actions that steer state machine runners: switching states, enabling, pausing,
 * replacing the graph and sending events. Most tests build runners on a separate object and call
 * OnEnter directly, so the effect can be read at once. The others put the action into the
 * fixture's own graph and step it, because there the order matters in which a running step meets a
 * change to its own runner. In those tests the journal records the calls that the named actions
 * receive.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/graph_control_actions.h"
#include "behaviour/on_custom_event.h"
#include "behaviour/state_machine_behaviour.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;
using Journal_t = std::vector<std::string>;

// Adds builders for separate runners to the fixture, whose own graph, runner and idle state remain
// available to the tests that act on themselves.
class GraphControlActionsTest : public SceneObjectActionTest {
protected:
    // A graph "Idle" (default) and "Sleep", with the given name.
    StateMachine::StateMachine* TwoStates(const std::string& name)
    {
        StateMachine::StateMachine* made = Graph(name);
        AddAny(made);
        AddState(made, "Idle", true);
        AddState(made, "Sleep");
        return made;
    }
    // Runners of the given groups on one new object, woken and entered.
    std::vector<StateMachineBehaviour*> Runners(const std::vector<int>& groups)
    {
        // The object stays inactive while components are added, so that each runner has its graph
        // and group before it wakes. Activating it wakes them, and the step then brings them into
        // Idle.
        Engine::SceneObject* object = Object("Box");
        object->SetActive(false);
        std::vector<StateMachineBehaviour*> made;
        // The returned vector follows the order in which the components were added, which lets
        // tests name a runner by its index.
        for (int group : groups) {
            auto* added = object->AddComponent<StateMachineBehaviour>();
            added->stateMachine = TwoStates("Group" + std::to_string(group));
            added->group = group;
            made.push_back(added);
        }
        object->SetActive(true);
        Step();
        return made;
    }
    // Makes an action of the given class aimed at an object, without entering it, so that the test
    // can fill in further fields first.
    template <class A>
    static A* On(Engine::Object* object)
    {
        auto* action = Make<A>();
        action->sceneObject = Holding(object);
        return action;
    }
    // Gives "none" for a runner without a current state, so a comparison fails with readable text
    // and does not dereference null.
    static std::string Current(const StateMachineBehaviour* of)
    {
        return of->currentState ? of->currentState->name() : std::string("none");
    }
};

TEST_F(GraphControlActionsTest, SetStateChoosesTheRunnerByGroupOnlyAmongSeveral)
{
    // The last member is an index into groups: the runner that should be chosen. With groups 1 and
    // 2 and a request for 3, nothing matches, so index 0 is expected.
    struct Case {
        std::vector<int> groups;
        int group;
        std::size_t addressed;
    };
    const Case cases[] = {
        {{1, 2}, 2, 1},
        {{1, 2}, 3, 0}, // no match: the first
        {{1, 2}, 1, 0},
        {{5}, 2, 0}, // one runner: its group is not looked at
        {{2, 2}, 2, 0}, // the first of that group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " among " + std::to_string(c.groups.size()));
        const std::vector<StateMachineBehaviour*> runners = Runners(c.groups);
        // All runners of a case sit on the same object, so taking it from the first one addresses
        // them all.
        auto* action = On<SetState>(runners.front()->sceneObject());
        action->_name = Constant<StringParameter>(std::string("Sleep"));
        action->group = Constant<IntParameter>(c.group);
        action->OnEnter();
        // The action keeps the runner it chose in this field, where later entries can find it
        // again.
        EXPECT_EQ(action->behaviour.Get(), runners[c.addressed]);
        EXPECT_FALSE(action->finished);
        // Checks the bystanders too: every runner except the addressed one must still be in Idle.
        for (std::size_t i = 0; i < runners.size(); ++i)
            EXPECT_EQ(Current(runners[i]), i == c.addressed ? "Sleep" : "Idle") << "runner " << i;
    }
}

TEST_F(GraphControlActionsTest, AnObjectWithoutARunnerKeepsTheRunnerOfAnEarlierEntry)
{
    StateMachineBehaviour* runner = Runners({1}).front();
    Engine::SceneObject* empty = Object("Empty");
    auto* action = On<SetDefaultState>(runner->sceneObject());
    action->OnEnter();
    EXPECT_EQ(action->behaviour.Get(), runner);
    // Moved away from the default state so that the second entry has a visible effect.
    runner->SetState("Sleep");

    // The same action now points at an object without a runner. Its lookup finds nothing, the
    // earlier runner stays in the field, and that one goes back to Idle.
    action->sceneObject->value = empty;
    action->OnEnter();
    EXPECT_EQ(Current(runner), "Idle");

    // Without any earlier runner there is nothing to do.
    auto* fresh = On<SetDefaultState>(empty);
    // A new action has no runner to fall back on. It stays enabled and does nothing, unlike the
    // case of a missing object, which switches the action off.
    fresh->OnEnter();
    EXPECT_TRUE(fresh->enabled);
    EXPECT_EQ(fresh->behaviour.Get(), nullptr);
}

TEST_F(GraphControlActionsTest, AComponentStandsForItsSceneObject)
{
    StateMachineBehaviour* runner = Runners({1}).front();
    Engine::Transform* transform = runner->sceneObject()->transform();
    // The parameter holds a Transform, not a scene object, so the action has to go from the
    // component to its owner before it looks for runners.
    auto* action = On<SetState>(transform);
    action->_name = Constant<StringParameter>(std::string("Sleep"));
    action->OnEnter();
    EXPECT_EQ(Current(runner), "Sleep");
}

TEST_F(GraphControlActionsTest, AMissingObjectSwitchesEveryGraphControlActionOff)
{
    const std::vector<StateAction*> actions = {
        Make<SetState>(),           Make<SetDefaultState>(), Make<EnableStateMachine>(),
        Make<DisableStateMachine>(), Make<SetStateMachine>(), Make<SendEvent>(),
    };
    for (StateAction* action : actions) {
        const std::string type = action->get_type().get_name().to_string();
        SCOPED_TRACE(type);
        // The sceneObject field is set through the family's base class, so one loop can serve all
        // six actions.
        auto* control = dynamic_cast<GraphControlAction*>(action);
        ASSERT_NE(control, nullptr);
        control->sceneObject = Holding(nullptr);
        // Without clearing, a message from an earlier action could still be in the log when the
        // next one is checked.
        log_.Clear();
        action->OnEnter();
        EXPECT_FALSE(action->enabled);
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                                  "SceneObject paramter in action " + type +
                                      " is null. If you assigned the parameter in the same state, create a new "
                                      "state, transition to it and execute this action. Action disabled!"));
        EXPECT_FALSE(log_.Contains("]SceneObject")); // no machine name in this family
    }
}

TEST_F(GraphControlActionsTest, PausedThenEnabledTheRunnerGoesOnInItsState)
{
    StateMachineBehaviour* runner = Runners({1}).front();
    runner->SetState("Sleep");
    auto* pause = On<DisableStateMachine>(runner->sceneObject());
    // Pausing and disabling are two separate switches: with true the component remains enabled and
    // isPaused is set.
    pause->pause = Constant<BoolParameter>(true);
    pause->OnEnter();
    EXPECT_TRUE(runner->isPaused);
    EXPECT_TRUE(runner->enabled());
    // Several frames pass during the pause, so the state seen after enabling shows that none of
    // them moved the runner.
    Frames(3);

    auto* enable = On<EnableStateMachine>(runner->sceneObject());
    enable->OnEnter();
    EXPECT_FALSE(runner->isPaused);
    EXPECT_EQ(Current(runner), "Sleep");
    EXPECT_FALSE(enable->finished);

    // Without pause the component goes off, and comes back on where it was.
    pause->pause->value = false;
    pause->OnEnter();
    EXPECT_FALSE(runner->enabled());
    enable->OnEnter();
    EXPECT_TRUE(runner->enabled());
    EXPECT_EQ(Current(runner), "Sleep");
}

TEST_F(GraphControlActionsTest, EnableWakesARunnerThatNeverStarted)
{
    Engine::SceneObject* object = Object("Box");
    object->SetActive(false);
    auto* runner = object->AddComponent<StateMachineBehaviour>();
    runner->stateMachine = TwoStates("Late");
    // With start off, activation leaves the runner paused, so it has not begun its graph when the
    // action arrives.
    runner->start = false;
    object->SetActive(true);
    Step();
    EXPECT_TRUE(runner->isPaused);
    On<EnableStateMachine>(object)->OnEnter();
    EXPECT_FALSE(runner->isPaused);
    // Enabling lifts the pause at once, but the default state is checked after a further step, in
    // which the runner enters it.
    Step();
    EXPECT_EQ(Current(runner), "Idle");
}

// The switch happens inside the old state's entry: the rest of that entry still runs, and
// the step goes on with the new state.
TEST_F(GraphControlActionsTest, SetStateOnTheOwnRunnerFromAnEntryAction)
{
    // The order of these additions is the order of entry within Idle: "before", then the switch,
    // then "after".
    AddAction(idle, "before");
    auto* set = Append<SetState>();
    set->sceneObject = Owner();
    set->_name = Constant<StringParameter>(std::string("Walk"));
    AddAction(idle, "after");
    State* walk = AddState(graph, "Walk");
    AddAction(walk, "walk");
    Start();
    Step();
    // The switch is nested in the entry of Idle. "before" enters, then SetState leaves Idle, which
    // exits both recorders although "after" has not been entered yet, and enters Walk. When
    // SetState returns, the interrupted loop goes on and enters "after", so its Exit stands ahead
    // of its Enter.
    EXPECT_EQ(Journal(), (Journal_t{"before:Enter", "before:Exit", "after:Exit", "walk:Enter", "after:Enter"}));
    EXPECT_EQ(runner->currentState->name(), "Walk");
    Journal().clear();
    Step();
    // From the next step on Walk alone is updated; the late entry of "after" does not bring Idle
    // back.
    EXPECT_EQ(Journal(), (Journal_t{"walk:Update"}));
}

TEST_F(GraphControlActionsTest, SetStateMachineOnTheOwnRunnerReplacesTheCopyThatHoldsIt)
{
    StateMachine::StateMachine* other = Graph("Other");
    AddAny(other);
    AddAction(AddState(other, "Nap", true), "nap");
    auto* swap = Append<SetStateMachine>();
    swap->sceneObject = Owner();
    swap->_stateMachine = Holding(other);
    AddAction(idle, "after");
    Start();
    // A handle, not a raw pointer, because it can still be asked once the copy is destroyed.
    Engine::Handle<StateMachine::StateMachine> oldCopy = runner->executingStateMachine;
    Step();
    // The runner keeps two things: stateMachine is the graph it was given, and
    // executingStateMachine is the copy it runs, recognised here by its name.
    EXPECT_EQ(runner->stateMachine.Get(), other);
    EXPECT_EQ(runner->executingStateMachine->name(), "Other");
    EXPECT_FALSE(oldCopy); // gone once the step ended
    // The old copy's entry went on; the new copy starts from its default state at the next step.
    EXPECT_EQ(Journal(), (Journal_t{"after:Enter"}));
    // Emptied so that the second step is seen by itself.
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"nap:Enter"}));
    EXPECT_EQ(runner->currentState->name(), "Nap");
}

TEST_F(GraphControlActionsTest, SetStateMachineOnAnObjectWithoutARunnerEndsTheStepWithAnError)
{
    Engine::SceneObject* empty = Object("Empty");
    auto* swap = Append<SetStateMachine>();
    swap->sceneObject = Holding(empty);
    swap->_stateMachine = Holding(TwoStates("Other"));
    AddAction(idle, "after");
    Start();
    Step();
    // Here the action runs inside a step, so its error shows up in the log as an exception and
    // does not reach the test.
    EXPECT_TRUE(log_.Contains(Engine::LogType::Exception,
                              "StateMachine.Action.SetStateMachine: the scene object 'Empty' has no StateMachineBehaviour"));
    EXPECT_TRUE(Journal().empty()); // the step ended at the action
    // The runner keeps the graph it had, since the failed swap was aimed at another object.
    EXPECT_EQ(runner->executingStateMachine->name(), "Values");
}

TEST_F(GraphControlActionsTest, SetStateMachineRefusesAnObjectThatIsNoGraph)
{
    StateMachineBehaviour* runner = Runners({1}).front();
    auto* swap = On<SetStateMachine>(runner->sceneObject());
    // A scene object fits the object parameter but is no state machine, so the action has to check
    // the type itself.
    swap->_stateMachine = Holding(runner->sceneObject());
    // The entry is called directly, with no runner step around it, so the error reaches the
    // caller.
    EXPECT_THROW(swap->OnEnter(), StateMachineError);
    // The refusal has to come before the runner is touched, so that it still runs its first graph.
    EXPECT_EQ(runner->executingStateMachine->name(), "Group1");
}

TEST_F(GraphControlActionsTest, SendEventReachesEveryRunnerInComponentOrderWithItsArgumentBoxed)
{
    // Pairs each parameter type with the type expected inside the variant. The event carries its
    // argument as a variant, so a receiver depends on the exact boxed type, for example a 32-bit
    // integer for Int.
    struct Case {
        MessageParameterType type;
        rttr::type boxed; // invalid: no value
    };
    const Case cases[] = {
        {MessageParameterType::None, rttr::type::get<void>()},
        {MessageParameterType::Int, rttr::type::get<std::int32_t>()},
        {MessageParameterType::Float, rttr::type::get<float>()},
        {MessageParameterType::String, rttr::type::get<std::string>()},
        {MessageParameterType::Object, rttr::type::get<Engine::Object*>()},
    };
    const std::vector<StateMachineBehaviour*> runners = Runners({1, 2});
    Engine::SceneObject* ball = Object("Ball");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each delivery is recorded with the group of the runner that heard it, which later shows
        // the order: 1, then 2.
        std::vector<std::pair<int, rttr::variant>> heard;
        std::vector<std::uint64_t> ids;
        // The listeners write into heard, which lives for one round of the loop. Their ids are
        // kept so that they can be removed at the end of it; otherwise the next event would write
        // into a vector that is gone.
        for (StateMachineBehaviour* each : runners)
            ids.push_back(each->AddReceiveEventListener([&heard, each](const std::string& name, const rttr::variant& value) {
                if (name == "Purr")
                    heard.emplace_back(each->group, value);
            }));
        auto* send = On<SendEvent>(runners.front()->sceneObject());
        send->_event = Constant<StringParameter>(std::string("Purr"));
        send->parameterType = c.type;
        // All four arguments are filled in every round, so parameterType alone decides which of
        // them is sent.
        send->intParameter = Constant<IntParameter>(7);
        send->floatParameter = Constant<FloatParameter>(2.5f);
        send->stringParameter = Constant<StringParameter>(std::string("loud"));
        send->objectParameter = Holding(ball);
        send->OnEnter();
        EXPECT_FALSE(send->finished);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0].first, 1);
        EXPECT_EQ(heard[1].first, 2);
        const rttr::variant& value = heard[0].second;
        // None must give an invalid variant, so there is no type to compare and the row's void
        // entry is not used.
        if (c.type == MessageParameterType::None) {
            EXPECT_FALSE(value.is_valid());
        } else {
            EXPECT_EQ(value.get_type(), c.boxed);
        }
        // The type alone would not show that the right field was read, so Int and Object are
        // compared by value too.
        if (c.type == MessageParameterType::Int) {
            EXPECT_EQ(value.get_value<std::int32_t>(), 7);
        }
        if (c.type == MessageParameterType::Object) {
            EXPECT_EQ(value.get_value<Engine::Object*>(), ball);
        }
        for (std::size_t i = 0; i < runners.size(); ++i)
            runners[i]->RemoveReceiveEventListener(ids[i]);
    }
}

// A second runner on the cat sends an Int event; the first runner's custom-event condition
// takes the integer and switches.
TEST_F(GraphControlActionsTest, AnIntEventReachesAnIntCustomEventCondition)
{
    // Starts at 0 so that the 7 found at the end must have come from the event.
    Param<IntParameter>("Heard", 0);
    State* happy = AddState(graph, "Happy");
    auto* condition = Make<Condition::UEvent::OnCustomEvent>();
    condition->_event = Constant<StringParameter>(std::string("Purr"));
    condition->parameterType = MessageParameterType::Int;
    condition->intParameter = Ref<IntParameter>("Heard");
    AddTransition(idle, happy)->conditions.emplace_back(condition);
    // The first runner is brought into Idle before the sender exists, so its condition is in place
    // when the event goes out.
    Start();
    Step();

    StateMachine::StateMachine* sender = Graph("Sender");
    AddAny(sender);
    State* send = AddState(sender, "Send", true);
    auto* event = AddNode<SendEvent>(send, "send");
    // The target is given by variable name; "Owner" has to resolve to the cat, the object that
    // both runners sit on.
    event->sceneObject = Ref<ObjectParameter>("Owner");
    event->_event = Constant<StringParameter>(std::string("Purr"));
    event->parameterType = MessageParameterType::Int;
    event->intParameter = Constant<IntParameter>(7);
    auto* second = Cat()->AddComponent<StateMachineBehaviour>();
    second->SetStateMachine(sender);
    // Two steps leave room for the sender to enter Send and raise the event, and for the first
    // runner to take its transition.
    Step();
    Step();
    EXPECT_EQ(runner->currentState->name(), "Happy");
    // Reads the variable as the running graph holds it, since the integer is stored there when the
    // condition takes the event.
    EXPECT_EQ(Running<IntParameter>("Heard")->Value(), 7);
    EXPECT_FALSE(log_.Contains(Engine::LogType::Exception, ""));
}

} // namespace
