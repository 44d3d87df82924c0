/*
 * Runs collider listeners in stepped physics worlds and compares the order of the events that
 * subscribers hear. Contacts must come as one enter, a stay for each further step and one exit,
 * for collisions and triggers in 3D and for collisions in 2D. Other tests cover finding the
 * listener through Get, silencing by a switched-off ancestor, changes made by handlers during
 * delivery, and the loss of subscribers on return to the pool. Heard collects the lines, and
 * taking them empties it, so each check sees only what came since the last one.
 */
#include "rendering/physics/collider_event_listener.h"

#include "physics_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Engine;
using namespace RenderingPhysicsTests;
using Qor::Physics::Collider2DEventListener;
using Qor::Physics::ColliderEventListener;
using ::testing::ElementsAre;

namespace {

class ColliderEventListenerTest : public PhysicsTest {
protected:
    // Subscribes to all six fields of the listener.
    template <class Listener>
    static void Hear(Listener& listener, Heard& heard)
    {
        // The handlers hold heard by reference, so it has to outlive every step in which the
        // listener can still raise events; the fixture's member does.
        listener.onCollisionEnter.Add([&heard](const auto&) { heard("CollisionEnter"); });
        listener.onCollisionStay.Add([&heard](const auto&) { heard("CollisionStay"); });
        listener.onCollisionExit.Add([&heard](const auto&) { heard("CollisionExit"); });
        listener.onTriggerEnter.Add([&heard](auto*) { heard("TriggerEnter"); });
        listener.onTriggerStay.Add([&heard](auto*) { heard("TriggerStay"); });
        listener.onTriggerExit.Add([&heard](auto*) { heard("TriggerExit"); });
    }
    // A ball dropped onto a wide box, resting on it after the steps.
    SphereCollider* DropBall(Heard& heard)
    {
        // The box's top is at y = 0.5 and the ball's lowest point starts at 1.2 - 0.5 = 0.7, so it
        // falls 0.2 before the first contact.
        Box("Ground", {0, 0, 0}, {4, 1, 4});
        SphereCollider* ball = Ball("Ball", {0, 1.2f, 0});
        Body(ball);
        Hear(*ColliderEventListener::Get(ball->sceneObject()), heard);
        return ball;
    }
    Heard heard;
};

TEST_F(ColliderEventListenerTest, ABallRestingOnABoxEntersOnceStaysEachStepAndExitsWhenLifted)
{
    SphereCollider* ball = DropBall(heard);
    Steps(40);
    // Taking the lines here also clears the landing, so the next check counts only the resting
    // steps.
    const auto landed = heard.Take();
    ASSERT_FALSE(landed.empty());
    EXPECT_EQ(landed.front(), "CollisionEnter");
    EXPECT_EQ(std::count(landed.begin(), landed.end(), "CollisionEnter"), 1);
    EXPECT_EQ(std::count(landed.begin(), landed.end(), "CollisionExit"), 0);

    Steps(5); // resting: a stay in every step
    EXPECT_THAT(heard.Take(), ElementsAre("CollisionStay", "CollisionStay", "CollisionStay", "CollisionStay",
                                          "CollisionStay"));

    // Moving the ball far above the box breaks the contact without any bounce, and the two steps
    // that follow must report that once.
    ball->transform()->SetPosition({0, 10, 0});
    Steps(2);
    EXPECT_THAT(heard.Take(), ElementsAre("CollisionExit"));
}

TEST_F(ColliderEventListenerTest, GetReturnsTheListenerAlreadyThere)
{
    SceneObject* object = SceneObject::Create("Object");
    ColliderEventListener* first = ColliderEventListener::Get(object);
    EXPECT_EQ(ColliderEventListener::Get(object), first);
    EXPECT_EQ(object->GetComponents<ColliderEventListener>().size(), 1u);
    // The 2D listener follows the same rule: a second Get on the object gives the same component.
    EXPECT_EQ(Collider2DEventListener::Get(object), Collider2DEventListener::Get(object));
}

TEST_F(ColliderEventListenerTest, AnAncestorSwitchedOffSilencesTheListenerFromTheNextReParenting)
{
    SphereCollider* ball = DropBall(heard);
    SceneObject* off = SceneObject::Create("Off");
    // The ancestor is switched off before the ball goes under it, so the state is already there to
    // be found when the parent changes.
    ColliderEventListener::Get(off)->SetInteractable(false);
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    Steps(40);
    // Throws away the landing events, so the empty result below speaks only for the time under the
    // switched-off parent.
    heard.Take();

    ball->sceneObject()->SetParent(off);
    Steps(3);
    EXPECT_TRUE(heard.Take().empty());

    ball->sceneObject()->SetParent(elsewhere);
    Steps(1);
    // The ball never left the box while silenced, so hearing resumes with a stay and not with a
    // second enter.
    EXPECT_THAT(heard.Take(), ElementsAre("CollisionStay"));

    // Switching the ancestor back on is not heard until the next parent change.
    ball->sceneObject()->SetParent(off);
    // The ball is already a child at this point, so this change comes too late for the look at its
    // ancestors made when it was re-parented.
    ColliderEventListener::Get(off)->SetInteractable(true);
    Steps(1);
    EXPECT_TRUE(heard.Take().empty());
}

TEST_F(ColliderEventListenerTest, AKinematicBodyPassingThroughATriggerEntersStaysAndExits)
{
    BoxCollider* trigger = Box("Trigger", {0, 0, 0}, {1, 1, 1});
    trigger->isTrigger = true;
    Hear(*ColliderEventListener::Get(trigger->sceneObject()), heard);
    SphereCollider* mover = Ball("Mover", {-2, 0, 0}, 0.25f);
    Body(mover, true);
    // The mover goes from x = -2 to 1.9 in steps of 0.1. With radius 0.25 against a half width of
    // 0.5 it overlaps while x lies between -0.75 and 0.75, which is 15 positions, from i = 13 to i
    // = 27; that leaves ample room for the five stays asked for below.
    for (int i = 0; i < 40; ++i) {
        mover->transform()->SetPosition({-2.0f + 0.1f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    const auto lines = heard.Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "TriggerEnter");
    EXPECT_EQ(lines.back(), "TriggerExit");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TriggerEnter"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TriggerExit"), 1);
    EXPECT_GE(std::count(lines.begin(), lines.end(), "TriggerStay"), 5);
}

TEST_F(ColliderEventListenerTest, HandlersMayUnsubscribeOrDestroyTheOtherObjectDuringDelivery)
{
    Box("Ground", {0, 0, 0}, {4, 1, 4});
    SphereCollider* ball = Ball("Ball", {0, 1.2f, 0});
    Body(ball);
    auto* listener = ColliderEventListener::Get(ball->sceneObject());
    // Declared ahead of the lambda and captured by reference, because Add returns the id only
    // after the lambda has been made; by the time of the first contact it holds the real value.
    CallbackId once = 0;
    once = listener->onCollisionEnter.Add([&](const Collision&) {
        heard("first");
        listener->onCollisionEnter.Remove(once);
    });
    // This handler must still run in the same delivery in which the one before it removed itself.
    // Destroying the ground then ends the contact, which is where the single exit comes from.
    listener->onCollisionEnter.Add([&](const Collision& collision) {
        heard("second");
        Object::Destroy(collision.sceneObject());
    });
    listener->onCollisionExit.Add([&](const Collision&) { heard("exit"); });
    Steps(60);
    EXPECT_THAT(heard.Take(), ElementsAre("first", "second", "exit"));
    EXPECT_LT(ball->transform()->position().y, 0.0f); // the ground is gone: it falls
}

TEST_F(ColliderEventListenerTest, TheSameSequenceReachesA2DListener)
{
    auto* ground = At("Ground", {0, 0, 0})->AddComponent<BoxCollider2D>();
    // Here too the top is at y = 0.5, with the circle starting above it.
    ground->size = {4, 1};
    auto* ball = At("Ball", {0, 1.2f, 0})->AddComponent<CircleCollider2D>();
    ball->sceneObject()->AddComponent<Rigidbody2D>();
    Hear(*Collider2DEventListener::Get(ball->sceneObject()), heard);
    Steps(60);
    const auto landed = heard.Take();
    ASSERT_FALSE(landed.empty());
    EXPECT_EQ(landed.front(), "CollisionEnter");
    EXPECT_EQ(std::count(landed.begin(), landed.end(), "CollisionEnter"), 1);
    Steps(3);
    EXPECT_THAT(heard.Take(), ElementsAre("CollisionStay", "CollisionStay", "CollisionStay"));
    ball->transform()->SetPosition({0, 10, 0});
    Steps(2);
    EXPECT_THAT(heard.Take(), ElementsAre("CollisionExit"));
}

TEST_F(ColliderEventListenerTest, GoingBackToThePoolDropsEverySubscriber)
{
    SphereCollider* ball = DropBall(heard);
    // The message arrives before the ball has landed, so the contact that follows finds no
    // subscriber left.
    ball->sceneObject()->BroadcastMessage("OnReturnedToPool");
    Steps(40);
    EXPECT_TRUE(heard.Take().empty());
}

} // namespace
