/*
 * Queries the static NavMesh functions against the fixture's mesh: the area table, the nearest
 * point, paths, and how the active mesh comes and goes with a scene. The queries read whichever
 * mesh the current NavigationWorld holds, so a test that needs none, or one from a scene, first
 * clears the mesh that SetUp installed. Area masks hold one bit per area index, which is how the
 * tests allow or forbid the Playroom half and the jump link.
 */
#include "navigation_fixture.h"

#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_mesh.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Engine;

namespace NavigationTests {

class NavMeshTest : public NavigationTest {};

TEST_F(NavMeshTest, AreaTableHasTheBuiltInsThenTheAuthoredAreas)
{
    const std::vector<NavMeshArea> areas = NavMesh::areas();
    ASSERT_EQ(areas.size(), 4u);
    const struct {
        const char* name;
        int index;
        float cost;
    } expected[] = {{"Walkable", 0, 1.0f}, {"Not Walkable", 1, 1.0f}, {"Jump", 2, 2.0f}, {"Playroom", 3, 1.0f}};
    for (const auto& e : expected) {
        // The index found by name must also be the position in the list: "Playroom" gives 3, and
        // areas[3] carries that name.
        EXPECT_EQ(NavMesh::GetAreaFromName(e.name), e.index) << e.name;
        EXPECT_EQ(areas[static_cast<std::size_t>(e.index)].name, e.name);
        EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(e.index), e.cost) << e.name;
    }
    EXPECT_EQ(NavMesh::GetAreaFromName("Lava"), -1);
}

TEST_F(NavMeshTest, WithoutAMeshNothingIsFoundAndTheTableIsTheBuiltIn)
{
    NavigationWorld::Current().SetMesh(nullptr);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 0}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    // The authored area leaves the table together with the mesh, so its name is now as unknown as
    // "Lava" is above.
    EXPECT_EQ(NavMesh::GetAreaFromName("Playroom"), -1);
}

struct SampleCase {
    const char* what;
    Vector3 source;
    float maxDistance;
    int mask;
    bool hit;
    Vector3 expected; // when hit, within 0.15
};

class SamplePositionTest : public NavMeshTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePositionTest, FindsTheNearestPointWithinTheDistanceOnTheMask)
{
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    const bool found = NavMesh::SamplePosition(c.source, hit, c.maxDistance, c.mask);
    ASSERT_EQ(found, c.hit);
    EXPECT_EQ(hit.hit, c.hit);
    // A miss leaves no position worth comparing, and its case carries an empty expected point.
    if (!c.hit)
        return;
    EXPECT_NEAR(hit.position.x, c.expected.x, 0.15f);
    EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
    EXPECT_NEAR(hit.position.z, c.expected.z, 0.15f);
    EXPECT_LE(hit.distance, c.maxDistance);
    EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, hit.position), 1e-4f);
    // The hit's mask has the bit of the area it landed on, which must be one the query allowed.
    EXPECT_NE(hit.mask & c.mask, 0);
}

// The distances decide the cases. From x -0.5 the Playroom half at x 0 is 0.5 away, from x -3 it
// is 3 away. The wall's middle is x -5 and the surface keeps 0.6 clear of its faces, so the
// nearest point is about 1.1 off, past 0.5. At z 13.5 both the floor (to 9.4) and the island (from
// 17.6) are 4.1 off. From z 10.2 the floor's edge is 0.8 away, within 1.
INSTANTIATE_TEST_SUITE_P(
    Fixture, SamplePositionTest,
    ::testing::Values(SampleCase{"above the floor", {-3, 0.5f, 0}, 1.0f, NavMesh::AllAreas, true, {-3, 0, 0}},
                      SampleCase{"the playroom half within 1", {-0.5f, 0, 0}, 1.0f, 1 << 3, true, {0, 0, 0}},
                      SampleCase{"the playroom half beyond 1", {-3, 0, 0}, 1.0f, 1 << 3, false, {}},
                      SampleCase{"the walkable half only", {3, 0, 0}, 1.0f, 1 << 0, false, {}},
                      SampleCase{"inside the wall", {-5, 0, -2}, 0.5f, NavMesh::AllAreas, false, {}},
                      SampleCase{"between floor and island", {0, 0, 13.5f}, 1.0f, NavMesh::AllAreas, false, {}},
                      SampleCase{"beside the floor's edge", {-3, 0, 10.2f}, 1.0f, NavMesh::AllAreas, true, {-3, 0.1f, 9.4f}}),
    [](const auto& p) {
        // GoogleTest takes only letters, digits and underscores in these names, so "inside the
        // wall" becomes "inside_the_wall". The cast is needed because isalnum is undefined for a
        // negative char.
        std::string name = p.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(NavMeshTest, CalculatePathGoesAroundTheWallAndOverTheLink)
{
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, -8}, {-2, 0, -8}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "the wall is in the way";
    // The wall runs from the floor's south edge to z 6, so the way round is its north end; with
    // the 0.6 clearance the path turns near z 6.6.
    bool passesTheWallsEnd = false;
    for (const Vector3& corner : path.corners)
        passesTheWallsEnd = passesTheWallsEnd || corner.z > 6.0f;
    EXPECT_TRUE(passesTheWallsEnd);

    ASSERT_TRUE(NavMesh::CalculatePath({3, 0, 0}, {0, 0, 20}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(path.corners.back().z, 20.0f, 0.01f);

    // Clears the jump's bit and leaves the others set. The call still returns true: the path runs
    // as far as it can, to the floor's north edge near z 9.4.
    ASSERT_TRUE(NavMesh::CalculatePath({3, 0, 0}, {0, 0, 20}, ~(1 << NavMeshData::JumpArea), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial) << "the island is only reached by the jump";
    EXPECT_LT(path.corners.back().z, 10.0f);

    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 20}, {3, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial) << "the link leads one way only";
    // The island's surface begins about z 17.6, so the partial path never left it.
    EXPECT_GT(path.corners.back().z, 17.0f);

    // The goal is 30 past the floor's east edge at x 10. The same path object held corners from
    // the call before, so this also checks that a failed call empties it.
    EXPECT_FALSE(NavMesh::CalculatePath({3, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshTest, ASceneBuildsItsMeshWhenItLoadsAndDropsItWhenItGoes)
{
    // With the fixture's mesh gone, a hit below can only come from the surface in the scene.
    NavigationWorld::Current().SetMesh(nullptr);
    Scene& scene = *runtime().CreateScene("Hotel");
    SceneLoader::Build(scene,
                       nlohmann::json::parse(R"({"objects": [{"name": "Floor", "components": [
                           {"type": "Engine.NavMeshSurface", "fields": {"navMeshData": {"asset": "TestNavMesh"}}}]}]})"),
                       "Hotel");
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 0, 0}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_EQ(NavMesh::GetAreaFromName("Playroom"), 3);
    EXPECT_EQ(log_.Count(LogType::Error), 0);

    runtime().FindSceneObject("Floor")->SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 0}, hit, 1.0f, NavMesh::AllAreas));
}

} // namespace NavigationTests

namespace NavigationTests {

TEST_F(NavMeshTest, AreaCostsBelowOneAreRefusedAndAChangedCostMakesPathsStale)
{
    // Start and goal both lie in the Walkable half, so the path does not touch the Playroom whose
    // cost changes below; it turns stale all the same.
    NavMeshAgent* agent = Agent({-3, 0, 3});
    agent->SetDestination({-1, 0, 3});
    Step();
    ASSERT_TRUE(agent->hasPath());

    NavMesh::SetAreaCost(Playroom, 0.5f);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(Playroom), 1.0f);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "an area cost must be at least 1"));
    // A refused cost changes nothing, so the path must stay fresh; the accepted one further down
    // is what makes it stale.
    EXPECT_FALSE(agent->isPathStale());

    NavMesh::SetAreaCost(Playroom, 10.0f);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(Playroom), 10.0f);
    EXPECT_TRUE(agent->isPathStale());
}

} // namespace NavigationTests
