/*
 * Turns a star rating into the numbers a mission is built from. The range of a need is derived
 * from the difficulty points, so a change to those constants moves the ranges as well. The
 * functions keep no state and work only on the constants of the class.
 */
#include "game/config/game_configuration.h"

#include <cmath>

namespace Mewsly {

void GameConfiguration::GetCatPropertyValueRange(HotelStars difficulty, bool isMissionTarget, std::int32_t& min,
                                                 std::int32_t& max)
{
    max = catPropertyMaxValue;
    const std::int32_t difference = GetDifficultyPoints(difficulty);
    // Catches the -1 of an unknown difficulty and keeps the division below from meeting zero.
    if (difference <= 0) {
        min = 0;
        return;
    }
    // More points give a narrower range. Three stars have 180 points: a mission target gets 100 -
    // 56 = 44 as its minimum, any other need 100 - 28 = 72.
    const double ratio = (isMissionTarget ? 100.0 : 50.0) / difference;
    min = catPropertyMaxValue - static_cast<std::int32_t>(std::lround(100.0 * ratio));
}

float GameConfiguration::GetNormalizedCatPropertyValue(std::int32_t value)
{
    return static_cast<float>(value) / static_cast<float>(catPropertyMaxValue);
}

std::int32_t GameConfiguration::GetDifficultyPoints(HotelStars difficulty)
{
    switch (difficulty) {
    case HotelStars::ZeroStars: return catValueDifferenceFiveStar;
    case HotelStars::OneStar: return catValueDifferenceOneStar;
    case HotelStars::TwoStars: return catValueDifferenceTwoStar;
    case HotelStars::ThreeStars: return catValueDifferenceThreeStar;
    case HotelStars::FourStars: return catValueDifferenceFourStar;
    case HotelStars::FiveStars: return catValueDifferenceFiveStar;
    }
    return -1;
}

std::int32_t GameConfiguration::GetTargetValueAmount(HotelStars difficulty)
{
    switch (difficulty) {
    case HotelStars::ZeroStars: return missionTargetsFiveStar;
    case HotelStars::OneStar: return missionTargetsOneStar;
    case HotelStars::TwoStars: return missionTargetsTwoStar;
    case HotelStars::ThreeStars: return missionTargetsThreeStar;
    case HotelStars::FourStars: return missionTargetsFourStar;
    case HotelStars::FiveStars: return missionTargetsFiveStar;
    }
    return 1;
}

bool GameConfiguration::HasFeature(GameFeature feature)
{
    // One shared bit is enough; a combined value does not need all its bits set.
    return (static_cast<int>(feature) & static_cast<int>(FeatureFlag())) != 0;
}

} // namespace Mewsly
