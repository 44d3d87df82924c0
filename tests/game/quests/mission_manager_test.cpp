/*
 * Checks how missions are looked up and how their types become text. The first test fills a
 * manager's list with a null, a mixed type and a repeated id, then reads both the results and the
 * log. The second needs no manager and goes from type to text id to shown text.
 */
#include "game/quests/mission.h"
#include "game/quests/mission_manager.h"
#include "game/quests/mission_record.h"

#include "engine/core/scene_object.h"
#include "game/game_content_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Mewsly;

class MissionManagerTest : public GameTests::GameContentTest {
protected:
    Mission* NewMission(int id, MissionType type)
    {
        auto* mission = Engine::DataAsset::Create<Mission>();
        mission->id = id;
        mission->missionType = type;
        return mission;
    }
    MissionManager* Manager()
    {
        return Engine::SceneObject::Create("Missions")->AddComponent<MissionManager>();
    }
};

TEST_F(MissionManagerTest, MissionsAreFoundByIdAndByTheirExactType)
{
    MissionManager* manager = Manager();
    Mission* deluxe = NewMission(5, MissionType::Deluxe);
    Mission* mixed = NewMission(6, MissionType::Deluxe | MissionType::Wellbeing);
    Mission* duplicate = NewMission(5, MissionType::Deluxe);
    // The null sits at index 1, before the mission with id 6, so the search for 6 has to pass it
    // and report it.
    manager->missions = {deluxe, nullptr, mixed, duplicate};
    log_.Clear();

    EXPECT_EQ(manager->GetMission(6), mixed);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "Null mission found at 1"));
    EXPECT_EQ(manager->GetMission(5), deluxe);
    // The type must be equal, not merely contain the flag: mixed is left out although it includes
    // Deluxe. Both missions with id 5 are listed, in list order.
    EXPECT_THAT(manager->GetMissionsByType(MissionType::Deluxe), ::testing::ElementsAre(deluxe, duplicate));
    EXPECT_TRUE(manager->GetMissionsByType(MissionType::Random).empty());

    log_.Clear();
    EXPECT_EQ(manager->GetMission(99), nullptr);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Mission with id 99 can not be found!"));
    EXPECT_EQ(MissionManager::Instance(), manager);
}

TEST_F(MissionManagerTest, MissionTypesAreLocalizedByTheirIds)
{
    EXPECT_EQ(Mission::LocalizedTypeId(MissionType::Wellbeing), "Mission.Type.Wellbeing");
    EXPECT_EQ(Mission::LocalizedTypeId(MissionType::HealthAstray), "Mission.Type.HealthAstray");
    EXPECT_EQ(Mission::LocalizedTypeId(MissionType::Random), "Mission.Type.Random");
    // A combination has no name of its own, so its number is used: 1 | 2 gives "3".
    EXPECT_EQ(Mission::LocalizedTypeId(MissionType::Wellbeing | MissionType::Excitement), "3");
    EXPECT_EQ(Mission::GetLocalizedType(MissionType::Deluxe), "Deluxe stay");

    MissionRecord record;
    record.missionType = MissionType::Deluxe;
    EXPECT_EQ(record.GetLocalizedMissionTitle(), "Deluxe stay");
}

} // namespace
