/*
 * Builds a scaled parent with a turned child, puts shapes and a mesh on the child, and compares
 * their world boxes with hand-computed ones. The parent's scale changes midway, so later
 * expectations rest on the newer scale. A second test reads the layer back through colliders.
 */
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/math_expect.h"
#include "engine/physics/collider.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

void ExpectBounds(const Bounds& actual, const Vector3& center, const Vector3& size)
{
    EXPECT_TRUE(MathTest::Near(actual.center, center));
    EXPECT_TRUE(MathTest::Near(actual.size(), size));
}

class ComponentBoundsTest : public TestSupport::EngineTest {};

TEST_F(ComponentBoundsTest, ShapesAndMeshesAreBoxedInWorldSpaceThroughTheWholeParentChain)
{
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("Child");
    child->SetParent(parent, false);
    child->transform()->SetLocalPosition({1, 0, 0});
    child->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90)); // x becomes y

    auto* box = child->AddComponent<BoxCollider>();
    box->size = {1, 2, 3};
    // The quarter turn swaps x and y, so {1, 2, 3} becomes {2, 1, 3}, and the parent's scale of 2
    // doubles it. The centre is 10 + 2 * 1 = 12.
    ExpectBounds(box->bounds(), {12, 0, 0}, {4, 2, 6});

    auto* sphere = child->AddComponent<SphereCollider>();
    sphere->radius = 0.5f;
    parent->transform()->SetLocalScale({1, 3, 1}); // the largest axis scales the radius
    ExpectBounds(sphere->bounds(), {11, 0, 0}, {3, 3, 3});

    auto* circle = child->AddComponent<CircleCollider2D>();
    circle->offset = {0, 1};
    // The turn takes the offset (0, 1) to (-1, 0), so the centre moves from 11 to 10; a 2D shape
    // has no depth.
    ExpectBounds(circle->bounds(), {10, 0, 0}, {3, 3, 0});

    auto* mesh = DataAsset::Create<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {2, 1, 0}, {1, -1, 4}});
    ExpectBounds(mesh->bounds(), {1, 0, 2}, {2, 2, 4});
    auto* renderer = child->AddComponent<MeshRenderer>();
    ExpectBounds(renderer->bounds(), {11, 0, 0}, {0, 0, 0}); // no mesh filter yet
    child->AddComponent<MeshFilter>()->sharedMesh = mesh;
    // The mesh centre (1, 0, 2) turns to (0, 1, 2), is scaled in y to (0, 3, 2), then moves by 11.
    ExpectBounds(renderer->bounds(), {11, 3, 2}, {2, 6, 4});
}

TEST_F(ComponentBoundsTest, CollidersReportTheirObjectsLayer)
{
    SceneObject* o = SceneObject::Create("Wall");
    o->SetLayer(9);
    EXPECT_EQ(o->AddComponent<BoxCollider>()->layer(), 9);
    EXPECT_EQ(o->AddComponent<BoxCollider2D>()->layer(), 9);
}

} // namespace
