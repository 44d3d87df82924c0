/*
 * Moves a kinematic ball in and out of a trigger box and checks how contact conditions turn
 * physics events into transitions. Entering a state adds its conditions' handlers to the zone's
 * event listener, a contact sets a latch in the condition, the next machine update reads the
 * latch, and leaving the state takes the handlers off. Stepping frames and updating the machine
 * are separate calls, so a test can place several contacts between two checks. The machine works
 * on copies of the built conditions, which is why a test that reads or changes one during a run
 * fetches it with Copy.
 */
#include "visualsm/conditions/scene_object/messages.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "visualsm/machine_test.h"

#include <gtest/gtest.h>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using Qor::Physics::ColliderEventListener;
using Qor::Physics::Collider2DEventListener;
namespace Messages = Qor::StateMachine::Conditions::SceneObject::Messages;

// A trigger zone at the origin and a kinematic ball that the test moves through it, on the
// real 3D world stepped at 0.02 s.
class ContactConditionsTest : public MachineTest {
protected:
    // Serves as both the physics step and the frame length, so that one frame runs one step.
    static constexpr float kStep = 0.02f;

    ContactConditionsTest()
    {
        runtime().time().fixedDeltaTime = kStep;
        auto* box = Engine::SceneObject::Create("Zone")->AddComponent<Engine::BoxCollider>();
        box->isTrigger = true;
        zone = box->sceneObject();
        auto* ball = Engine::SceneObject::Create("Ball")->AddComponent<Engine::SphereCollider>();
        ball->radius = 0.25f;
        ball->sceneObject()->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        mover = ball->sceneObject();
        // Takes the ball off the zone before the test body runs, so that the first Into is a new
        // entry and not an overlap that was there from the start.
        Away();
    }
    void Into() { MoveBall({0, 0, 0}); }
    void Away() { MoveBall({-5, 0, 0}); }
    void MoveBall(const Engine::Vector3& at)
    {
        mover->transform()->SetPosition(at);
        // Setting the position raises no event by itself; the physics step in this frame finds the
        // contact and calls the listeners.
        Frames(1, kStep);
    }
    // A -> B on a trigger entry at the zone.
    Messages::OnTriggerEnter* EnterAToB(SerializedTransition*& transition)
    {
        a = build.State(build.Root(), "A");
        b = build.State(build.Root(), "B");
        transition = build.Transition(a, b);
        auto* entered = build.Condition<Messages::OnTriggerEnter>(transition, "entered");
        entered->sceneObject = Parameters::SceneObjectParameter(zone);
        return entered;
    }

    Engine::SceneObject* zone = nullptr;
    Engine::SceneObject* mover = nullptr;
    SerializedState* a = nullptr;
    SerializedState* b = nullptr;
};

TEST_F(ContactConditionsTest, AnEntryInTheStatesFirstFrameFiresAtTheNextCheckAfterTheOtherHasLeft)
{
    SerializedTransition* go = nullptr;
    EnterAToB(go);
    auto machine = Run();
    machine->Start();
    Into();
    Away();
    // The ball is already outside again, so only the latch set by the earlier entry can let this
    // check pass.
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "B");
}

TEST_F(ContactConditionsTest, TheLatchHoldsUntilTheStateIsEnteredAgain)
{
    SerializedTransition* go = nullptr;
    Messages::OnTriggerEnter* entered = EnterAToB(go);
    // Both conditions of the transition must hold, so a false gate keeps the machine in A while
    // the latch stays set.
    auto* gate = build.Condition<RecordingCondition>(go, "gate");
    gate->result = false;
    build.Condition<RecordingCondition>(build.Transition(b, a), "back");
    auto machine = Run();
    auto* latch = Copy(*machine, entered);
    auto* gateCopy = Copy(*machine, gate);
    machine->Start();
    Into();
    Away();
    // Repeated checks must not use the latch up: after five blocked updates it is still set.
    for (int i = 0; i < 5; ++i)
        machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
    EXPECT_TRUE(latch->isTriggerEntered);

    gateCopy->result = true;
    machine->Update(); // to B
    machine->Update(); // and back to A, which clears the latch
    EXPECT_EQ(machine->State()->name(), "A");
    EXPECT_FALSE(latch->isTriggerEntered);
    // The gate is still open, but the latch is clear and the ball is outside, so A can be left
    // only after a new contact.
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
}

TEST_F(ContactConditionsTest, TheExitRemovesExactlyTheConditionsOwnHandlers)
{
    SerializedTransition* go = nullptr;
    EnterAToB(go);
    auto* second = build.Condition<Messages::OnTriggerEnter>(build.Transition(a, b), "second");
    second->sceneObject = Parameters::SceneObjectParameter(zone);
    auto* collision = build.Condition<Messages::OnCollisionEnter>(build.Transition(a, b), "collision");
    collision->sceneObject = Parameters::SceneObjectParameter(zone);
    ColliderEventListener* listener = ColliderEventListener::Get(zone);
    int foreign = 0;
    listener->onTriggerEnter.Add([&foreign](Engine::Collider*) { ++foreign; });

    auto machine = Run();
    machine->Start();
    // Two trigger conditions leave A and the test added one handler of its own, which makes 2 + 1
    // = 3. The collision condition counts on its own event.
    EXPECT_EQ(listener->onTriggerEnter.Count(), 3u);
    EXPECT_EQ(listener->onCollisionEnter.Count(), 1u);
    Into();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "B");
    // Leaving A unsubscribes the conditions of all its transitions, also those that were not
    // taken. Of the three handlers only the foreign one remains, and it heard the single entry.
    EXPECT_EQ(listener->onTriggerEnter.Count(), 1u);
    EXPECT_EQ(listener->onCollisionEnter.Count(), 0u);
    EXPECT_EQ(foreign, 1);
}

TEST_F(ContactConditionsTest, AnEmptyReferenceNeverHoldsAndAnyStateNeverSubscribes)
{
    a = build.State(build.Root(), "A");
    b = build.State(build.Root(), "B");
    SerializedState* c = build.State(build.Root(), "C");
    // No object is set here, so the entry of A has nothing to subscribe to.
    build.Condition<Messages::OnTriggerEnter>(build.Transition(a, b), "empty");
    build.Condition<Messages::OnTriggerEnter>(build.AnyState(build.Root(), c), "anywhere")->sceneObject =
        Parameters::SceneObjectParameter(zone);
    auto machine = Run();
    machine->Start();
    Into();
    Away();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
    // GetComponent only looks, whereas Get adds a missing listener and would spoil this check.
    EXPECT_EQ(zone->GetComponent<ColliderEventListener>(), nullptr);
}

TEST_F(ContactConditionsTest, ADisposedRuntimesHandlerIsDroppedByTheNextContact)
{
    SerializedTransition* go = nullptr;
    EnterAToB(go);
    auto machine = Run();
    machine->Start();
    ColliderEventListener* listener = ColliderEventListener::Get(zone);
    ASSERT_EQ(listener->onTriggerEnter.Count(), 1u);
    // The runtime goes while still in A, so no exit unsubscribes the handler; the contact below
    // has to find its owner gone and drop it.
    machine->Dispose();
    Frames(1, kStep);
    Into();
    EXPECT_EQ(listener->onTriggerEnter.Count(), 0u);
}

// The exit goes to the object the reference names then: a reference changed during the
// state leaves the first subscription on the old object; an object gone is skipped.
TEST_F(ContactConditionsTest, TheExitGoesToTheObjectTheReferenceNamesThen)
{
    SerializedTransition* go = nullptr;
    Messages::OnTriggerEnter* entered = EnterAToB(go);
    auto machine = Run();
    auto* copy = Copy(*machine, entered);
    machine->Start();
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    copy->sceneObject = Parameters::SceneObjectParameter(other);
    Into();
    // The subscription on the zone still sets the latch, so the machine reaches B although the
    // reference now names the other object.
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "B");
    EXPECT_EQ(ColliderEventListener::Get(zone)->onTriggerEnter.Count(), 1u);
    EXPECT_EQ(ColliderEventListener::Get(other)->onTriggerEnter.Count(), 0u);
}

// The 2D family listens to the 2D listener's fields.
TEST_F(ContactConditionsTest, A2DConditionLatchesOnTheTwoDimensionalListener)
{
    a = build.State(build.Root(), "A");
    b = build.State(build.Root(), "B");
    auto* stay = build.Condition<Messages::OnTriggerStay2D>(build.Transition(a, b), "stay2D");
    stay->sceneObject = Parameters::SceneObjectParameter(zone);
    auto machine = Run();
    machine->Start();
    Collider2DEventListener* listener = Collider2DEventListener::Get(zone);
    EXPECT_EQ(listener->onTriggerStay.Count(), 1u);
    // The event is raised by hand, as the scene has no 2D physics objects. The handler must latch
    // without using the collider it is given, which is null here.
    listener->OnTriggerStay2D(nullptr);
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "B");
}

} // namespace
} // namespace VisualSmTests
