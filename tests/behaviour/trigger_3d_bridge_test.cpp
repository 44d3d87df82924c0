/*
 * Lets the 3D physics produce real contacts and checks that they arrive in behaviour code by two
 * routes: as a condition that moves a state machine from one state to the next, and as the
 * callback of a trigger component on the door. Door and Drop set the scene, and stepping frames
 * makes the cat fall. The machine runs a copy of the authored graph, so results are read from the
 * runner and its executing copy, not from the assets the test built.
 */
#include "graph_fixture.h"

#include "behaviour/engine_event_trigger.h"
#include "behaviour/scene_object_event_conditions.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using StateMachine::EngineEventTrigger;
using StateMachine::StateMachineBehaviour;
using EventType = EngineEventTrigger::EventType;

constexpr float kStep = 0.02f;

// A cat dropped from above onto a door, both with colliders and the cat with a body,
// in a runtime stepping one physics step per frame.
class Trigger3DBridgeTest : public GraphTest {
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        runtime().time().fixedDeltaTime = kStep;
    }

    Engine::SceneObject* Door(bool trigger)
    {
        Engine::SceneObject* door = Engine::SceneObject::Create("Door");
        auto* box = door->AddComponent<Engine::BoxCollider>();
        // Wide in x and z, so that a cat dropped straight down cannot miss it, and one unit thick.
        box->size = {4, 1, 4};
        box->isTrigger = trigger;
        return door;
    }
    static void Drop(Engine::SceneObject& cat)
    {
        // The cat is placed before it gets its collider and body, so the physics first meets it
        // above the door and not inside it.
        cat.transform()->SetPosition({0, 2, 0});
        cat.AddComponent<Engine::BoxCollider>();
        cat.AddComponent<Engine::Rigidbody>();
    }
    // The executing copy's condition named "enter".
    static StateMachine::Condition::UEvent::OnTriggerEnter* CopiedEnter(StateMachineBehaviour* runner)
    {
        // The copy's conditions are other objects than the authored ones, so the search goes by
        // name. Empty entries are skipped, and the result is null if nothing has the name or the
        // match is of another class.
        for (const auto& state : runner->executingStateMachine->states)
            for (const auto& transition : state->transitions)
                for (const auto& condition : transition->conditions)
                    if (condition && condition->name() == "enter")
                        return dynamic_cast<StateMachine::Condition::UEvent::OnTriggerEnter*>(condition.Get());
        return nullptr;
    }
    static std::string CurrentName(const StateMachineBehaviour* runner)
    {
        // A runner without a current state gives "none", which makes a comparison fail with a
        // readable text instead of following a null pointer.
        return runner->currentState ? runner->currentState->name() : std::string("none");
    }
};

TEST_F(Trigger3DBridgeTest, ACatFallingIntoADoorsTriggerFiresTheEnterTransitionOnce)
{
    auto* graph = Graph();
    AddAny(graph);
    auto* idle = AddState(graph, "Idle", true);
    auto* walk = AddState(graph, "Walk");
    auto* sit = AddState(graph, "Sit");
    Engine::SceneObject* door = Door(true);
    auto* enter = Engine::DataAsset::Create<StateMachine::Condition::UEvent::OnTriggerEnter>();
    auto* watched = Engine::DataAsset::Create<StateMachine::ObjectParameter>();
    watched->parameterName = "door";
    watched->value = door;
    enter->sceneObject = watched;
    enter->SetName("enter");
    // Starts empty; the condition stores the object that entered here, in the copy's own
    // parameter.
    enter->other = Engine::DataAsset::Create<StateMachine::ObjectParameter>();
    AddTransition(idle, walk)->conditions.emplace_back(enter);
    // Walk goes on to Sit at the door's next enter, which never comes: the cat falls through.
    auto* again = Engine::DataAsset::Create<StateMachine::Condition::UEvent::OnTriggerEnter>();
    // Has no name set, so CopiedEnter looks past it.
    again->sceneObject = watched;
    AddTransition(walk, sit)->conditions.emplace_back(again);

    StateMachineBehaviour* runner = Run(graph);
    Drop(*runner->sceneObject());
    // Leaves the loop at the first change of state; the limit of 100 steps, two seconds, ends a
    // run in which the contact is not heard.
    for (int i = 0; i < 100 && CurrentName(runner) == "Idle"; ++i)
        Step(kStep);
    ASSERT_EQ(CurrentName(runner), "Walk");
    EXPECT_EQ(CopiedEnter(runner)->other->Value(), runner->sceneObject());

    Frames(100, kStep);
    EXPECT_EQ(CurrentName(runner), "Walk");
    // Far below the door: the cat has passed through it and did not come to rest on top.
    EXPECT_LT(runner->transform()->position().y, -2.0f);
}

// The 3D types of the trigger component, raised by the physics with the cat: a fall through
// a trigger door, or a landing on a solid one, then the cat lifted away.
TEST_F(Trigger3DBridgeTest, EachThreeDimensionalTriggerTypeIsRaisedByItsContact)
{
    struct Case {
        EventType type;
        bool triggerDoor;
        bool many; // raised in many steps, else once
    };
    const Case cases[] = {
        {EventType::OnTriggerEnter, true, false},   {EventType::OnTriggerExit, true, false},
        {EventType::OnTriggerStay, true, true},     {EventType::OnCollisionEnter, false, false},
        {EventType::OnCollisionExit, false, false}, {EventType::OnCollisionStay, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Engine::SceneObject* door = Door(c.triggerDoor);
        auto* trigger = door->AddComponent<EngineEventTrigger>();
        trigger->type = c.type;
        std::vector<std::string> heard;
        // The callback keeps a reference to heard, so the door that holds it must be gone before
        // heard leaves scope.
        trigger->onTrigger.Add(
            [&heard](Engine::SceneObject* object) { heard.push_back(object ? object->name() : "none"); });
        Engine::SceneObject* cat = Engine::SceneObject::Create("Cat");
        Drop(*cat);
        Frames(100, kStep);
        // Ends the contact of a cat resting on a solid door, which raises the collision exit. A
        // cat that fell through has already left the trigger, and the lift must not add a second
        // exit.
        cat->transform()->SetPosition({0, 50, 0});
        // The move is noticed when the physics next steps.
        Frames(2, kStep);

        // Stops the test here, as front() may not be called on an empty vector.
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), "Cat");
        if (c.many)
            EXPECT_GT(heard.size(), 1u);
        else
            EXPECT_EQ(heard.size(), 1u);
        // Both go before the next case, which puts its own door and cat in the same places.
        Engine::Object::DestroyImmediate(door);
        Engine::Object::DestroyImmediate(cat);
    }
}

} // namespace
