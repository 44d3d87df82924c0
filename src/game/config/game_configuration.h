#pragma once

#include "game/items/hotel_stars.h"

#include <cstdint>
#include <string_view>

namespace Mewsly {

enum class GameFeature : int { Goldmaster = 1 };

// The game-wide balance constants: value ranges of cat needs and mission targets.
class GameConfiguration {
public:
    GameConfiguration() = delete;

    static constexpr std::string_view mainSceneName = "Main";
    static constexpr std::int32_t maxLevel = 36;
    static constexpr std::int32_t catValueDifferenceOneStar = 120;
    static constexpr std::int32_t catValueDifferenceTwoStar = 150;
    static constexpr std::int32_t catValueDifferenceThreeStar = 180;
    static constexpr std::int32_t catValueDifferenceFourStar = 225;
    static constexpr std::int32_t catValueDifferenceFiveStar = 300;
    static constexpr std::int32_t missionTargetsOneStar = 2;
    static constexpr std::int32_t missionTargetsTwoStar = 2;
    static constexpr std::int32_t missionTargetsThreeStar = 3;
    static constexpr std::int32_t missionTargetsFourStar = 3;
    static constexpr std::int32_t missionTargetsFiveStar = 4;
    static constexpr std::int32_t catPropertyMaxValue = 100;
    static constexpr std::int32_t maxCustomizableLevel = 5;
    static constexpr HotelStars maxHotelStars = HotelStars::FiveStars;
    static constexpr std::int32_t dailyEnergyBonus = 60;
    static constexpr std::int32_t wellBeingPenalty = 10;
    static constexpr std::int32_t hygienePenalty = 10;
    static constexpr std::int32_t minMissionTarget = 100;
    static constexpr std::int32_t minNonMissionTarget = 0;
    static constexpr float missionLowRewardFactor = 0.15f;
    static constexpr float missionBonusRewardFactor = 1.2f;

    // The range a need of a new mission is drawn from; max is always 100. Zero stars use
    // the five-star difference; a difficulty outside 0..5 gives min 0.
    static void GetCatPropertyValueRange(HotelStars difficulty, bool isMissionTarget, std::int32_t& min,
                                         std::int32_t& max);
    // value / 100, not limited.
    static float GetNormalizedCatPropertyValue(std::int32_t value);
    // The difficulty points of a mission: 300, 120, 150, 180, 225, 300 for 0..5 stars; -1 otherwise.
    static std::int32_t GetDifficultyPoints(HotelStars difficulty);
    // How many needs a mission targets: 4, 2, 2, 3, 3, 4 for 0..5 stars; 1 otherwise.
    static std::int32_t GetTargetValueAmount(HotelStars difficulty);

    static constexpr GameFeature FeatureFlag() { return GameFeature::Goldmaster; }
    static bool HasFeature(GameFeature feature);
};

} // namespace Mewsly
