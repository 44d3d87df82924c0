/*
 * Checks a mesh collider made from a flat 4 by 4 square, both over simulated frames and with
 * raycasts. The fixture's helpers build the mesh, put it on a new object and measure its surface
 * from above; the tests then add a falling ball, a swapped mesh, a body or a material. A collider
 * that is already set up takes on such a change by being switched off and on again.
 */
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A mesh collider on Bullet, with a ball dropped on it and rays cast down at it.
class MeshColliderTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { runtime().time().fixedDeltaTime = 0.02f; }

    // A flat square of two triangles, 4 by 4, at height y.
    static Mesh* Floor(float y)
    {
        Mesh* mesh = DataAsset::Create<Mesh>();
        mesh->SetVertices({{-2, y, -2}, {2, y, -2}, {2, y, 2}, {-2, y, 2}});
        // Both triangles wind so that their normals point up: for 0, 2, 1 the cross product of the
        // edges (4, 0, 4) and (4, 0, 0) is (0, 16, 0).
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        return mesh;
    }
    static MeshCollider* Collider(Mesh* mesh, const std::string& name = "Floor")
    {
        auto* collider = SceneObject::Create(name)->AddComponent<MeshCollider>();
        collider->sharedMesh = mesh;
        return collider;
    }
    static float HitHeight()
    {
        RaycastHit hit;
        // A miss gives -100, far from the heights the tests expect, so it fails their comparison.
        return Physics::Raycast(Ray({0.5f, 10, 0.5f}, {0, -1, 0}), hit) ? hit.point.y : -100.0f;
    }
};

TEST_F(MeshColliderTest, ABallComesToRestOnAStaticMesh)
{
    Collider(Floor(0.0f));
    auto* ball = SceneObject::Create("Ball")->AddComponent<SphereCollider>();
    ball->transform()->SetPosition({0, 2, 0});
    ball->sceneObject()->AddComponent<Rigidbody>();
    Frames(150, 0.02f);
    // The centre rests one radius, 0.5, above the floor at 0.
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(MeshColliderTest, RaysHitItAndAChangedMeshCountsFromTheNextEnable)
{
    MeshCollider* collider = Collider(Floor(1.0f));
    EXPECT_NEAR(HitHeight(), 1.0f, 1e-4f);
    collider->sharedMesh = Floor(3.0f);
    EXPECT_NEAR(HitHeight(), 1.0f, 1e-4f) << "the mesh is read at the enable";
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    EXPECT_NEAR(HitHeight(), 3.0f, 1e-4f);
}

TEST_F(MeshColliderTest, ADynamicBodyTakesTheHullOfANonConvexMeshWithOneWarning)
{
    // A flat mesh has a flat hull: the ball on a dynamic body still lands on the ground box.
    auto* ground = SceneObject::Create("Ground")->AddComponent<BoxCollider>();
    // A height of 1 about the origin puts the top at 0.5, where the plate must come to rest.
    ground->size = {10, 1, 10};
    MeshCollider* collider = Collider(Floor(0.0f), "Plate");
    collider->transform()->SetPosition({0, 2, 0});
    collider->sceneObject()->AddComponent<Rigidbody>();
    Frames(100, 0.02f);
    // The count covers 100 steps, so the warning must not repeat from step to step.
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
    EXPECT_NEAR(collider->transform()->position().y, 0.5f, 0.1f);
}

TEST_F(MeshColliderTest, ItsMaterialMakesABallBounce)
{
    MeshCollider* floor = Collider(Floor(0.0f));
    auto* bouncy = DataAsset::Create<PhysicMaterial>();
    bouncy->bounciness = 1.0f;
    floor->sharedMaterial = bouncy;
    floor->SetEnabled(false);
    floor->SetEnabled(true);
    auto* ball = SceneObject::Create("Ball")->AddComponent<SphereCollider>();
    ball->transform()->SetPosition({0, 2, 0});
    Rigidbody* body = ball->sceneObject()->AddComponent<Rigidbody>();
    bool up = false;
    for (int i = 0; i < 100 && !up; ++i) {
        Frames(1, 0.02f);
        // A falling ball has a negative y velocity, so a value above 1 can only follow a bounce;
        // the loop stops there.
        up = body->velocity.y > 1.0f;
    }
    EXPECT_TRUE(up);
}

} // namespace
