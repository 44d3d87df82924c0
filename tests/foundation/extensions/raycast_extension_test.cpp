/*
 * Checks that ClosestHit sorts the given hits by distance in place and returns the nearest, or a
 * default hit when there are none. The hits are filled in by hand, with no ray cast, and the
 * colliders only serve to tell them apart.
 */
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "foundation/extensions/raycast_extension.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::RaycastHit;
using Qor::Extensions::RaycastExtension;

class RaycastExtensionTest : public TestSupport::EngineTest {};

TEST_F(RaycastExtensionTest, ClosestHitSortsTheCallersHitsNearestFirst)
{
    auto* far = Engine::SceneObject::Create("Far")->AddComponent<Engine::BoxCollider>();
    auto* near = Engine::SceneObject::Create("Near")->AddComponent<Engine::BoxCollider>();
    auto* tie = Engine::SceneObject::Create("Tie")->AddComponent<Engine::BoxCollider>();
    std::vector<RaycastHit> hits(3);
    hits[0].collider = far;
    hits[0].distance = 9.0f;
    hits[1].collider = near;
    hits[1].distance = 2.0f;
    hits[2].collider = tie;
    // This hit is as far away as the first and comes after it, so an unstable sort could swap the
    // two.
    hits[2].distance = 9.0f;

    const RaycastHit closest = RaycastExtension::ClosestHit(hits);
    EXPECT_EQ(closest.collider, near);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near) << "the caller's array is reordered";
    EXPECT_EQ(hits[1].collider, far) << "equal distances keep their order";
    EXPECT_EQ(hits[2].collider, tie);
}

TEST_F(RaycastExtensionTest, ClosestHitOfNoHitsIsAnEmptyHit)
{
    std::vector<RaycastHit> none;
    const RaycastHit hit = RaycastExtension::ClosestHit(none);
    // The null collider is what marks a miss, since a distance of 0 could also belong to a real
    // hit.
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Engine::Vector3());
    EXPECT_EQ(hit.normal, Engine::Vector3());
}

} // namespace
