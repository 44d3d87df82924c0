#include "rendering/physics/dont_go_through_things.h"

#include "physics_fixture.h"

using namespace Engine;
using namespace RenderingPhysicsTests;
using Qor::Physics::DontGoThroughThings;

namespace {

class DontGoThroughThingsTest : public PhysicsTest {
protected:
    // A ball at the origin flying along +x at speed, and a wall 0.05 thick at x = 5.
    Rigidbody* Shot(float speed, bool guarded)
    {
        Box("Wall", {5, 0, 0}, {0.05f, 4, 4});
        SphereCollider* ball = Ball("Ball", {0, 0, 0});
        Rigidbody* body = Body(ball);
        body->useGravity = false;
        body->velocity = {speed, 0, 0};
        if (guarded)
            ball->sceneObject()->AddComponent<DontGoThroughThings>();
        return body;
    }
};

TEST_F(DontGoThroughThingsTest, WithoutItAFastBodyTunnelsThroughAThinWall)
{
    Rigidbody* body = Shot(100.0f, false);
    Steps(10);
    EXPECT_GT(body->position().x, 5.0f);
}

TEST_F(DontGoThroughThingsTest, AFastBodyStopsInFrontOfTheWallAndIsNotPushedBackByItself)
{
    Rigidbody* body = Shot(100.0f, true);
    Steps(2);
    // Each step moves it 2 m; the second one looks back along the first move through open
    // space, where only its own collider lies at the new place, and must let it fly on.
    EXPECT_NEAR(body->position().x, 4.0f, 0.05f);
    Steps(20);
    EXPECT_LT(body->position().x, 5.0f);
}

TEST_F(DontGoThroughThingsTest, ABodyAtRestIsUntouched)
{
    Rigidbody* body = Shot(0.0f, true);
    Steps(10);
    EXPECT_EQ(body->position(), Vector3::zero);
}

TEST_F(DontGoThroughThingsTest, WithoutABodyItWarnsOnceAndDoesNothing)
{
    SphereCollider* ball = Ball("Loose", {0, 0, 0});
    ball->sceneObject()->AddComponent<DontGoThroughThings>();
    ball->transform()->SetPosition({10, 0, 0});
    Steps(3);
    EXPECT_EQ(ball->transform()->position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
}

} // namespace
