#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "game/world/decoration_manager.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace MainSceneNavigationTests {

using Engine::NavMesh;
using Engine::NavMeshHit;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::Vector3;

// The shipped main scene, loaded headless in play mode: its floor object builds the
// hotel's navigation mesh. The main room spans x -8..8, z -5..5; the six cat boxes stand
// in a row behind it (z 5..8, 2.5 wide each from x -7.5, walled from one another and open to
// the main room); the play room (x 8..14) lies beyond a wall with a door at z -1..1.
class MainSceneNavigationTest : public TestSupport::EngineTest {
protected:
    MainSceneNavigationTest() : EngineTest(Engine::RuntimeOptions{false, true}) {}

    void SetUp() override
    {
        Engine::ScopedPlayMode playing(true);
        auto load = Engine::SceneManager::LoadSceneAsync("Main");
        Frames(3);
        ASSERT_TRUE(load->isDone());
    }

    static int Mask(const std::string& area)
    {
        const int index = NavMesh::GetAreaFromName(area);
        EXPECT_GE(index, 0) << area;
        return index < 0 ? 0 : 1 << index;
    }

    static Vector3 CatBoxCentre(int box) { return {-6.25f + 2.5f * static_cast<float>(box - 1), 0.0f, 6.5f}; }
};

TEST_F(MainSceneNavigationTest, EveryAreaACatWalksOnSamplesWhereTheHotelHasIt)
{
    struct Place {
        std::string area;
        Vector3 at;
    };
    std::vector<Place> places{{"Mainroom", {0, 0, 0}}, {"Playroom", {11, 0, 0}}};
    for (int box = 1; box <= 6; ++box)
        places.push_back({"CatBox" + std::to_string(box), CatBoxCentre(box)});
    for (const Place& place : places) {
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(place.at, hit, 1.0f, Mask(place.area))) << place.area;
        EXPECT_EQ(hit.mask, Mask(place.area)) << place.area;
        EXPECT_NEAR(hit.position.x, place.at.x, 0.01f) << place.area;
        EXPECT_NEAR(hit.position.z, place.at.z, 0.01f) << place.area;
        EXPECT_LT(hit.distance, 0.2f) << place.area; // the surface lies just above the floor
    }
    // A cat kept to the main room finds no ground in a box.
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(CatBoxCentre(3), hit, 1.0f, Mask("Mainroom")));
}

TEST_F(MainSceneNavigationTest, ThePlayRoomsObjectStandsOnThePlayRoomsArea)
{
    const auto* playroom = Mewsly::DecorationManager::Instance()->Playroom();
    ASSERT_NE(playroom, nullptr);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(playroom->transform()->position(), hit, 0.1f, Mask("Playroom")));
}

TEST_F(MainSceneNavigationTest, ACatWalksFromItsBoxToThePlayRoomButNotIntoAnotherBox)
{
    const int boxAndMainroom = Mask("CatBox1") | Mask("Mainroom");
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath(CatBoxCentre(1), {12, 0, 3}, boxAndMainroom | Mask("Playroom"), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The box's neighbour is walled off, and the way round through the main room is not
    // its to take without the neighbour's area.
    NavMesh::CalculatePath(CatBoxCentre(1), CatBoxCentre(2), boxAndMainroom, path);
    EXPECT_NE(path.status, NavMeshPathStatus::PathComplete);
    // Kept out of the play room, the door does not let it through.
    NavMesh::CalculatePath({0, 0, 0}, {12, 0, 3}, boxAndMainroom, path);
    EXPECT_NE(path.status, NavMeshPathStatus::PathComplete);
}

} // namespace MainSceneNavigationTests
