/*
 * Drives transition conditions with engine callbacks, named events, pointer input and scene loads,
 * and checks which state the runner ends in. A test builds a small graph, runs it, steps once so
 * that entering the state subscribes its conditions, raises the event, and steps again so that the
 * transitions are tested. Callbacks pass through a handler or trigger component on the watched
 * object to the subscribed conditions, which hold a latch until a test spends it or the state is
 * left. The runner works on a copy of the graph, so results are read from that copy and not from
 * the objects the test built.
 */
#include "graph_fixture.h"

#include "behaviour/engine_event_handler.h"
#include "behaviour/engine_event_trigger.h"
#include "behaviour/on_custom_event.h"
#include "behaviour/on_engine_event.h"
#include "behaviour/on_level_was_loaded.h"
#include "behaviour/scene_object_event_conditions.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/component_events.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Condition::UEvent;
using Engine::Component;
using Engine::DeliverHook;
using StateMachine::EngineEventHandler;
using StateMachine::EngineEventTrigger;
using StateMachine::State;
using StateMachine::StateMachineBehaviour;
using StateMachine::Action::MessageParameterType;
using Journal_t = std::vector<std::string>;

// Holds the graph as authored. Changes made through these pointers after Run do not stand for the
// executing copy, which is reached through Copied.
class EventConditionsTest : public GraphTest {
protected:
    // Any, the default state Idle (action "idle") and Walk (action "walk").
    void Basic()
    {
        // Replaces all four pointers with a fresh graph, so tests that loop over cases call this
        // once per case and share no conditions between them.
        graph = Graph();
        any = AddAny(graph);
        idle = AddState(graph, "Idle", true);
        AddAction(idle, "idle");
        walk = AddState(graph, "Walk");
        AddAction(walk, "walk");
    }

    template <class C>
    C* AddEvent(StateMachine::StateTransition* transition, const std::string& name)
    {
        // The name is what Copied later searches for, so it must be unique within a graph whose
        // conditions are looked up.
        auto* condition = Engine::DataAsset::Create<C>();
        condition->SetName(name);
        transition->conditions.emplace_back(condition);
        return condition;
    }
    // A constant object parameter holding the object.
    static StateMachine::ObjectParameter* Holding(Engine::Object* object)
    {
        auto* parameter = Engine::DataAsset::Create<StateMachine::ObjectParameter>();
        parameter->parameterName = "watched";
        // May be null: the parameter then exists but holds no object, which is a different case
        // from a condition without a parameter.
        parameter->value = object;
        return parameter;
    }
    template <class C>
    C* Watch(StateMachine::StateTransition* transition, const std::string& name, Engine::SceneObject* object)
    {
        C* condition = AddEvent<C>(transition, name);
        condition->sceneObject = Holding(object);
        return condition;
    }
    // The executing copy's condition of the given name.
    template <class C>
    static C* Copied(StateMachineBehaviour* runner, const std::string& name)
    {
        // Searches every transition of every state in the copy and takes the first condition with
        // that name. A condition of another class gives null through the cast, and so does an
        // unknown name; callers dereference the result, so both must match.
        for (const auto& state : runner->executingStateMachine->states)
            for (const auto& transition : state->transitions)
                for (const auto& condition : transition->conditions)
                    if (condition && condition->name() == name)
                        return dynamic_cast<C*>(condition.Get());
        return nullptr;
    }
    static Engine::Collider* ColliderOn(const std::string& name)
    {
        // The tests hand hooks to objects directly, so the collider needs no position or contact;
        // it only identifies the object that caused the callback.
        return Engine::SceneObject::Create(name)->AddComponent<Engine::BoxCollider>();
    }
    static std::string CurrentName(const StateMachineBehaviour* runner)
    {
        return runner->currentState ? runner->currentState->name() : std::string("none");
    }

    StateMachine::StateMachine* graph = nullptr;
    StateMachine::AnyState* any = nullptr;
    State* idle = nullptr;
    State* walk = nullptr;
};

TEST_F(EventConditionsTest, TwoEntersBeforeATestFireOnceWithTheSecondObject)
{
    Basic();
    Engine::SceneObject* door = Engine::SceneObject::Create("Door");
    // Leaving from the AnyState keeps the transition a candidate in Walk too, so a latch that was
    // not spent would show as a second entry.
    auto* enter = Watch<OnTriggerEnter>(AddTransition(any, walk), "enter", door);
    enter->other = Engine::DataAsset::Create<StateMachine::ObjectParameter>();
    StateMachineBehaviour* runner = Run(graph);
    // Enters Idle and subscribes the conditions. This is also what puts the handler component on
    // the door, so hooks delivered earlier would have no listener.
    Step();
    ASSERT_NE(door->GetComponent<EngineEventHandler>(), nullptr);
    DeliverHook(*door, &Component::OnTriggerEnter, ColliderOn("Tom"));
    DeliverHook(*door, &Component::OnTriggerEnter, ColliderOn("Kit"));
    Journal().clear();
    Step();
    EXPECT_EQ(CurrentName(runner), "Walk");
    // The second enter overwrites the object stored by the first, while the latch stays a single
    // yes or no.
    EXPECT_EQ(Copied<OnTriggerEnter>(runner, "enter")->other->Value()->name(), "Kit");
    // The latch is spent: the AnyState's transition does not fire again.
    Step();
    // The first step writes idle:Update, idle:Exit and walk:Enter, the second only walk:Update. A
    // repeated firing would add walk:Exit and another walk:Enter.
    EXPECT_EQ(Journal(), (Journal_t{"idle:Update", "idle:Exit", "walk:Enter", "walk:Update"}));
}

TEST_F(EventConditionsTest, EachConditionHearsTheHandlerListOfItsKind)
{
    using Deliver = std::function<void(Engine::SceneObject&, Engine::SceneObject& other)>;
    // Each of these adds a collider of the matching dimension to the other object and raises
    // exactly one hook on the watched one.
    const Deliver trigger3d = [](Engine::SceneObject& at, Engine::SceneObject& other) {
        DeliverHook(at, &Component::OnTriggerEnter, other.AddComponent<Engine::BoxCollider>());
    };
    const Deliver trigger2d = [](Engine::SceneObject& at, Engine::SceneObject& other) {
        DeliverHook(at, &Component::OnTriggerEnter2D, other.AddComponent<Engine::BoxCollider2D>());
    };
    const Deliver stay2d = [](Engine::SceneObject& at, Engine::SceneObject& other) {
        DeliverHook(at, &Component::OnTriggerStay2D, other.AddComponent<Engine::BoxCollider2D>());
    };
    const Deliver exit3d = [](Engine::SceneObject& at, Engine::SceneObject& other) {
        DeliverHook(at, &Component::OnTriggerExit, other.AddComponent<Engine::BoxCollider>());
    };
    const Deliver collision3d = [](Engine::SceneObject& at, Engine::SceneObject& other) {
        DeliverHook(at, &Component::OnCollisionStay, Engine::Collision{other.AddComponent<Engine::BoxCollider>()});
    };
    const Deliver collision2d = [](Engine::SceneObject& at, Engine::SceneObject& other) {
        DeliverHook(at, &Component::OnCollisionStay2D,
                    Engine::Collision2D{other.AddComponent<Engine::BoxCollider2D>()});
    };
    using Make = std::function<void(StateMachine::StateTransition*, Engine::SceneObject*)>;
    struct Case {
        const char* name;
        Make make;
        Deliver deliver;
        bool fires;
    };
    // Turns a condition class into a table entry. The class appears in no parameter and cannot be
    // deduced, so the rows name it through an explicit operator() call.
    const auto make = [this]<class C>() -> Make {
        return [this](StateMachine::StateTransition* transition, Engine::SceneObject* object) {
            Watch<C>(transition, "event", object);
        };
    };
    // Trigger callbacks of either dimension share one list per kind, so 2D and 3D conditions hear
    // each other. Collisions are not shared that way, and enter, stay and exit remain apart.
    const Case cases[] = {
        {"a 3D enter reaches the 2D enter", make.operator()<OnTriggerEnter2D>(), trigger3d, true},
        {"a 2D enter reaches the 3D enter", make.operator()<OnTriggerEnter>(), trigger2d, true},
        {"a 2D stay reaches the 3D stay", make.operator()<OnTriggerStay>(), stay2d, true},
        {"a 3D exit reaches the 2D exit", make.operator()<OnTriggerExit2D>(), exit3d, true},
        {"an exit is no enter", make.operator()<OnTriggerEnter>(), exit3d, false},
        {"a 3D collision stay", make.operator()<OnCollisionStay>(), collision3d, true},
        {"2D collisions are not passed on", make.operator()<OnCollisionStay>(), collision2d, false},
        {"a trigger is no collision", make.operator()<OnCollisionEnter>(), trigger3d, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Basic();
        Engine::SceneObject* door = Engine::SceneObject::Create("Door");
        c.make(AddTransition(idle, walk), door);
        StateMachineBehaviour* runner = Run(graph);
        Step();
        // Comes after the first step, when Idle has subscribed, and before the second, which tests
        // the transition. Walk has no way out, so a firing remains visible.
        c.deliver(*door, *Engine::SceneObject::Create("Tom"));
        Step();
        EXPECT_EQ(CurrentName(runner), c.fires ? "Walk" : "Idle");
    }
}

TEST_F(EventConditionsTest, LeavingTheStateClearsTheLatchAndStopsListening)
{
    Basic();
    Engine::SceneObject* door = Engine::SceneObject::Create("Door");
    Watch<OnTriggerEnter>(AddTransition(idle, walk), "enter", door);
    Watch<OnCollisionEnter>(AddTransition(idle, walk), "bump", door);
    StateMachineBehaviour* runner = Run(graph);
    Step();
    auto* handler = door->GetComponent<EngineEventHandler>();
    ASSERT_NE(handler, nullptr);
    // The second condition must find the handler the first one added; a second component would
    // split the lists the counts below are read from.
    EXPECT_EQ(door->GetComponents<EngineEventHandler>().size(), 1u); // shared by both conditions
    EXPECT_EQ(handler->onTriggerEnter.Count(), 1u);
    EXPECT_EQ(handler->onCollisionEnter.Count(), 1u);

    DeliverHook(*door, &Component::OnTriggerEnter, ColliderOn("Tom"));
    // The latch is set during delivery, before any step has tested it.
    EXPECT_TRUE(Copied<OnTriggerEnter>(runner, "enter")->isTrigger);
    // Changes state at once, without a step, so the pending enter is dropped by the exit and never
    // reaches a transition test.
    runner->SetState("Walk");
    EXPECT_FALSE(Copied<OnTriggerEnter>(runner, "enter")->isTrigger);
    EXPECT_EQ(handler->onTriggerEnter.Count(), 0u);
    EXPECT_EQ(handler->onCollisionEnter.Count(), 0u);

    // Events while the state is not current are not seen after it is entered again.
    DeliverHook(*door, &Component::OnTriggerEnter, ColliderOn("Kit"));
    // Walk is current here, so both hooks meet empty lists. Going back to Idle subscribes anew but
    // must not bring these events along.
    DeliverHook(*door, &Component::OnCollisionEnter, Engine::Collision{ColliderOn("Rex")});
    runner->SetState("Idle");
    Step();
    EXPECT_EQ(CurrentName(runner), "Idle");
}

TEST_F(EventConditionsTest, ALatchBehindAFailedConditionWaitsForTheNextTest)
{
    Basic();
    Engine::SceneObject* door = Engine::SceneObject::Create("Door");
    StateMachine::StateTransition* go = AddTransition(idle, walk);
    // Added before the event condition, so it is tested first. While it fails, the latch behind it
    // must not be spent.
    AddCondition(go, "gate", false);
    Watch<OnTriggerEnter>(go, "enter", door);
    StateMachineBehaviour* runner = Run(graph);
    Step();
    DeliverHook(*door, &Component::OnTriggerEnter, ColliderOn("Tom"));
    Step();
    EXPECT_EQ(CurrentName(runner), "Idle");
    EXPECT_TRUE(Copied<OnTriggerEnter>(runner, "enter")->isTrigger);
    // Opens the gate in the executing copy; setting it on the authored condition would not reach
    // the runner.
    Copied<RecordingCondition>(runner, "gate")->result = true;
    Step(); // no new event: the latch set two frames ago fires
    EXPECT_EQ(CurrentName(runner), "Walk");
}

TEST_F(EventConditionsTest, AnEmptySceneObjectSwitchesTheConditionOffWithOneWarning)
{
    Basic();
    Watch<OnTriggerStay>(AddTransition(idle, walk), "stay", nullptr);
    // Has no conditions, so it fires in each visit to Walk and sends the runner back through Idle,
    // where a repeated warning could arise.
    AddTransition(walk, idle);
    StateMachineBehaviour* runner = Run(graph);
    Step();
    // The only enabled condition is gone: the transition fires at once, in every visit.
    EXPECT_EQ(CurrentName(runner), "Walk");
    // Switched off in the copy for good, not just for one visit, which is what keeps the warning
    // from coming again.
    EXPECT_FALSE(Copied<OnTriggerStay>(runner, "stay")->enabled);
    Frames(3);
    int warnings = 0;
    // Adds one for each message whose type and complete text match, so a change to the condition's
    // wording has to be made here as well.
    for (const Engine::LogMessage& message : log_.Messages())
        warnings += message.type == Engine::LogType::Warning &&
                    message.message == "SceneObject paramter watched in condition "
                                    "StateMachine.Condition.UEvent.OnTriggerStay is null. Condition disabled!";
    EXPECT_EQ(warnings, 1);
}

TEST_F(EventConditionsTest, CustomEventsMatchTheExactNameAndValueType)
{
    Engine::SceneObject* ball = Engine::SceneObject::Create("Ball");
    struct Case {
        const char* sent;
        rttr::variant value;
        // The value type the condition is set to accept; the value's own type is that of the
        // variant beside it.
        MessageParameterType type;
        bool fires;
        // A mismatch makes SendEvent throw and leaves the condition unlatched, so such a row must
        // also have fires set to false.
        bool mismatch;
    };
    // Names are case sensitive, and numbers are not converted: an int is refused where a float is
    // expected, and the reverse. For an object, an empty variant is accepted and stands for null,
    // while a string is refused.
    const Case cases[] = {
        {"jump", rttr::variant(), MessageParameterType::None, false, false},
        {"Jump", rttr::variant(), MessageParameterType::None, true, false},
        {"Jump", rttr::variant(2.5f), MessageParameterType::Float, true, false},
        {"Jump", rttr::variant(std::int32_t{2}), MessageParameterType::Float, false, true},
        {"Jump", rttr::variant(std::int32_t{7}), MessageParameterType::Int, true, false},
        {"Jump", rttr::variant(7.0f), MessageParameterType::Int, false, true},
        {"Jump", rttr::variant(std::string("hop")), MessageParameterType::String, true, false},
        {"Jump", rttr::variant(Engine::Handle<Engine::Object>(ball)), MessageParameterType::Object, true, false},
        {"Jump", rttr::variant(), MessageParameterType::Object, true, false},
        {"Jump", rttr::variant(std::string("ball")), MessageParameterType::Object, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sent) + " of type " + c.value.get_type().get_name().to_string());
        Basic();
        auto* jump = AddEvent<OnCustomEvent>(AddTransition(any, walk), "jump");
        jump->_event = Engine::DataAsset::Create<StateMachine::StringParameter>();
        jump->_event->value = "Jump";
        jump->parameterType = c.type;
        StateMachineBehaviour* runner = Run(graph);
        Step();
        if (c.mismatch) {
            EXPECT_THROW(runner->SendEvent(c.sent, c.value), StateMachine::StateMachineError);
        } else {
            EXPECT_NO_THROW(runner->SendEvent(c.sent, c.value));
        }
        Step();
        EXPECT_EQ(CurrentName(runner), c.fires ? "Walk" : "Idle");
        // Nothing was stored in rows that did not fire, so the checks below apply only to the
        // others.
        if (!c.fires)
            continue;
        const OnCustomEvent* copied = Copied<OnCustomEvent>(runner, "jump");
        // The expected values repeat those in the table, one per type. A further firing row of a
        // type already listed needs the same value or its own check here.
        switch (c.type) {
        case MessageParameterType::Float: EXPECT_EQ(copied->floatParameter->Value(), 2.5f); break;
        case MessageParameterType::Int: EXPECT_EQ(copied->intParameter->Value(), 7); break;
        case MessageParameterType::String: EXPECT_EQ(copied->stringParameter->Value(), "hop"); break;
        case MessageParameterType::Object:
            // The row without a value must store null, the other one the ball.
            EXPECT_EQ(copied->objectParameter->Value(), c.value.is_valid() ? ball : nullptr);
            break;
        case MessageParameterType::None: break;
        }
    }
}

TEST_F(EventConditionsTest, AValueOfTheWrongTypeForOneListenerStillReachesTheOthers)
{
    Basic();
    State* rest = AddState(graph, "Rest");
    auto* typed = AddEvent<OnCustomEvent>(AddTransition(idle, walk), "typed");
    typed->_event = Engine::DataAsset::Create<StateMachine::StringParameter>();
    typed->_event->value = "Jump";
    // The int sent below does not fit this type, so this listener refuses it. Being added first,
    // it would block the second one if its failure ended the delivery.
    typed->parameterType = MessageParameterType::Float;
    auto* plain = AddEvent<OnCustomEvent>(AddTransition(idle, rest), "plain");
    plain->_event = Engine::DataAsset::Create<StateMachine::StringParameter>();
    plain->_event->value = "Jump";
    StateMachineBehaviour* runner = Run(graph);
    Step();
    // The sender still gets the exception, but the plain listener has latched as well. Only its
    // transition leads to Rest; ending in Walk would mean the refused value had counted.
    EXPECT_THROW(runner->SendEvent("Jump", std::int32_t{2}), StateMachine::StateMachineError);
    Step();
    EXPECT_EQ(CurrentName(runner), "Rest");
}

TEST_F(EventConditionsTest, ATriggerComponentPassesOnOnlyTheCallbackOfItsType)
{
    using EventType = EngineEventTrigger::EventType;
    struct Case {
        EventType type;
        std::string heard; // the object raised with, "" for nothing
    };
    const Case cases[] = {
        {EventType::OnTriggerEnter2D, "Tom"},
        {EventType::OnCollisionExit, "Rex"},
        {EventType::OnMouseDown, "Door"}, // pointer events pass the trigger's own object
        {EventType::OnTriggerStay, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Engine::SceneObject* door = Engine::SceneObject::Create("Door");
        auto* trigger = door->AddComponent<EngineEventTrigger>();
        trigger->type = c.type;
        std::vector<std::string> heard;
        // Captures heard by reference, so this door must not receive hooks once the loop body has
        // ended.
        trigger->onTrigger.Add([&heard](Engine::SceneObject* object) { heard.push_back(object->name()); });
        auto* flat = Engine::SceneObject::Create("Tom")->AddComponent<Engine::BoxCollider2D>();
        // All six hooks go to every row and only one may pass. Unlike the handler's trigger lists,
        // the trigger component keeps the dimensions apart: the 3D enter by Kit is not heard in
        // the 2D row.
        DeliverHook(*door, &Component::OnTriggerEnter2D, flat);
        DeliverHook(*door, &Component::OnTriggerEnter, ColliderOn("Kit"));
        DeliverHook(*door, &Component::OnCollisionExit, Engine::Collision{ColliderOn("Rex")});
        DeliverHook(*door, &Component::OnCollisionExit2D, Engine::Collision2D{});
        DeliverHook(*door, &Component::OnMouseDown);
        DeliverHook(*door, &Component::OnMouseUp);
        EXPECT_EQ(heard, c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard});
    }
}

// The pointer through the input queue: the main camera looks at a box under the mouse.
class PointerEventConditionsTest : public EventConditionsTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the camera and the box are created in the
        // engine it prepares.
        EventConditionsTest::SetUp();
        Engine::Screen::SetResolution(800, 600);
        Engine::SceneObject* eye = Engine::SceneObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Engine::Camera>();
        box = Engine::SceneObject::Create("Box");
        box->AddComponent<Engine::BoxCollider>();
    }
    Journal_t Frame(bool overBox)
    {
        Engine::InputFrame input;
        // At 800 by 600 the box at the origin appears at the centre of the screen, while (5, 5) is
        // near a corner and well away from it.
        input.mousePosition = overBox ? camera->WorldToScreenPoint(Engine::Vector3::zero) : Engine::Vector3{5, 5, 0};
        // Queued before the step that consumes it. The journal is cleared in between, so the
        // result holds this frame's entries only.
        Engine::Input::Enqueue(input);
        Journal().clear();
        Step();
        return Journal();
    }

    Engine::Camera* camera = nullptr;
    Engine::SceneObject* box = nullptr;
};

TEST_F(PointerEventConditionsTest, OnMouseOverFiresInEveryFrameThePointerStaysOverTheCollider)
{
    Basic();
    // Leads from Idle to itself, so each firing shows as an exit and a new entry, and each entry
    // subscribes again.
    auto* over = Watch<OnEngineEvent>(AddTransition(idle, idle), "over", box);
    over->type = EngineEventTrigger::EventType::OnMouseOver;
    over->store = Engine::DataAsset::Create<StateMachine::ObjectParameter>();
    StateMachineBehaviour* runner = Run(graph);
    // The pointer phase runs before the step: the first frame's pointer finds no subscriber.
    EXPECT_EQ(Frame(true), (Journal_t{"idle:Enter"}));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Frame(true), (Journal_t{"idle:Update", "idle:Exit", "idle:Enter"}));
    EXPECT_EQ(Copied<OnEngineEvent>(runner, "over")->store->Value(), box);
    // With the pointer away nothing sets the latch, and none may be left over from the frame
    // before, so Idle is only updated.
    EXPECT_EQ(Frame(false), (Journal_t{"idle:Update"}));
    // Entered four times, with one trigger component throughout.
    EXPECT_EQ(box->GetComponents<EngineEventTrigger>().size(), 1u);
    // One listener after four entries shows that each exit removed its own subscription.
    EXPECT_EQ(box->GetComponent<EngineEventTrigger>()->onTrigger.Count(), 1u);
}

TEST_F(EventConditionsTest, OnEngineEventKeepsOneTriggerComponentAcrossEntriesAndCopies)
{
    Basic();
    Engine::SceneObject* door = Engine::SceneObject::Create("Door");
    // The type stays at its default, which the 3D trigger enter delivered below matches.
    Watch<OnEngineEvent>(AddTransition(idle, walk), "event", door);
    AddTransition(walk, idle);
    StateMachineBehaviour* runner = Run(graph);
    // Every visit goes from Idle to Walk and back, so the condition subscribes and unsubscribes
    // three times on the same door.
    for (int visit = 0; visit < 3; ++visit) {
        Step(); // Idle entered, or updated
        DeliverHook(*door, &Component::OnTriggerEnter, ColliderOn("Tom"));
        Step(); // to Walk
        EXPECT_EQ(CurrentName(runner), "Walk");
        Step(); // back to Idle
    }
    // Brings new condition objects that have never seen the door. They must take over the trigger
    // component already there instead of adding another.
    runner->SetStateMachine(graph); // a fresh copy, entered at the next step
    Step();
    ASSERT_EQ(door->GetComponents<EngineEventTrigger>().size(), 1u);
    EXPECT_EQ(door->GetComponent<EngineEventTrigger>()->onTrigger.Count(), 1u);
}

TEST_F(EventConditionsTest, AReplacedCopyLeavesNoSubscriptionBehind)
{
    struct Case {
        const char* name;
        std::function<void(StateMachineBehaviour*, StateMachine::StateMachine* other)> replace;
        // Marks the row in which the first action's Enter hook does the replacing, in the middle
        // of the step; its replace function is empty.
        bool replacedInItsOwnStep;
    };
    const Case cases[] = {
        {"replaced between steps",
         [](StateMachineBehaviour* r, StateMachine::StateMachine* o) { r->SetStateMachine(o); }, false},
        {"replaced by its own entry", nullptr, true},
        {"runner destroyed",
         [](StateMachineBehaviour* r, StateMachine::StateMachine*) { Engine::Object::DestroyImmediate(r); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Basic();
        StateMachine::StateMachine* other = Graph("Other");
        AddAny(other);
        AddState(other, "Calm", true);
        Engine::SceneObject* door = Engine::SceneObject::Create("Door");
        // The conditions cover the ways to subscribe: the handler's lists, a trigger component and
        // the runner's named events, from both the AnyState and the default state.
        Watch<OnTriggerEnter>(AddTransition(any, walk), "any enter", door);
        Watch<OnTriggerExit>(AddTransition(idle, walk), "exit", door);
        Watch<OnEngineEvent>(AddTransition(idle, walk), "engine", door);
        auto* jump = AddEvent<OnCustomEvent>(AddTransition(any, walk), "jump");
        jump->_event = Engine::DataAsset::Create<StateMachine::StringParameter>();
        jump->_event->value = "Jump";
        jump->parameterType = MessageParameterType::Float; // an int would be refused by it
        StateMachineBehaviour* runner = Run(graph);
        // Becomes empty when the runner is destroyed, which tells the last row from the others
        // without touching a dangling pointer.
        Engine::Handle<StateMachineBehaviour> kept(runner);
        if (c.replacedInItsOwnStep)
            CopiedAction(runner, "idle")->onHook = [runner, other](RecordingAction&, const std::string& hook) {
                // The callback runs for each hook of the action; replacing on any other would
                // repeat the change or move it out of the entry.
                if (hook != "Enter")
                    return;
                runner->SetStateMachine(other);
                // The old copy's entry goes on until the step unwinds; its AnyState hears nothing more.
                EXPECT_NO_THROW(runner->SendEvent("Jump", std::int32_t{2}));
            };
        // Refers to the copy without keeping it alive, so it can show afterwards that the copy is
        // really gone.
        const Engine::Handle<StateMachine::StateMachine> firstCopy = runner->executingStateMachine;
        Step();
        if (c.replace) {
            // Confirms that a subscription existed beforehand; otherwise the zero counts below
            // would also hold if nothing had ever subscribed. The row that replaces itself has
            // already done so and skips this.
            ASSERT_EQ(door->GetComponent<EngineEventHandler>()->onTriggerExit.Count(), 1u);
            c.replace(runner, other);
        }
        auto* handler = door->GetComponent<EngineEventHandler>();
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->onTriggerEnter.Count(), 0u);
        EXPECT_EQ(handler->onTriggerExit.Count(), 0u);
        // A missing trigger component is accepted too, since there is then nothing to be
        // subscribed to.
        if (auto* trigger = door->GetComponent<EngineEventTrigger>()) {
            EXPECT_EQ(trigger->onTrigger.Count(), 0u);
        }
        EXPECT_FALSE(firstCopy);
        if (StateMachineBehaviour* alive = kept.Get()) {
            // The old condition wants a float and would throw on this int, so silence shows that
            // it no longer listens.
            EXPECT_NO_THROW(alive->SendEvent("Jump", std::int32_t{2}));
            Step();
            EXPECT_EQ(CurrentName(alive), "Calm");
        }
        // Raised after the old copy has been destroyed: a subscription left in the handler would
        // now call into a condition that no longer exists.
        DeliverHook(*door, &Component::OnTriggerEnter, ColliderOn("Tom"));
    }
}

TEST_F(EventConditionsTest, OnLevelWasLoadedHearsTheBuildIndexThroughTheOwnersHandler)
{
    // Build indices follow the order of registration: FirstScene gets 0 and Main gets 1, the value
    // expected below.
    Engine::SceneManager::RegisterScene("FirstScene", [](Engine::Scene&) {});
    Engine::SceneManager::RegisterScene("Main", [](Engine::Scene&) {});
    Basic();
    AddEvent<OnLevelWasLoaded>(AddTransition(idle, walk), "loaded");
    StateMachineBehaviour* runner = Run(graph);
    // Keeps the runner's object through the load, which would otherwise destroy it together with
    // the old scene.
    Engine::SceneManager::DontDestroyOnLoad(runner->sceneObject());
    Step();
    EXPECT_NE(runner->sceneObject()->GetComponent<EngineEventHandler>(), nullptr);
    int index = -1;
    // Added only after the first step, because entering Idle is what creates the handler. The -1
    // stands for no load heard so far.
    runner->sceneObject()->GetComponent<EngineEventHandler>()->onLevelWasLoaded.Add([&](int i) { index = i; });
    Engine::SceneManager::LoadScene("Main");
    // Stops once the index arrives and after three frames at the latest, so a load that never
    // completes fails the test instead of hanging it. The step of the frame that completes the
    // load already tests the latch, so Walk needs no further one.
    for (int frame = 0; frame < 3 && index < 0; ++frame)
        Step(); // the load completes at the start of a frame, before the step
    EXPECT_EQ(index, 1);
    EXPECT_EQ(CurrentName(runner), "Walk");
}

} // namespace
