/*
 * Pins down the mission record as data: its defaults, its way through the stored form and its flag
 * query. The middle test sends one record through three times, changing it in between, so each
 * pass adds one case to those before it.
 */
#include "game/quests/mission_record.h"

#include "engine/core/log.h"
#include "game/round_trip.h"

#include <gtest/gtest.h>

namespace {

using namespace Mewsly;
using GameTests::RoundTrip;

TEST(MissionRecordTest, ANewRecordHasItsDefaultsAndNoOwnersOrValues)
{
    // The -1 ids mark a record that has not been filled in. The stay is the one number that starts
    // at a usable value, 5 days.
    const MissionRecord record;
    EXPECT_EQ(record.missionId, -1);
    EXPECT_EQ(record.missionType, MissionType::Wellbeing);
    EXPECT_EQ(record.owner, nullptr);
    EXPECT_EQ(record.newOwner, nullptr);
    EXPECT_EQ(record.missionTarget, CatPropertyType::Unknown);
    EXPECT_FALSE(record.missionTargetValues.has_value());
    EXPECT_EQ(record.difficulty, HotelStars::ZeroStars);
    EXPECT_EQ(record.missionDays, 5);
    EXPECT_EQ(record.rewardXP, 0);
    EXPECT_EQ(record.rewardCredits, 0);
    EXPECT_EQ(OwnerRecord().ownerId, -1);
    EXPECT_EQ(OwnerRecord().name, "");
}

TEST(MissionRecordTest, ItReadsBackFieldByFieldKeepingNoneEmptyAndSharedOwnersApart)
{
    // Opened before the first write, so the check at the end covers all three passes: none of them
    // may log a message.
    Engine::LogCapture log;
    auto record = std::make_shared<MissionRecord>();
    // The values set here differ from the defaults, so a field lost on the way cannot pass
    // unnoticed.
    record->missionId = 12;
    record->missionType = MissionType::HealthFate;
    record->owner = std::make_shared<OwnerRecord>(4, "Owner.Name.Kid.Female.2");
    record->missionTarget = CatPropertyType::WellBeing | CatPropertyType::Fun;
    record->difficulty = HotelStars::ThreeStars;
    record->missionDays = 7;
    record->rewardXP = 300;
    record->rewardCredits = 310;

    auto copy = RoundTrip(record);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->missionId, 12);
    EXPECT_EQ(copy->missionType, MissionType::HealthFate);
    ASSERT_NE(copy->owner, nullptr);
    EXPECT_EQ(copy->owner->ownerId, 4);
    EXPECT_EQ(copy->owner->name, "Owner.Name.Kid.Female.2");
    EXPECT_EQ(copy->newOwner, nullptr);
    EXPECT_EQ(copy->missionTarget, CatPropertyType::WellBeing | CatPropertyType::Fun);
    // None must come back as none, not as an empty list.
    EXPECT_FALSE(copy->missionTargetValues.has_value());
    EXPECT_EQ(copy->difficulty, HotelStars::ThreeStars);
    EXPECT_EQ(copy->missionDays, 7);
    EXPECT_EQ(copy->rewardXP, 300);
    EXPECT_EQ(copy->rewardCredits, 310);

    // The same owner collecting the cat stays one owner; an empty list stays a list.
    record->newOwner = record->owner;
    record->missionTargetValues.emplace();
    copy = RoundTrip(record);
    // Compares pointers, not contents: two owners with equal fields would fail here.
    EXPECT_EQ(copy->newOwner, copy->owner);
    ASSERT_TRUE(copy->missionTargetValues.has_value());
    EXPECT_TRUE(copy->missionTargetValues->empty());

    // With one entry the list must bring back its elements too, each a shared object with a flag
    // and a value.
    record->missionTargetValues->push_back(
        std::make_shared<MissionTargetMapping>(MissionTargetMapping{CatPropertyType::Health, 60}));
    copy = RoundTrip(record);
    ASSERT_EQ(copy->missionTargetValues->size(), 1u);
    EXPECT_EQ((*copy->missionTargetValues)[0]->target, CatPropertyType::Health);
    EXPECT_EQ((*copy->missionTargetValues)[0]->value, 60);
    EXPECT_EQ(log.Messages().size(), 0u);
}

TEST(MissionRecordTest, HasTargetNeedsEveryGivenFlag)
{
    MissionRecord record;
    record.missionTarget = CatPropertyType::WellBeing | CatPropertyType::Fun;
    struct Case {
        CatPropertyType flags;
        bool has;
    };
    // The record has WellBeing and Fun. Unknown asks for no flag, so it is met by any record.
    // WellBeing with Hygiene fails because one of the two is missing: a partial match is not
    // enough.
    for (const Case& c : {Case{CatPropertyType::Unknown, true}, Case{CatPropertyType::WellBeing, true},
                          Case{CatPropertyType::WellBeing | CatPropertyType::Fun, true},
                          Case{CatPropertyType::Hygiene, false},
                          Case{CatPropertyType::WellBeing | CatPropertyType::Hygiene, false}})
        EXPECT_EQ(record.HasTarget(c.flags), c.has) << static_cast<int>(c.flags);
    // The same rule on a record without targets: asking for nothing succeeds and asking for one
    // flag fails.
    EXPECT_TRUE(MissionRecord().HasTarget(CatPropertyType::Unknown));
    EXPECT_FALSE(MissionRecord().HasTarget(CatPropertyType::Energy));
}

} // namespace
