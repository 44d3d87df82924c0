/*
 * Checks how progress and bonus factor turn a mission's rewards into a payout. Progress picks the
 * rating and a share for both rewards, and the factor then raises the credits alone.
 */
#include "game/quests/mission_result.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using namespace Mewsly;

std::shared_ptr<MissionRecord> Mission(int xp, int credits)
{
    auto record = std::make_shared<MissionRecord>();
    record->rewardXP = xp;
    record->rewardCredits = credits;
    return record;
}

TEST(MissionResultTest, TheProgressRatesTheStayAndScalesTheRewards)
{
    struct Case {
        int progress;
        float bonusFactor;
        MissionResultType type;
        int xp;
        int credits;
    };
    // Below 90 pays 15 percent (300 gives 45), 90 to 99 pays in full, and 100 pays 120 percent
    // (360). Credits are then multiplied by the factor: 360 * 1.1 = 396 and 360 * 1.65 = 594.
    const Case cases[] = {
        {0, 1.0f, MissionResultType::Low, 45, 45},
        {89, 1.0f, MissionResultType::Low, 45, 45},
        {90, 1.0f, MissionResultType::Default, 300, 300},
        {99, 1.1f, MissionResultType::Default, 300, 330},
        {100, 1.1f, MissionResultType::Bonus, 360, 396},
        {100, 1.65f, MissionResultType::Bonus, 360, 594},
    };
    for (const Case& c : cases) {
        const MissionResult result(Mission(300, 300), c.progress, c.bonusFactor);
        EXPECT_EQ(result.ResultType(), c.type) << c.progress;
        EXPECT_EQ(result.MissionXpReward(), c.xp) << c.progress;
        EXPECT_EQ(result.MissionCreditsReward(), c.credits) << c.progress << " " << c.bonusFactor;
    }
}

TEST(MissionResultTest, ARewardedVideoRaisesTheFactorAfterwards)
{
    MissionResult result(Mission(300, 300), 100, 1.1f);
    // 1.1 * 1.5 = 1.65, so the payout has to follow a factor set after construction.
    result.SetBonusFactor(result.BonusFactor() * 1.5f);
    EXPECT_EQ(result.MissionCreditsReward(), 594);
    EXPECT_EQ(result.MissionXpReward(), 360);
}

TEST(MissionResultTest, HugeRewardsStayInsideTheRangeAndNoMissionPaysNothing)
{
    // The 120 percent share alone goes past the 32-bit maximum, so XP has to be capped even
    // without the factor.
    const MissionResult huge(Mission(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()),
                             100, 10.0f);
    EXPECT_EQ(huge.MissionCreditsReward(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(huge.MissionXpReward(), std::numeric_limits<std::int32_t>::max());
    const MissionResult none;
    EXPECT_EQ(none.MissionCreditsReward(), 0);
    EXPECT_EQ(none.MissionXpReward(), 0);
}

} // namespace
