/*
 * Casts rays at simple shapes and checks the order, numbers, filtering and owner of the hits.
 * Colliders come from Make, and the shared ray falls from y 10 along x 0 and z 0, so a hit's
 * distance is 10 minus its height. No test here steps the runtime: moves, resizes and state
 * changes must reach the queries without a frame between them.
 */
#include "engine/physics/physics.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Engine;

namespace {

class RaycastTest : public TestSupport::EngineTest {
protected:
    template <class C>
    C* Make(const std::string& name, Vector3 position, int layer = 0)
    {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        return object->AddComponent<C>();
    }

    const Ray down{{0, 10, 0}, {0, -1, 0}};
    static constexpr float kTolerance = 1e-4f;
};

TEST_F(RaycastTest, ReturnsEveryHitNearestFirstWithPointNormalAndDistance)
{
    auto* low = Make<BoxCollider>("Low", {0, 0, 0});
    // Created second but hit first, so the order of the results has to come from distance.
    auto* high = Make<SphereCollider>("High", {0, 4, 0});
    high->radius = 1.5f;

    const auto hits = Physics::RaycastAll(down);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, high);
    // The top of the sphere is at 4 + 1.5 = 5.5, which is 4.5 below the ray's start.
    EXPECT_NEAR(hits[0].distance, 4.5f, kTolerance);
    EXPECT_NEAR(hits[0].point.y, 5.5f, kTolerance);
    EXPECT_NEAR(hits[0].normal.y, 1.0f, kTolerance);
    EXPECT_EQ(hits[1].collider, low);
    EXPECT_NEAR(hits[1].distance, 9.5f, kTolerance);
    EXPECT_NEAR(hits[1].point.y, 0.5f, kTolerance);
    // With no body above, a hit's transform is the collider's own; the last test has the other
    // case.
    EXPECT_EQ(hits[1].transform(), low->transform());

    RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast(down, nearest));
    EXPECT_EQ(nearest.collider, high);
}

TEST_F(RaycastTest, FollowsCollidersAsTheyMoveScaleTurnAndGo)
{
    auto* box = Make<BoxCollider>("Box", {0, 0, 0});
    box->center = {0, 1, 0};
    // The at call throws on an empty list, so a miss fails the test rather than reading past the
    // end.
    EXPECT_NEAR(Physics::RaycastAll(down).at(0).point.y, 1.5f, kTolerance);

    // Scale acts on the centre offset as well as on the size: 1 · 4 = 4, plus half of 4, gives the
    // top at 6.
    box->transform()->SetLocalScale({1, 4, 1}); // centre at y 4, top face at y 6
    EXPECT_NEAR(Physics::RaycastAll(down).at(0).point.y, 6.0f, kTolerance);

    box->transform()->SetLocalScale({1, 1, 1});
    box->center = Vector3::zero;
    box->transform()->SetPosition({3, 0, 0});
    EXPECT_TRUE(Physics::RaycastAll(down).empty());

    // Unturned, the box would span x −1 to 7 and lie under the ray. Turned, it covers only x 2.5
    // to 3.5, so the miss below shows that the turn was applied.
    box->transform()->SetLocalScale({8, 1, 1});
    box->transform()->SetEulerAngles({0, 0, 90}); // the long side now stands upright at x 3
    EXPECT_TRUE(Physics::RaycastAll(down).empty());
    // Half of the 8 units stands above y 0.
    EXPECT_NEAR(Physics::RaycastAll(Ray({3, 10, 0}, {0, -1, 0})).at(0).point.y, 4.0f, kTolerance);

    Object::DestroyImmediate(box->sceneObject());
    EXPECT_TRUE(Physics::RaycastAll(Ray({3, 10, 0}, {0, -1, 0})).empty());
}

TEST_F(RaycastTest, SkipsOtherLayersDisabledCollidersAndInactiveObjects)
{
    Make<BoxCollider>("Default", {0, 0, 0});
    Make<BoxCollider>("Ignored", {0, 2, 0}, Physics::IgnoreRaycastLayer);
    Make<BoxCollider>("Nine", {0, 4, 0}, 9);
    // This box and the inactive one are nearer to the ray's start than the others, so they would
    // head the list if they were let through.
    auto* disabled = Make<BoxCollider>("Disabled", {0, 6, 0});
    disabled->SetEnabled(false);
    auto* inactive = Make<BoxCollider>("Inactive", {0, 8, 0});
    inactive->sceneObject()->SetActive(false);

    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& hit : hits)
            out.push_back(hit.collider->name());
        return out;
    };
    // The default mask leaves out the ignore layer but takes in layer 9; naming AllLayers brings
    // the ignored box back.
    EXPECT_THAT(names(Physics::RaycastAll(down)), testing::ElementsAre("Nine", "Default"));
    EXPECT_THAT(names(Physics::RaycastAll(down, Physics::Infinity, Physics::AllLayers)),
                testing::ElementsAre("Nine", "Ignored", "Default"));
    EXPECT_THAT(names(Physics::RaycastAll(down, Physics::Infinity, 1 << 9)), testing::ElementsAre("Nine"));
    // Nine is met after 5.5 and Ignored after 7.5, while Default at 9.5 lies past the limit of 8.
    EXPECT_THAT(names(Physics::RaycastAll(down, 8.0f, Physics::AllLayers)), testing::ElementsAre("Nine", "Ignored"));
    // A length of zero gives an empty result, as do a NaN length and a NaN origin.
    EXPECT_TRUE(Physics::RaycastAll(down, 0.0f).empty());
    EXPECT_TRUE(Physics::RaycastAll(down, std::nanf("")).empty());
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, std::nanf(""), 0}, {0, -1, 0})).empty());
    EXPECT_TRUE(log_.Contains(LogType::Warning, "is not finite; it hits nothing"));
}

TEST_F(RaycastTest, AHitOnAChildColliderReportsTheBodyAbove)
{
    SceneObject* bodyObject = SceneObject::Create("Body");
    auto* body = bodyObject->AddComponent<Rigidbody>();
    auto* part = Make<SphereCollider>("Part", {0, 0, 0});
    // The child has the shape and the parent the body. The hit keeps the child as its collider but
    // gives the parent's body and transform.
    part->sceneObject()->SetParent(bodyObject);

    const auto hits = Physics::RaycastAll(down);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, part);
    EXPECT_EQ(hits[0].rigidbody, body);
    EXPECT_EQ(hits[0].transform(), bodyObject->transform());
}

} // namespace
