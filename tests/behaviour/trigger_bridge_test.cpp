/*
 * Runs one pair of physics tests in both the 3D and the 2D world. Space3D and Space2D hold what
 * differs, namely the component classes, the door's size and the event types, and the fixture and
 * test bodies reach these through their type parameter. One test follows a trigger contact through
 * a condition into a change of state; the other listens to the trigger component on the door.
 * Frames have to be stepped for anything to be heard, since the contacts come from the simulation.
 */
#include "graph_fixture.h"

#include "behaviour/engine_event_trigger.h"
#include "behaviour/scene_object_event_conditions.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace BehaviourTests;
using StateMachine::EngineEventTrigger;
using StateMachine::StateMachineBehaviour;
using EventType = EngineEventTrigger::EventType;
namespace UEvent = StateMachine::Condition::UEvent;

constexpr float kStep = 0.02f;

// The same contacts heard through the bridge from the 3D and the 2D world.
struct Space3D {
    using Box = Engine::BoxCollider;
    using Body = Engine::Rigidbody;
    using TriggerEnter = UEvent::OnTriggerEnter;
    static void SizeDoor(Box& box) { box.size = {4, 1, 4}; }
    // The order is part of the contract: the tables in EachTriggerTypeIsRaisedByItsContact are
    // read with the same index.
    static constexpr EventType kTypes[] = {EventType::OnTriggerEnter,   EventType::OnTriggerExit,
                                           EventType::OnTriggerStay,    EventType::OnCollisionEnter,
                                           EventType::OnCollisionExit,  EventType::OnCollisionStay};
};
// Has to offer the same member names as Space3D, since the templates below use them for both.
struct Space2D {
    using Box = Engine::BoxCollider2D;
    using Body = Engine::Rigidbody2D;
    using TriggerEnter = UEvent::OnTriggerEnter2D;
    // A 2D box has no depth, so the size is a width and a height.
    static void SizeDoor(Box& box) { box.size = {4, 1}; }
    static constexpr EventType kTypes[] = {EventType::OnTriggerEnter2D,   EventType::OnTriggerExit2D,
                                           EventType::OnTriggerStay2D,    EventType::OnCollisionEnter2D,
                                           EventType::OnCollisionExit2D,  EventType::OnCollisionStay2D};
};

// A cat dropped from above onto a door, both with colliders and the cat with a body,
// in a runtime stepping one physics step per frame.
template <class Space>
class TriggerBridgeTest : public GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        runtime().time().fixedDeltaTime = kStep;
    }

    Engine::SceneObject* Door(bool trigger)
    {
        Engine::SceneObject* door = Engine::SceneObject::Create("Door");
        auto* box = door->AddComponent<typename Space::Box>();
        // Left to the space because the two box classes take sizes with different numbers of
        // components.
        Space::SizeDoor(*box);
        box->isTrigger = trigger;
        return door;
    }
    static void Drop(Engine::SceneObject& cat)
    {
        // Height first, components after: the body then begins its fall at y = 2, clear of the
        // door.
        cat.transform()->SetPosition({0, 2, 0});
        cat.AddComponent<typename Space::Box>();
        cat.AddComponent<typename Space::Body>();
    }
    // The executing copy's condition named "enter".
    static typename Space::TriggerEnter* CopiedEnter(StateMachineBehaviour* runner)
    {
        // Run gives the runner a copy of the graph, so the test's own pointer would show an
        // untouched condition. Looking by name finds its counterpart, or null if there is none of
        // the expected class.
        for (const auto& state : runner->executingStateMachine->states)
            for (const auto& transition : state->transitions)
                for (const auto& condition : transition->conditions)
                    if (condition && condition->name() == "enter")
                        return dynamic_cast<typename Space::TriggerEnter*>(condition.Get());
        return nullptr;
    }
    static std::string CurrentName(const StateMachineBehaviour* runner)
    {
        return runner->currentState ? runner->currentState->name() : std::string("none");
    }
};

using Spaces = ::testing::Types<Space3D, Space2D>;
// GoogleTest asks this class for the suffix of each instance of the suite, giving
// TriggerBridgeTest/3D and TriggerBridgeTest/2D in place of bare numbers.
class SpaceNames {
public:
    template <class T>
    static std::string GetName(int)
    {
        // Whatever is not Space3D is called 2D, so a further space would need a branch of its own.
        return std::is_same_v<T, Space3D> ? "3D" : "2D";
    }
};
TYPED_TEST_SUITE(TriggerBridgeTest, Spaces, SpaceNames);

TYPED_TEST(TriggerBridgeTest, ACatFallingIntoADoorsTriggerFiresTheEnterTransitionOnce)
{
    using Enter = typename TypeParam::TriggerEnter;
    // The base class depends on the template parameter, so inherited members are found only
    // through this->.
    auto* graph = this->Graph();
    this->AddAny(graph);
    auto* idle = this->AddState(graph, "Idle", true);
    auto* walk = this->AddState(graph, "Walk");
    auto* sit = this->AddState(graph, "Sit");
    Engine::SceneObject* door = this->Door(true);
    auto* enter = Engine::DataAsset::Create<Enter>();
    auto* watched = Engine::DataAsset::Create<StateMachine::ObjectParameter>();
    watched->parameterName = "door";
    watched->value = door;
    enter->sceneObject = watched;
    enter->SetName("enter");
    // An empty place for the condition to put the entering object; the test reads it back from the
    // copy.
    enter->other = Engine::DataAsset::Create<StateMachine::ObjectParameter>();
    this->AddTransition(idle, walk)->conditions.emplace_back(enter);
    // Walk goes on to Sit at the door's next enter, which never comes: the cat falls through.
    auto* again = Engine::DataAsset::Create<Enter>();
    // Watches the same door as the first condition, so a repeated enter would carry the machine on
    // to Sit.
    again->sceneObject = watched;
    this->AddTransition(walk, sit)->conditions.emplace_back(again);

    StateMachineBehaviour* runner = this->Run(graph);
    this->Drop(*runner->sceneObject());
    // Gives up after 100 steps of 0.02, two seconds, so a contact that is not heard fails the
    // assertion below instead of looping on.
    for (int i = 0; i < 100 && this->CurrentName(runner) == "Idle"; ++i)
        this->Step(kStep);
    ASSERT_EQ(this->CurrentName(runner), "Walk");
    // The object stored by the condition is the one that fell in, not the watched door.
    EXPECT_EQ(this->CopiedEnter(runner)->other->Value(), runner->sceneObject());

    // Two more seconds of falling give a wrongly repeated enter the time to show itself.
    this->Frames(100, kStep);
    EXPECT_EQ(this->CurrentName(runner), "Walk");
    EXPECT_LT(runner->transform()->position().y, -2.0f);
}

// The types of the trigger component, raised by the physics with the cat: a fall through
// a trigger door, or a landing on a solid one, then the cat lifted away.
TYPED_TEST(TriggerBridgeTest, EachTriggerTypeIsRaisedByItsContact)
{
    // In the order enter, exit, stay of triggers, then of collisions.
    const bool triggerDoor[] = {true, true, true, false, false, false};
    // With i = 4, a collision exit, the door is solid and one call is expected, when the cat is
    // lifted; with i = 5, a collision stay, the resting cat has to raise several.
    const bool many[] = {false, false, true, false, false, true}; // raised in many steps, else once
    // The bound must equal the length of kTypes and of both tables.
    for (int i = 0; i < 6; ++i) {
        const EventType type = TypeParam::kTypes[i];
        SCOPED_TRACE(static_cast<int>(type));
        Engine::SceneObject* door = this->Door(triggerDoor[i]);
        auto* trigger = door->AddComponent<EngineEventTrigger>();
        trigger->type = type;
        std::vector<std::string> heard;
        // Null objects are written as "none", so a call without the cat fails the name check
        // instead of crashing.
        trigger->onTrigger.Add(
            [&heard](Engine::SceneObject* object) { heard.push_back(object ? object->name() : "none"); });
        Engine::SceneObject* cat = Engine::SceneObject::Create("Cat");
        this->Drop(*cat);
        this->Frames(100, kStep);
        // Takes a landed cat off the door; for a trigger door the exit already came during the
        // fall and must stay the single one.
        cat->transform()->SetPosition({0, 50, 0});
        this->Frames(2, kStep);

        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), "Cat");
        if (many[i])
            EXPECT_GT(heard.size(), 1u);
        else
            EXPECT_EQ(heard.size(), 1u);
        // Clears the scene for the next type, and removes the callback while the list it refers to
        // still exists.
        Engine::Object::DestroyImmediate(door);
        Engine::Object::DestroyImmediate(cat);
    }
}

} // namespace
