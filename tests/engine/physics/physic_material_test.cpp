/*
 * Drops a ball on a fully bouncy ground and waits for it to move upwards. One parameterized test
 * covers a box and a sphere as ground, and a material that arrives while the simulation is already
 * running. Whichever ground is built, its top lies at height 0, so the ball falls the same
 * distance in each case.
 */
#include "engine/physics/physic_material.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

// A ball dropped on a ground of any shape with a bouncy material bounces back up, whether
// the material was there from the start or given after the world had taken the ground.
struct SurfaceCase {
    const char* name;
    bool roundGround;
    bool givenLater;
};

class PhysicMaterialTest : public TestSupport::EngineTest, public testing::WithParamInterface<SurfaceCase> {};

TEST_P(PhysicMaterialTest, ABouncyGroundOfAnyShapeThrowsTheBallBack)
{
    const SurfaceCase& c = GetParam();
    SceneObject* groundObject = SceneObject::Create("Ground");
    Collider* ground = nullptr;
    if (c.roundGround) {
        auto* sphere = groundObject->AddComponent<SphereCollider>();
        sphere->radius = 5.0f;
        // With radius 5 and its centre at -5, the sphere's top touches height 0.
        groundObject->transform()->SetPosition({0, -5, 0});
        ground = sphere;
    } else {
        auto* box = groundObject->AddComponent<BoxCollider>();
        box->size = {10, 1, 10};
        // Half of the height 1 above a centre at -0.5 also gives a top at 0.
        groundObject->transform()->SetPosition({0, -0.5f, 0});
        ground = box;
    }
    auto* bouncy = DataAsset::Create<PhysicMaterial>();
    bouncy->bounciness = 1.0f;
    if (!c.givenLater)
        ground->sharedMaterial = bouncy;
    auto* ball = SceneObject::Create("Ball")->AddComponent<SphereCollider>();
    ball->transform()->SetPosition({0, 2, 0});
    Rigidbody* body = ball->sceneObject()->AddComponent<Rigidbody>();
    // These 0.1 s let the world take the ground while the ball is still in the air, so a later
    // material is in place before the landing.
    Frames(5, 0.02f);
    // For the cases that had the material from the start this assigns the same one again.
    ground->sharedMaterial = bouncy;
    bool up = false;
    for (int i = 0; i < 100 && !up; ++i) {
        Frames(1, 0.02f);
        up = body->velocity.y > 1.0f;
    }
    EXPECT_TRUE(up);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, PhysicMaterialTest,
                         testing::Values(SurfaceCase{"Box", false, false}, SurfaceCase{"Sphere", true, false},
                                         SurfaceCase{"GivenAfterTheWorldTookIt", false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
