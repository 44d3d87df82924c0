/*
 * Checks the questions a collider or body answers about itself between steps: what it touches, on
 * which layers, and whether it is awake. New contacts appear with a step, whereas leaving the
 * world ends them immediately. The tests share a scene with one overlapping pair and a box far
 * away for contrast.
 */
#include "engine/physics/physics_2d_fixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Physics2DTests;

namespace {

constexpr int kLayer = 9;
// Bit 9 alone, 1 << 9 = 512.
constexpr int kMask = 1 << kLayer;

// A dynamic box resting inside a static trigger box on layer 9, without gravity.
class Touch2DTest : public Physics2DTest {
protected:
    void SetUp() override
    {
        Physics2DTest::SetUp();
        NoGravity();
        mover = Box("Mover", {0, 0});
        body = Body(mover);
        // The zone spans x from 0 to 1 and the mover -0.5 to 0.5, so they overlap by half a box.
        zone = Box("Zone", {0.5f, 0}, {1, 1}, true);
        zone->sceneObject()->SetLayer(kLayer);
        far = Box("Far", {10, 0});
    }

    BoxCollider2D* mover = nullptr;
    Rigidbody2D* body = nullptr;
    BoxCollider2D* zone = nullptr;
    BoxCollider2D* far = nullptr;
};

TEST_F(Touch2DTest, TheReadsFollowTheLastStepsPairs)
{
    EXPECT_FALSE(mover->IsTouching(zone)) << "nothing touches before the first step";
    Steps(1);
    EXPECT_TRUE(mover->IsTouching(zone));
    EXPECT_TRUE(zone->IsTouching(mover));
    EXPECT_TRUE(body->IsTouching(zone));
    EXPECT_FALSE(mover->IsTouching(far));
    EXPECT_FALSE(body->IsTouching(far));
    EXPECT_TRUE(mover->IsTouchingLayers(kMask));
    EXPECT_TRUE(body->IsTouchingLayers(~0));
    // The mask is matched against the layer of the other collider, the zone's 9, so bit 0 finds
    // nothing.
    EXPECT_FALSE(mover->IsTouchingLayers(1 << 0));
    EXPECT_FALSE(body->IsTouchingLayers(0));

    // At x 5 the mover is clear of both the zone and the far box, which begins at 9.5.
    mover->transform()->SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_FALSE(mover->IsTouching(zone));
    EXPECT_FALSE(body->IsTouchingLayers(kMask));
}

TEST_F(Touch2DTest, AMissingOrDepartedColliderTouchesNothing)
{
    Steps(1);
    EXPECT_FALSE(mover->IsTouching(nullptr));
    EXPECT_FALSE(body->IsTouching(nullptr));
    zone->SetEnabled(false);
    EXPECT_FALSE(mover->IsTouching(zone)) << "a collider leaving the world ends its pairs at once";
    EXPECT_FALSE(body->IsTouchingLayers(kMask));
    // Coming back does not restore the old pair; it takes a step to find it again.
    zone->SetEnabled(true);
    Steps(1);
    EXPECT_TRUE(body->IsTouching(zone));
    body->SetEnabled(false);
    EXPECT_FALSE(body->IsTouching(zone));
}

TEST_F(Touch2DTest, ABodyAtRestFallsAsleepAndADisabledOneIsNotAwake)
{
    Steps(1);
    EXPECT_TRUE(body->IsAwake());
    EXPECT_FALSE(body->IsSleeping());
    Steps(60); // Box2D puts a body at rest to sleep after half a second
    EXPECT_FALSE(body->IsAwake());
    EXPECT_TRUE(body->IsSleeping());
    // Giving the sleeping body a velocity must wake it.
    body->velocity = {1, 0};
    Steps(1);
    EXPECT_TRUE(body->IsAwake());
    body->SetEnabled(false);
    EXPECT_FALSE(body->IsAwake());
}

TEST_F(Touch2DTest, ABodyAddedSinceTheLastStepIsAwake)
{
    // The far box had no body until now, and no step has run, so there is no simulated state to
    // read yet.
    Rigidbody2D* fresh = Body(far);
    EXPECT_TRUE(fresh->IsAwake());
}

} // namespace
