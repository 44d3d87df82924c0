/*
 * Checks the record of a single cat guest: its needs, illness, mission, last pose and its link to
 * the agent in the scene. Changes go through setters that clamp the value, call back and, for a
 * cure, report to the quests, while reading a saved record fills the fields without any of that.
 * Much of the rest follows from the needs and the mission, so most tests start from one helper
 * guest and set only what they are about. Boxes and agents are created as scene objects where a
 * record has to find them by its box id.
 */
#include "game/player/cat_record.h"

#include "game/minigames/mini_game_manager.h"
#include "game/player/player_fixture.h"
#include "game/round_trip.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_box.h"

#include <gtest/gtest.h>

#include <limits>

namespace PlayerTests {
namespace {

using namespace Mewsly;

class CatRecordTest : public PlayerTest {
protected:
    // Builds a guest with default needs, of which well-being and fun start at 100. The rewards of
    // 100 XP and 200 credits are round numbers, so that a share of them is easy to read in the
    // expectations.
    std::shared_ptr<CatRecord> Guest(std::int32_t days = 5, CatPropertyType targets = CatPropertyType::Unknown)
    {
        auto record = std::make_shared<CatRecord>();
        auto mission = std::make_shared<MissionRecord>();
        mission->missionDays = days;
        mission->missionTarget = targets;
        mission->rewardXP = 100;
        mission->rewardCredits = 200;
        record->Initialize("Cat.Name.Tom", Gender::Female, nullptr, nullptr, mission, std::make_shared<CatProperties>());
        return record;
    }

    // Makes a box that a record can find by its id, with a child object marking where a cat stands
    // if no pose of its own is known.
    CatBox* BoxWithSpot(int id, const Engine::Vector3& spot)
    {
        Engine::SceneObject* boxObject = Engine::SceneObject::Create("CatBox" + std::to_string(id));
        auto* box = boxObject->AddComponent<CatBox>();
        box->id = id;
        Engine::SceneObject* spotObject = Engine::SceneObject::Create("DefaultCatPosition");
        spotObject->SetParent(boxObject);
        spotObject->transform()->SetPosition(spot);
        box->defaultCatPosition = spotObject->transform();
        return box;
    }
};

// One row of the table below. Setter and getter share a name, and the signature of each member
// pointer picks the right overload. The callback is a pointer to a data member, so one loop can
// serve all four needs.
struct NeedSetterCase {
    const char* name;
    void (CatRecord::*set)(std::int32_t);
    std::int32_t (CatRecord::*get)() const;
    Engine::Callback<void()> CatRecord::*changed;
    std::int32_t start;
    std::int32_t value;
    std::int32_t stored;
    bool calledBack;
};

TEST_F(CatRecordTest, NeedSettersClampToTheRangeAndCallBackUnlessTheValueIsTheStoredOne)
{
    // The decision to call back looks at the value as given, before it is clamped. Fun 120 on 100
    // stores 100 again and still calls back, because 120 is not 100, whereas energy 20 on 20 stays
    // silent.
    const NeedSetterCase cases[] = {
        {"energy -5 on 20", &CatRecord::Energy, &CatRecord::Energy, &CatRecord::OnEnergyChanged, 20, -5, 0, true},
        {"energy 20 on 20", &CatRecord::Energy, &CatRecord::Energy, &CatRecord::OnEnergyChanged, 20, 20, 20, false},
        {"fun 120 on 100", &CatRecord::Fun, &CatRecord::Fun, &CatRecord::OnFunChanged, 100, 120, 100, true},
        {"hygiene 40 on 70", &CatRecord::Hygiene, &CatRecord::Hygiene, &CatRecord::OnHygieneChanged, 70, 40, 40, true},
        {"well-being 101 on 50", &CatRecord::WellBeing, &CatRecord::WellBeing, &CatRecord::OnWellBeingChanged, 50,
         101, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = Guest();
        (record.get()->*c.set)(c.start);
        // Counting starts after the start value was set, so that first change is not included.
        int calls = 0;
        (record.get()->*c.changed).Add([&calls] { ++calls; });
        (record.get()->*c.set)(c.value);
        EXPECT_EQ((record.get()->*c.get)(), c.stored);
        EXPECT_EQ(calls, c.calledBack ? 1 : 0);
    }
}

TEST_F(CatRecordTest, ACureReportsTheIllnessToTheQuestsAndClearsIt)
{
    // Only reports for these two quest targets are of interest, and Reports() is compared with
    // them below.
    SpyOn({GlobalQuestTargetType::CatsCured, GlobalQuestTargetType::CureAllDiseases});
    const auto record = Guest();
    record->Health(60);
    record->HealthStatus(CatHealthType::WormAttack);
    int calls = 0;
    record->OnHealthChanged.Add([&calls] { ++calls; });

    // A rise that stops short of 100 calls back but leaves the illness and the quests alone. The
    // step to 100 is the second call and the one that cures.
    record->Health(80);
    EXPECT_EQ(record->HealthStatus(), CatHealthType::WormAttack) << "only a cure clears the illness";
    EXPECT_TRUE(Reports().empty());

    record->Health(100);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(record->HealthStatus(), CatHealthType::None);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"quest CatsCured 1 8", "quest CureAllDiseases 1 8"}));
    EXPECT_EQ(EnumName(CatHealthType::WormAttack), "WormAttack");
}

TEST_F(CatRecordTest, SingleNeedFlagsReadAndChangeTheirNeedOthersNothing)
{
    const auto record = Guest();
    record->ModifyValueByType(CatPropertyType::Hygiene, 30);
    EXPECT_EQ(record->GetCurrentValueByPropertyType(CatPropertyType::Hygiene), 30);
    // Two flags name no single need, so the write is ignored and the read gives -1, which can't be
    // mistaken for a need because those lie in 0..100.
    record->ModifyValueByType(CatPropertyType::WellBeing | CatPropertyType::Fun, 10);
    EXPECT_EQ(record->GetCurrentValueByPropertyType(CatPropertyType::WellBeing | CatPropertyType::Fun), -1);
    EXPECT_EQ(record->GetCurrentValueByPropertyType(CatPropertyType::Unknown), -1);
    EXPECT_EQ(record->WellBeing(), 100);
    EXPECT_EQ(record->Fun(), 100);
}

TEST_F(CatRecordTest, TheDayChangePenalisesUncleanedLitterAndAddsTheMealBonuses)
{
    object->AddComponent<MiniGames::MiniGameManager>(); // its cat-box game gives 10 energy per meal flag
    const auto record = Guest(5);
    // Set close to the lower end, so the penalty for the litter has to stop at 0 instead of going
    // negative.
    record->Hygiene(5);
    record->WellBeing(50);
    record->Energy(30);
    record->HasCleanedLitter(false);
    record->EnergyBonusFeeding(true);
    record->EnergyBonusDrinking(true);
    // Two meal flags at 10 each, taken from the cat box game of the manager added above.
    EXPECT_EQ(record->EnergyBonus(), 20);

    record->IncreaseDay();
    EXPECT_EQ(record->Hygiene(), 0);
    // The uncleaned litter costs 10 well-being as well: 50 becomes 40.
    EXPECT_EQ(record->WellBeing(), 40);
    // The bonuses alone would give 30 + 20 = 50. The day change therefore restores energy of its
    // own too, up to the limit of 100.
    EXPECT_EQ(record->Energy(), 100);
    // The meal flags are used up by the day change, otherwise the same meal would count again on
    // the next day.
    EXPECT_FALSE(record->EnergyBonusFeeding());
    EXPECT_FALSE(record->EnergyBonusDrinking());
    EXPECT_FALSE(record->HasCleanedLitter());
    EXPECT_EQ(record->CurrentDay(), 2);

    // Day 5 of 5 already counts as completed, and so does day 6 after it, so the check must accept
    // days beyond the end.
    record->currentDay = 5;
    EXPECT_TRUE(record->HasCompletedMission());
    record->IncreaseDay();
    EXPECT_EQ(record->CurrentDay(), 6) << "the day change does not clamp";
    EXPECT_TRUE(record->HasCompletedMission());
    EXPECT_FALSE(record->MedicalTreatmentAvailable());
}

TEST_F(CatRecordTest, MissionProgressIsTheMeanOfTheTargetedNeedsEnergyNeverCounts)
{
    // With energy as the only target there is nothing to average, and the result is 0.
    EXPECT_EQ(Guest(5, CatPropertyType::Energy)->MissionProgress(), 0);
    const auto record = Guest(5, CatPropertyType::WellBeing | CatPropertyType::Fun);
    record->WellBeing(80);
    record->Fun(61);
    // (80 + 61) / 2 is 70.5, and the progress is the whole number 70.
    EXPECT_EQ(record->MissionProgress(), 70);
    // The last shown needs are a separate copy that still has the start values, so their mean is
    // 100.
    EXPECT_EQ(record->LastShownMissionProgress(), 100);
    EXPECT_EQ(record->MissionXpReward(), 100);
    // The mean falls to (20 + 61) / 2 = 40.5, which is under the limit of 50, so the full reward
    // of 100 becomes 15.
    record->WellBeing(20);
    EXPECT_EQ(record->MissionXpReward(), 15); // 0.15 of the reward below 50
}

TEST_F(CatRecordTest, TheLastPoseFallsBackToTheBoxSpotAndToTheOriginWithoutABox)
{
    BoxWithSpot(2, {1.0f, 0.0f, 3.0f});
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    // Starts as something other than None, so the check below proves that the call writes the
    // state even when it falls back.
    CatState state = CatState::Wander;

    const auto record = Guest();
    record->catBoxId = 2;
    record->GetLastState(position, rotation, state);
    EXPECT_EQ(position, (Engine::Vector3{1.0f, 0.0f, 3.0f}));
    EXPECT_EQ(rotation, Engine::Quaternion::identity);
    EXPECT_EQ(state, CatState::None);
    // Falling back to the spot of a box is a normal case and must not warn, unlike the case
    // without a box further down.
    EXPECT_FALSE(log_.Contains(Engine::LogType::Warning, "GetLastState"));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Both parts are unusable in a different way: the position has a NaN, and the rotation has two
    // numbers where four are needed.
    record->lastPosition = std::vector<float>{nan, 0.0f, 0.0f};
    record->lastRotation = std::vector<float>{0.0f, 0.0f};
    record->GetLastState(position, rotation, state);
    EXPECT_EQ(position, (Engine::Vector3{1.0f, 0.0f, 3.0f})) << "a non-finite pose counts as none";
    EXPECT_EQ(rotation, Engine::Quaternion::identity);

    // No box has this id, so the spot is not available either. The origin is the last resort, and
    // this time a warning is logged.
    record->catBoxId = 5;
    record->lastPosition.reset();
    record->GetLastState(position, rotation, state);
    EXPECT_EQ(position, (Engine::Vector3{}));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "GetLastState"));

    // A quarter turn about the y axis. A rotation other than the identity is needed to tell a
    // stored one from the fallback.
    const Engine::Quaternion turned{0.0f, 0.7071f, 0.0f, 0.7071f};
    record->SetLastState({4.0f, 5.0f, 6.0f}, turned, CatState::Wander);
    record->GetLastState(position, rotation, state);
    EXPECT_EQ(position, (Engine::Vector3{4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(rotation.y, turned.y);
    EXPECT_EQ(rotation.w, turned.w);
    EXPECT_EQ(state, CatState::Wander);
}

TEST_F(CatRecordTest, InitializeCopiesTheStartNeedsTwiceAndKeepsTheMissionRecordItself)
{
    auto start = std::make_shared<CatProperties>();
    start->fun = 40;
    start->healthStatus = CatHealthType::EarMites;
    auto mission = std::make_shared<MissionRecord>();
    CatRecord record;
    record.Initialize("Cat.Name.Tom", Gender::Male, nullptr, nullptr, mission, start);

    ASSERT_NE(record.catProperties, nullptr);
    ASSERT_NE(record.lastShownProperties, nullptr);
    // Three separate objects are required: the current needs, the last shown ones and the caller's
    // start values. If two were shared, lowering fun to 10 below would change a 40 that has to
    // stay.
    EXPECT_NE(record.catProperties, record.lastShownProperties);
    EXPECT_NE(record.catProperties, start);
    record.Fun(10);
    EXPECT_EQ(record.LastShownFun(), 40);
    EXPECT_EQ(start->fun, 40);
    // The mission is kept by reference, in contrast to the needs, so the record and the caller see
    // the same object.
    EXPECT_EQ(record.missionRecord, mission);
    EXPECT_EQ(record.CurrentDay(), 1);
    EXPECT_TRUE(record.MedicalTreatmentAvailable());
    EXPECT_TRUE(record.HasCleanedLitter());
    EXPECT_FALSE(record.CheckInComplete());
    EXPECT_EQ(record.catBoxId, CatBox::InvalidCatBoxId);
}

TEST_F(CatRecordTest, ARecordWithoutAMissionIsOneOfZeroDaysWithoutTargets)
{
    CatRecord record;
    // Days are held between 1 and the length of the mission. That length is 0 here, and the lower
    // bound wins, so both 5 and -3 end as day 1.
    record.CurrentDay(5);
    EXPECT_EQ(record.CurrentDay(), 1);
    record.CurrentDay(-3);
    EXPECT_EQ(record.CurrentDay(), 1);
    EXPECT_TRUE(record.HasCompletedMission());
    EXPECT_EQ(record.MissionProgress(), 0);
    EXPECT_EQ(record.MissionXpReward(), 0);
    EXPECT_EQ(record.MissionCreditsReward(), 0);
    EXPECT_EQ(record.GetLocalizedMissionBriefing(), "");
    EXPECT_EQ(record.GetLocalizedMissionDebriefing(true), "");
    EXPECT_EQ(record.Owner(), nullptr);
    EXPECT_EQ(record.MissionTarget(), CatPropertyType::Unknown);
    // With no target there is none left to miss, so the targets count as reached although the
    // progress is 0.
    EXPECT_TRUE(record.HasReachedMissionTargets());
    EXPECT_EQ(record.WellBeing(), 100) << "no needs read as the defaults";
    // Writing a need works even though the record was never initialized, and the value is kept.
    record.Energy(30);
    EXPECT_EQ(record.Energy(), 30);

    const auto withMission = Guest(3);
    // With a mission of 3 days the upper bound applies, and 9 becomes 3.
    withMission->CurrentDay(9);
    EXPECT_EQ(withMission->CurrentDay(), 3);
}

TEST_F(CatRecordTest, AReadFillsTheFieldsWithoutCallbacksEventsOrSaves)
{
    const auto record = Guest(4, CatPropertyType::Hygiene);
    record->checkInComplete = true;
    record->Energy(25);
    record->SetLastState({1.0f, 2.0f, 3.0f}, Engine::Quaternion::identity, CatState::CatBox);
    // Forgets what the setup above caused, so that the check at the end sees only events raised by
    // the read.
    events.clear();

    const auto read = GameTests::RoundTrip(record);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->CheckInComplete());
    EXPECT_EQ(read->Energy(), 25);
    EXPECT_EQ(read->missionRecord->missionDays, 4);
    EXPECT_EQ(read->lastPosition, record->lastPosition);
    EXPECT_EQ(read->lastState, CatState::CatBox);
    // The link to the agent belongs to the running scene and is not restored with the record; an
    // agent has to bind itself again.
    EXPECT_EQ(read->CatAgent(), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log_.Count(Engine::LogType::Warning) + log_.Count(Engine::LogType::Error), 0);
}

TEST_F(CatRecordTest, AnAgentBindsItsRecordAndTheBoxOfTheRecordsId)
{
    CatBox* box = BoxWithSpot(4, {});
    auto* agent = Engine::SceneObject::Create("Cat")->AddComponent<CatAgent>();
    const auto first = Guest();
    first->catBoxId = 4;
    // Binds in both directions and then looks up the box by the record's id, so the id must be set
    // before this call.
    agent->UpdateRecord(first);
    EXPECT_EQ(agent->Record(), first);
    EXPECT_EQ(first->CatAgent(), agent);
    EXPECT_EQ(agent->GetCatBox(), box);
    EXPECT_EQ(box->Cat(), agent);

    const auto second = Guest();
    agent->UpdateRecord(second);
    // The old record has to lose its link, or two records would claim the same agent.
    EXPECT_EQ(first->CatAgent(), nullptr);
    EXPECT_EQ(second->CatAgent(), agent);
    EXPECT_EQ(agent->GetCatBox(), nullptr) << "no box has the id -1";
}

TEST_F(CatRecordTest, AChangeRecordAddsEachEntryThroughTheSetters)
{
    const auto record = Guest();
    record->Energy(50);
    record->Fun(90);
    int energyCalls = 0;
    record->OnEnergyChanged.Add([&energyCalls] { ++energyCalls; });
    bool completed = false;
    // Energy goes 50 + 30 = 80 and then 80 - 10 = 70. Fun goes 90 + 20 = 110 and is cut to 100.
    // The entry for Unknown matches no need and changes nothing.
    const MiniGames::MiniGameCatPropertiesChange change{
        {CatPropertyType::Energy, 30}, {CatPropertyType::Fun, 20}, {CatPropertyType::Unknown, 5},
        {CatPropertyType::Energy, -10}};
    MiniGames::MiniGameCatPropertiesChange::ApplyValuesToCat(*record, change, true, false,
                                                             [&completed] { completed = true; });
    EXPECT_EQ(record->Energy(), 70);
    EXPECT_EQ(record->Fun(), 100);
    // Each entry passes the setter on its own, so there are two calls and not one for a sum of
    // +20.
    EXPECT_EQ(energyCalls, 2);
    // No frame was run since the call, so the completion callback has come before it returned.
    EXPECT_TRUE(completed);
}

} // namespace
} // namespace PlayerTests
