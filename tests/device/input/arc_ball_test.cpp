/*
 * Drags across a unit sphere with the mouse and checks the spin speed of the ball while it is
 * held, after release and when the pointer leaves it.
 */
#include "device/input/arc_ball.h"

#include "touch_world.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using Qor::Input::ArcBall;

namespace {

class ArcBallTest : public TestSupport::TouchWorldTest {
protected:
    ArcBallTest()
    {
        SceneObject* ball = SceneObject::Create("Ball");
        ball->AddComponent<SphereCollider>()->radius = 1.0f;
        arcBall = ball->AddComponent<ArcBall>();
    }
    ArcBall* arcBall = nullptr;
};

// The 90 degrees are scaled by 0.1 to 9, and the decay of 0.9 already applies in the same frame:
// 8.1, then 7.29 on release. At 0.01 or below the speed snaps to 0, which takes about 64 frames,
// well within the limit of 200.
TEST_F(ArcBallTest, ADragOfAQuarterTurnGivesItsSpeedThenDecays)
{
    // The camera looks along +z: these hit the sphere at 45 degrees left and right of its
    // front, 90 degrees apart about the centre.
    const float side = std::sqrt(0.5f);
    MouseFrame(Screen(-side, 0), true);
    EXPECT_TRUE(arcBall->dragging);
    EXPECT_EQ(arcBall->angularVelocity, 0.0f);

    MouseFrame(Screen(side, 0), true);
    EXPECT_NEAR(arcBall->angularVelocity, 90.0f * 0.1f * 0.9f, 1e-3f);

    MouseFrame(Screen(side, 0), false);
    EXPECT_FALSE(arcBall->dragging);
    EXPECT_NEAR(arcBall->angularVelocity, 8.1f * 0.9f, 1e-3f);

    for (int frame = 0; frame < 200 && arcBall->angularVelocity > 0.0f; ++frame) {
        const float before = arcBall->angularVelocity;
        Step();
        EXPECT_EQ(arcBall->angularVelocity, before > 0.01f ? before * 0.9f : 0.0f);
    }
    EXPECT_EQ(arcBall->angularVelocity, 0.0f);
}

TEST_F(ArcBallTest, InputOffTheCollidersEndsTheDrag)
{
    MouseFrame(Screen(0, 0), true);
    EXPECT_TRUE(arcBall->dragging);
    // Misses the sphere of radius 1 with the button still down.
    MouseFrame(Screen(3, 3), true);
    EXPECT_FALSE(arcBall->dragging);
}

} // namespace
