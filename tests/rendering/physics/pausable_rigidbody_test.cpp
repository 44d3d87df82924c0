/*
 * Checks that a pause freezes a rigidbody and that Continue gives back the motion it had. While
 * paused, a dynamic body is made kinematic with zero velocity; Continue restores the earlier
 * kinematic flag and velocity. DoReset stops the body and ends a pause, so that a new one can
 * begin.
 */
#include "rendering/physics/pausable_rigidbody.h"

#include "physics_fixture.h"

using namespace Engine;
using namespace RenderingPhysicsTests;
using Qor::Physics::PausableRigidbody;

namespace {

class PausableRigidbodyTest : public PhysicsTest {
protected:
    PausableRigidbody* Pausable(bool kinematic)
    {
        SphereCollider* ball = Ball("Ball", {0, 5, 0});
        body = Body(ball, kinematic);
        // Without gravity the velocity set below stays as it is, so it can be compared exactly
        // after the pause.
        body->useGravity = false;
        body->velocity = {1, 2, 3};
        return ball->sceneObject()->AddComponent<PausableRigidbody>();
    }
    Rigidbody* body = nullptr;
};

TEST_F(PausableRigidbodyTest, PauseHoldsADynamicBodyAndContinueGivesItsMotionBack)
{
    PausableRigidbody* pausable = Pausable(false);
    EXPECT_TRUE(pausable->Pause());
    EXPECT_FALSE(pausable->Pause());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(body->velocity, Vector3::zero);
    const Vector3 held = body->transform()->position();
    Steps(5);
    EXPECT_EQ(body->transform()->position(), held);

    EXPECT_TRUE(pausable->Continue());
    EXPECT_FALSE(pausable->Continue());
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(body->velocity, (Vector3{1, 2, 3}));
    Steps(5);
    EXPECT_GT(body->transform()->position().x, held.x);
}

TEST_F(PausableRigidbodyTest, ContinueLeavesABodyThatWasKinematicKinematicAndAsleep)
{
    PausableRigidbody* pausable = Pausable(true);
    ASSERT_TRUE(pausable->Pause());
    ASSERT_TRUE(pausable->Continue());
    // Pause makes any body kinematic, so Continue has to go by the remembered flag; clearing it
    // outright would turn this body dynamic.
    EXPECT_TRUE(body->isKinematic);
    Steps(1);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(PausableRigidbodyTest, ResetStopsAMovingBodyAndEndsAPause)
{
    PausableRigidbody* pausable = Pausable(false);
    // No pause is held here, so the reset itself has to clear the velocity, and it leaves the body
    // awake.
    pausable->DoReset();
    EXPECT_EQ(body->velocity, Vector3::zero);
    EXPECT_FALSE(body->IsSleeping());

    pausable->Pause();
    pausable->DoReset();
    EXPECT_FALSE(pausable->IsPaused());
    // Pause returns true only when it starts a new pause, which proves that the reset ended the
    // old one.
    EXPECT_TRUE(pausable->Pause());
}

} // namespace
