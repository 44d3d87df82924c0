/*
 * Asks the 3D physics world about rays, segments, swept spheres and overlapping spheres, and
 * checks which colliders come back, in what order and with what numbers. Scenes are built by Make,
 * and the Names overloads reduce results to object names so that order and content compare in one
 * go. Many queries follow a change with no frame between, so they must see colliders as they are
 * at the moment of the call. Frames is used where a body has to move as well.
 */
#include "engine/physics/physics.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr float kTolerance = 1e-3f;

class PhysicsQueryTest : public TestSupport::EngineTest {
protected:
    // Position and layer are set before the collider is added, so it starts out with both. The
    // returned pointer lets a test go on to change size or trigger state.
    template <class C>
    C* Make(const std::string& name, Vector3 position, int layer = 0)
    {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        return object->AddComponent<C>();
    }

    // Keeps the order of the hits, so ElementsAre on the result checks sorting as well as
    // membership.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits)
    {
        std::vector<std::string> names;
        for (const auto& hit : hits)
            names.push_back(hit.collider->sceneObject()->name());
        return names;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders)
    {
        std::vector<std::string> names;
        for (const auto* collider : colliders)
            names.push_back(collider->sceneObject()->name());
        return names;
    }
};

TEST_F(PhysicsQueryTest, LinecastFindsTheHitNearestTheStartWithinTheSegment)
{
    Make<BoxCollider>("Near", {0, 0, 3});
    Make<BoxCollider>("Far", {0, 0, 6});
    // The nearest of the three, with its face at z 0.5, but on layer 9, so a mask can take it out.
    Make<BoxCollider>("Masked", {0, 0, 1}, 9);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit));
    EXPECT_EQ(hit.collider->sceneObject()->name(), "Masked");
    // The complement clears bit 9 alone, leaving the other layers in; the nearest hit is then the
    // face of Near at 3 − 0.5 = 2.5.
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit, ~(1 << 9)));
    EXPECT_EQ(hit.collider->sceneObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 2.5f, kTolerance);
    EXPECT_NEAR(hit.point.z, 2.5f, kTolerance);
    // The normal points back towards the start of the segment.
    EXPECT_NEAR(hit.normal.z, -1.0f, kTolerance);

    // Short of the first face: no hit, and the record stays as it was.
    RaycastHit untouched;
    untouched.distance = 42.0f;
    EXPECT_FALSE(Physics::Linecast({0, 0, 2}, {0, 0, 2.4f}, untouched, ~(1 << 9)));
    // A segment of no length hits nothing, even with the full default mask; z 2 lies between the
    // boxes.
    EXPECT_FALSE(Physics::Linecast({0, 0, 2}, {0, 0, 2}, untouched));
    EXPECT_EQ(untouched.distance, 42.0f);
    EXPECT_EQ(untouched.collider, nullptr);
}

TEST_F(PhysicsQueryTest, SphereCastAllReportsEveryColliderOnceInHitOrder)
{
    // Created first though hit last, so the expected order cannot come from the order of creation.
    Make<SphereCollider>("Third", {8, 0, 0});
    Make<BoxCollider>("First", {3, 0, 0});
    Make<BoxCollider>("Grazed", {5, 0.9f, 0}); // beside the ray, within the sphere's reach
    // Met after 6 − 0.5 − 0.5 = 5, which puts it between Grazed and Third once its layer is let
    // in.
    Make<BoxCollider>("Other layer", {6, 0, 0}, 9);
    Make<BoxCollider>("Off the path", {5, 3, 0});

    const Ray ray({0, 0, 0}, {1, 0, 0});
    const auto hits = Physics::SphereCastAll(ray, 0.5f, Physics::Infinity, ~(1 << 9));
    EXPECT_THAT(Names(hits), testing::ElementsAre("First", "Grazed", "Third"));
    ASSERT_EQ(hits.size(), 3u);
    // Distance is how far the sphere's centre travels, not how far away the touched point is: 2.5
    // − 0.5 = 2.
    EXPECT_NEAR(hits[0].distance, 2.0f, kTolerance); // the sphere's front meets x 2.5
    EXPECT_NEAR(hits[0].point.x, 2.5f, kTolerance);
    // Two radii of 0.5 come off the 8 between the centres.
    EXPECT_NEAR(hits[2].distance, 7.0f, kTolerance);

    // With a radius of 0.5, the centre on the x axis is 0.5 from the corner at (4.5, 0.4) when it
    // is 0.3 short of it in x, hence 4.2.
    EXPECT_THAT(Names(Physics::SphereCastAll(ray, 0.5f, Physics::Infinity, Physics::AllLayers)),
                testing::ElementsAre("First", "Grazed", "Other layer", "Third"));
    // The sphere touches the grazed box's lower edge after 4.2.
    EXPECT_THAT(Names(Physics::SphereCastAll(ray, 0.5f, 4.1f)), testing::ElementsAre("First"));
    EXPECT_THAT(Names(Physics::SphereCastAll(ray, 0.5f, 4.3f)), testing::ElementsAre("First", "Grazed"));
    // A radius of 0.05 stays below the grazed box's lower edge at y 0.4, so the box drops out.
    EXPECT_THAT(Names(Physics::SphereCastAll(ray, 0.05f, 20.0f, ~(1 << 9))), testing::ElementsAre("First", "Third"));
}

TEST_F(PhysicsQueryTest, OverlapSphereListsTheCollidersInsideAndCheckSphereSaysWhetherAny)
{
    Make<BoxCollider>("Box", {1, 0, 0});
    Make<SphereCollider>("Ball", {0, 1.4f, 0}); // 0.9 from the centre
    Make<BoxCollider>("Masked", {-1, 0, 0}, 9);
    Make<SphereCollider>("Far", {5, 0, 0});
    // Triggers count as overlaps too; this one's top face is at y −0.5.
    Make<BoxCollider>("Trigger", {0, -1, 0})->isTrigger = true;

    // Listed in order of creation, not of distance: Ball at 0.9 comes before Masked at 0.5.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), testing::ElementsAre("Box", "Ball", "Masked", "Trigger"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, ~(1 << 9))), testing::ElementsAre("Box", "Ball", "Trigger"));
    // The nearest surfaces are 0.5 away, just out of reach.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.4f)), testing::IsEmpty());
    // The top of Far is at y 0.5, so it is 0.7 from this centre: within 0.8 but not within 0.6.
    EXPECT_TRUE(Physics::CheckSphere({5, 1.2f, 0}, 0.8f));
    EXPECT_FALSE(Physics::CheckSphere({5, 1.2f, 0}, 0.6f));
    // The centre lies inside Masked, so the mask alone decides between this line and the next.
    EXPECT_FALSE(Physics::CheckSphere({-1, 0, 0}, 0.2f, ~(1 << 9)));
    EXPECT_TRUE(Physics::CheckSphere({-1, 0, 0}, 0.2f, 1 << 9));
    EXPECT_TRUE(Physics::OverlapSphere({std::nanf(""), 0, 0}, 1.0f).empty());
    EXPECT_TRUE(log_.Contains(LogType::Warning, "is not finite; it overlaps nothing"));
}

// Every query, asked about the collider at the origin.
struct QueryCase {
    const char* name;
    // Captures nothing and runs its query anew on each call, so one table serves for every state
    // of the scene.
    std::function<bool()> hits;
};

// Built once, on the first call. Each query is aimed to reach a unit box at the origin and reports
// whether it found anything.
const std::vector<QueryCase>& Queries()
{
    static const std::vector<QueryCase> queries = {
        {"Raycast", [] { RaycastHit hit; return Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit); }},
        {"RaycastAll", [] { return !Physics::RaycastAll(Ray({0, 5, 0}, {0, -1, 0})).empty(); }},
        {"Linecast", [] { RaycastHit hit; return Physics::Linecast({0, 5, 0}, {0, -5, 0}, hit); }},
        {"SphereCastAll", [] { return !Physics::SphereCastAll(Ray({0, 5, 0}, {0, -1, 0}), 0.3f).empty(); }},
        {"OverlapSphere", [] { return !Physics::OverlapSphere({0, 0, 0}, 0.3f).empty(); }},
        {"CheckSphere", [] { return Physics::CheckSphere({0, 0, 0}, 0.3f); }},
    };
    return queries;
}

TEST_F(PhysicsQueryTest, DisabledDeactivatedAndDestroyedCollidersAreNoLongerHit)
{
    auto* box = Make<BoxCollider>("Box", {0, 0, 0});
    // No frame passes between a state change and these queries, so leaving and rejoining the world
    // must take effect at once.
    auto expectAll = [&](bool expected, const char* when) {
        for (const QueryCase& query : Queries())
            EXPECT_EQ(query.hits(), expected) << query.name << " " << when;
    };
    expectAll(true, "at first");
    box->SetEnabled(false);
    expectAll(false, "disabled");
    box->SetEnabled(true);
    expectAll(true, "enabled again");
    box->sceneObject()->SetActive(false);
    expectAll(false, "deactivated");
    box->sceneObject()->SetActive(true);
    expectAll(true, "active again");
    // Destroys the component and not its object, so the object's survival must not keep the shape
    // in the world.
    Object::DestroyImmediate(box);
    expectAll(false, "destroyed");
}

TEST_F(PhysicsQueryTest, ACollidersBodyLeavingTurnsItIntoAStaticCollider)
{
    auto* box = Make<BoxCollider>("Box", {0, 0, 0});
    auto* body = box->sceneObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.rigidbody, body);
    Object::DestroyImmediate(body);
    // The same record is used again, so a hit that left the old body in place would fail the null
    // check below.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsQueryTest, TheWorldFollowsACollidersMovesWithoutABody)
{
    auto* floor = Make<BoxCollider>("Floor", {0, 0, 0});
    floor->size = {10, 1, 10};
    SceneObject* ball = SceneObject::Create("Ball");
    ball->transform()->SetPosition({0, 3, 0});
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();

    // 1.2 s is enough to fall the 2 units and come to rest: floor top 0.5 plus radius 0.5 gives y
    // 1.
    Frames(60, 0.02f);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f); // resting on the floor

    // Moved and resized between steps: the queries and the simulation see the new floor.
    floor->transform()->SetPosition({0, -5, 0});
    floor->size = {10, 2, 10};
    EXPECT_FALSE(Physics::CheckSphere({3, 0, 0}, 0.2f));
    // The new slab is 2 thick around y −5, so this centre is inside it.
    EXPECT_TRUE(Physics::CheckSphere({3, -4.5f, 0}, 0.2f));
    // The ball may have fallen asleep at rest, and would then stay in the air after the floor has
    // gone.
    body->WakeUp();
    Frames(150, 0.02f);
    // The new top at −5 + 1 = −4, plus the radius of 0.5.
    EXPECT_NEAR(ball->transform()->position().y, -3.5f, 0.05f);

    floor->center = {0, 10, 0}; // the centre moves the shape, not the object
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 20, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, floor);
    // The shape's centre is at −5 + 10 = 5 and its half height is 1.
    EXPECT_NEAR(hit.point.y, 6.0f, kTolerance);
}

TEST_F(PhysicsQueryTest, TriggerCollidersAreHitButExertNoForce)
{
    auto* trigger = Make<BoxCollider>("Trigger", {0, 0, 0});
    trigger->size = {10, 1, 10};
    trigger->isTrigger = true;
    SceneObject* ball = SceneObject::Create("Ball");
    ball->transform()->SetPosition({0, 2, 0});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();

    Frames(50, 0.02f);
    // One second of free fall from y 2 ends near −3; a solid slab would have stopped the ball at y
    // 1.
    EXPECT_LT(ball->transform()->position().y, -1.0f); // fell through
    RaycastHit hit;
    // Cast at x 3, away from the column the ball fell through, so only the slab can be met.
    ASSERT_TRUE(Physics::Raycast(Ray({3, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, trigger);
}

} // namespace
