/*
 * Checks a component that merges the mesh colliders below it into one collider on its own object.
 * SetUp builds a three-level tree with a triangle at the bottom, and the tests read the result
 * from the combiner. They cover where the vertices end up, that waking twice replaces the mesh
 * without adding a collider, and that the mesh is destroyed along with the component.
 */
#include "rendering/physics/combine_mesh_collider.h"

#include "engine/math/quaternion.h"
#include "physics_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace RenderingPhysicsTests;
using Qor::Physics::CombineMeshCollider;

namespace {

class CombineMeshColliderTest : public PhysicsTest {
protected:
    // Makes a new mesh on each call. The order 0, 2, 1 makes the face point up, towards the ray
    // that is later cast down at it.
    static Mesh* Triangle()
    {
        Mesh* mesh = DataAsset::Create<Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
        mesh->SetTriangles({0, 2, 1});
        return mesh;
    }
    // A root with a collider two levels down and one on a direct child.
    void SetUp() override
    {
        PhysicsTest::SetUp();
        root = At("Root", {10, 0, 0});
        SceneObject* middle = At("Middle", {0, 0, 0});
        middle->SetParent(root, false);
        middle->transform()->SetLocalPosition({1, 0, 0});
        middle->transform()->SetLocalScale({2, 2, 2});
        deep = At("Deep", {0, 0, 0});
        deep->SetParent(middle, false);
        deep->transform()->SetLocalPosition({0, 1, 0});
        deep->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        deep->AddComponent<MeshCollider>()->sharedMesh = Triangle();
        // Added last, so the collider below is already in place when the component looks for
        // colliders to combine.
        combiner = root->AddComponent<CombineMeshCollider>();
    }
    SceneObject* root = nullptr;
    SceneObject* deep = nullptr;
    CombineMeshCollider* combiner = nullptr;
};

TEST_F(CombineMeshColliderTest, ACollidersMeshIsPlacedByTheLocalPosesUpToTheCombiningObject)
{
    MeshCollider* combined = combiner->combinedCollider();
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->sceneObject(), root);
    EXPECT_FALSE(deep->GetComponent<MeshCollider>()->enabled());
    // The root's own position of x = 10 is left out because the vertices are in the root's space.
    // Vertex (1, 0, 0) turns to (0, 0, -1), moves up to (0, 1, -1), doubles to (0, 2, -2) and
    // shifts to (1, 2, -2).
    const Matrix4x4 expected = Matrix4x4::TRS({1, 0, 0}, Quaternion::identity, {2, 2, 2}) *
                               Matrix4x4::TRS({0, 1, 0}, Quaternion::Euler(0, 90, 0), Vector3::one);
    const auto& vertices = combined->sharedMesh->vertices();
    ASSERT_EQ(vertices.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector3 want = expected.MultiplyPoint3x4(Triangle()->vertices()[i]);
        EXPECT_LT((vertices[i] - want).Magnitude(), 1e-5f) << i;
    }
    // The world takes the combined shape: a ray down at the deep triangle's place meets it.
    RaycastHit hit;
    // The point (0.25, 0, 0.25) lies inside the triangle and comes out at (11.5, 2, -0.5) in the
    // world. The original collider is disabled, so only the combined one can stop the ray there.
    const Vector3 centre = root->transform()->TransformPoint(expected.MultiplyPoint3x4({0.25f, 0, 0.25f}));
    EXPECT_TRUE(Physics::Raycast(Ray(centre + Vector3{0, 5, 0}, {0, -1, 0}), hit));
}

TEST_F(CombineMeshColliderTest, ASecondWakeKeepsOneCombinedColliderWithTheSameMesh)
{
    // A handle tests false once its object is destroyed, so keeping the first one shows whether
    // the old mesh is freed.
    const Handle<Mesh> first = combiner->mesh;
    root->BroadcastMessage("Awake");
    Step();
    EXPECT_EQ(root->GetComponents<MeshCollider>().size(), 1u);
    MeshCollider* combined = combiner->combinedCollider();
    ASSERT_NE(combined, nullptr);
    ASSERT_TRUE(combined->sharedMesh);
    // Still three vertices: the second pass must not take in the combined collider's own mesh,
    // which would double them.
    EXPECT_EQ(combined->sharedMesh->vertices().size(), 3u);
    EXPECT_FALSE(first) << "the replaced mesh is destroyed";
}

TEST_F(CombineMeshColliderTest, TheCombinedMeshGoesWithTheComponent)
{
    const Handle<Mesh> mesh = combiner->mesh;
    Object::Destroy(combiner);
    Step();
    EXPECT_FALSE(mesh);
}

} // namespace
