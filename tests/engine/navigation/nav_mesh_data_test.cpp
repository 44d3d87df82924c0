/*
 * Follows a NavMeshData asset from its authored fields to the built mesh, with good content and
 * with content broken on purpose. Problems are collected on the asset and logged as errors while
 * it still loads, and some of them cost the mesh too. The last test carries an unbuildable mesh on
 * into a NavMeshSurface. The content root has to be set before a Load looks an asset up; the
 * inherited TearDown resets it.
 */
#include "navigation_fixture.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_mesh.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::HasSubstr;

namespace NavigationTests {

class NavMeshDataTest : public NavigationTest {};

TEST_F(NavMeshDataTest, TheFixtureLoadsCleanWithItsLinkOnTheMesh)
{
    EXPECT_TRUE(data_->Problems().empty());
    EXPECT_EQ(log_.Count(LogType::Error), 0);
    const std::shared_ptr<NavigationMesh> mesh = data_->BuiltMesh();
    EXPECT_GT(mesh->polygonCount(), 0);
    ASSERT_EQ(mesh->links().size(), 1u);
    EXPECT_NE(mesh->links()[0].ref, 0u);
    EXPECT_EQ(mesh->links()[0].area, NavMeshData::JumpArea);
    EXPECT_EQ(mesh->links()[0].authored.linkType, "JumpAcross");
}

TEST_F(NavMeshDataTest, AnExplicitBuildFollowsTheFields)
{
    // The edit goes to a clone, so data_ keeps its authored link. The island ends at z 23, so an
    // end at z 30 has no mesh under it; the build reports that and still gives a mesh.
    NavMeshData* copy = DataAsset::Clone(data_);
    copy->offMeshLinks[0].end = {0, 0, 30};
    std::vector<std::string> problems;
    EXPECT_NE(copy->Build(&problems), nullptr);
    EXPECT_THAT(problems, ::testing::ElementsAre("the off-mesh link 0 ('JumpAcross') ends off the mesh"));
}

struct BrokenCase {
    const char* asset;
    const char* problem;
    bool builds; // a usable mesh comes out all the same
};

class BrokenNavMeshTest : public NavMeshDataTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    // Replaces the fixture's SetUp without calling it: Install does not run, so data_ stays null
    // and each case loads its own asset.
    void SetUp() override { Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/navigation-broken/content"); }
};

// Loading logs each problem as an error, which is what the asset verifier reports.
TEST_P(BrokenNavMeshTest, LoadingReportsTheProblem)
{
    const BrokenCase& c = GetParam();
    auto* data = Resources::Load<NavMeshData>(c.asset);
    ASSERT_NE(data, nullptr) << "a broken mesh asset still loads";
    EXPECT_THAT(data->Problems(), ::testing::Contains(HasSubstr(c.problem)));
    EXPECT_TRUE(log_.Contains(LogType::Error, "Resource '" + std::string(c.asset) + "': " + c.problem));
    EXPECT_EQ(data->BuiltMesh() != nullptr, c.builds);
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenNavMeshTest,
                         ::testing::Values(BrokenCase{"UnknownArea", "triangles[1] names the unknown area 'Lava'", true},
                                           BrokenCase{"LinkOffMesh", "the off-mesh link 0 ('Leap') ends off the mesh", true},
                                           BrokenCase{"EmptyMesh", "the build gives an empty mesh", false},
                                           BrokenCase{"FailedBuild", "the build fails", false}),
                         [](const auto& p) { return std::string(p.param.asset); });

TEST_F(NavMeshDataTest, ASurfaceWithABrokenMeshLeavesNoMeshAndSaysSo)
{
    Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/navigation-broken/content");
    // Drops the mesh SetUp installed, so that the null check below cannot pass or fail on its
    // account.
    NavigationWorld::Current().SetMesh(nullptr);
    SceneObject* floor = SceneObject::Create("Floor");
    // Inactive while the field is filled in, so the surface first becomes active with its data
    // already set.
    floor->SetActive(false);
    auto* surface = floor->AddComponent<NavMeshSurface>();
    surface->navMeshData = Resources::Load<NavMeshData>("EmptyMesh");
    floor->SetActive(true);
    EXPECT_EQ(NavigationWorld::ActiveMesh(), nullptr);
    EXPECT_TRUE(log_.Contains(LogType::Error, "NavMeshSurface on 'Floor': the mesh of 'EmptyMesh' does not build"));
}

} // namespace NavigationTests
