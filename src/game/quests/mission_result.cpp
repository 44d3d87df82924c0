/*
 * Works out what a finished stay pays from the mission record and the guest's progress. The
 * progress gives a rating, the rating gives a factor, and the factor scales the record's reward
 * before the product is cut to a whole number. Nothing is cached: each reward is computed anew
 * when asked for, so a bonus factor set later counts from the next call. The bonus factor scales
 * the credits but not the experience.
 */
#include "game/quests/mission_result.h"

#include <cmath>
#include <limits>

namespace Mewsly {

namespace {

// Truncated toward zero, held inside the int32 range.
std::int32_t Truncate(float value)
{
    // NaN compares false with both bounds below and would reach the cast, where converting it to
    // an integer is undefined behaviour. It can arise when a zero reward meets an infinite bonus
    // factor.
    if (std::isnan(value))
        return 0;
    constexpr float highest = 2147483520.0f; // the largest float below 2^31
    // The cast is defined only for values that fit the target type, so both ends, infinities
    // included, are caught before it.
    if (value >= highest)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -highest)
        return std::numeric_limits<std::int32_t>::min();
    // Fractions are dropped, not rounded: a reward of 55 at the Low factor 0.15 comes to 8.25 and
    // pays 8.
    return static_cast<std::int32_t>(std::trunc(value));
}

float RewardFactor(MissionResultType type)
{
    switch (type) {
    case MissionResultType::Low:
        return 0.15f;
    case MissionResultType::Bonus:
        return 1.2f;
    case MissionResultType::Default:
        break;
    }
    // Default pays the authored reward unchanged, as would a value outside the enum.
    return 1.0f;
}

} // namespace

// Shares ownership of the record, so the rewards can still be computed after the caller lets go of
// it. A null record is accepted and pays nothing.
MissionResult::MissionResult(std::shared_ptr<const MissionRecord> missionRecord, std::int32_t progress, float factor)
    : mission(std::move(missionRecord)), missionProgress(progress), bonusFactor(factor)
{
}

MissionResultType MissionResult::ResultType() const
{
    // 89 is still Low, while 90 to 99 fall through both tests to Default.
    if (missionProgress < 90)
        return MissionResultType::Low;
    if (missionProgress == 100)
        return MissionResultType::Bonus;
    return MissionResultType::Default;
}

std::int32_t MissionResult::MissionXpReward() const
{
    // A default-constructed result has no record and pays 0.
    if (!mission)
        return 0;
    const float factor = RewardFactor(ResultType());
    // For rewardXP 200, progress 100 pays 240, progress 95 pays 200 and progress 50 pays 30.
    return Truncate(static_cast<float>(mission->rewardXP) * factor);
}

std::int32_t MissionResult::MissionCreditsReward() const
{
    if (!mission)
        return 0;
    const float factor = RewardFactor(ResultType());
    // The cut comes once, after both factors: 100 credits at progress 100 with a bonus factor of
    // 1.5 pay 100 * 1.2 * 1.5 = 180.
    return Truncate(static_cast<float>(mission->rewardCredits) * factor * bonusFactor);
}

} // namespace Mewsly

#include "engine/reflection/registration.h"

// The strings are independent of the enumerators: renaming an enumerator leaves its reflected name
// as it was until the string is changed too.
RTTR_REGISTRATION
{
    using Mewsly::MissionResultType;
    Engine::Reflection::Enum<MissionResultType>("Mewsly.MissionResultType", {{"Low", MissionResultType::Low},
                                                                             {"Default", MissionResultType::Default},
                                                                             {"Bonus", MissionResultType::Bonus}});
}
