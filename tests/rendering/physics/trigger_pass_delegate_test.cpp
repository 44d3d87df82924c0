/*
 * Steps a kinematic ball through a trigger box and checks when a pass is raised and when the
 * body's entry is dropped. The fixture counts raised events in `passed`, and the tests read that
 * counter together with the delegate's record of entered bodies.
 */
#include "rendering/physics/trigger_pass_delegate.h"

#include "physics_fixture.h"

using namespace Engine;
using namespace RenderingPhysicsTests;
using Qor::Physics::TriggerPassDelegate;

namespace {

// A trigger gate at the origin that separates −x from +x, and a kinematic ball moved
// through it along x.
class TriggerPassDelegateTest : public PhysicsTest {
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        BoxCollider* gate = Box("Gate", {0, 0, 0}, {1, 1, 1});
        gate->isTrigger = true;
        pass = gate->sceneObject()->AddComponent<TriggerPassDelegate>();
        pass->separationNormal = {1, 0, 0};
        pass->OnTriggerPassed.Add([this](Collider*, Collider*) { ++passed; });
        ball = Ball("Ball", {-2, 0, 0}, 0.2f);
        body = Body(ball, true);
    }
    void MoveTo(float x)
    {
        const float from = ball->transform()->position().x;
        const int steps = 20;
        for (int i = 1; i <= steps; ++i) {
            // Each of the twenty moves is followed by a physics step, so the ball is seen inside
            // the gate on its way: from -2 to 2 it advances 0.2 at a time.
            ball->transform()->SetPosition({from + (x - from) * static_cast<float>(i) / steps, 0, 0});
            Steps(1);
        }
    }
    TriggerPassDelegate* pass = nullptr;
    SphereCollider* ball = nullptr;
    Rigidbody* body = nullptr;
    int passed = 0;
};

TEST_F(TriggerPassDelegateTest, LeavingOnTheSameSideRaisesNothing)
{
    // At -0.1 the ball overlaps the gate but its centre has not crossed, so going back leaves by
    // the entry side.
    MoveTo(-0.1f);
    EXPECT_TRUE(pass->HasEntry(body));
    MoveTo(-2.0f);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(pass->HasEntry(body));
}

TEST_F(TriggerPassDelegateTest, LeavingOnTheOtherSideRaisesOnceAndDropsTheEntry)
{
    MoveTo(2.0f);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(pass->HasEntry(body));
    MoveTo(3.0f);
    EXPECT_EQ(passed, 1);
}

TEST_F(TriggerPassDelegateTest, ABodyDestroyedInsideLeavesNoEntry)
{
    MoveTo(-0.1f);
    // Without an entry here, the emptiness check after the destroy would prove nothing.
    ASSERT_FALSE(pass->enteredRigidbody.empty());
    Object::Destroy(ball->sceneObject());
    Steps(2);
    EXPECT_TRUE(pass->enteredRigidbody.empty());
    EXPECT_EQ(passed, 0);
}

TEST_F(TriggerPassDelegateTest, ASecondWakeDoesNotCountAPassTwice)
{
    pass->Awake();
    MoveTo(2.0f);
    EXPECT_EQ(passed, 1);
}

} // namespace
