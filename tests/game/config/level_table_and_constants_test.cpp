/*
 * Pins down the game's level table, its star-based constants and the helpers for numbers and
 * colours. Most tests compare calls with literal values, so a change to a balance table shows up
 * here and must be made in both places. Values at and beyond the edges are included, because the
 * functions answer them with fallbacks, clamping or saturation.
 */
#include "game/config/game_configuration.h"
#include "game/config/player_config.h"
#include "game/extensions/color_extension.h"
#include "game/extensions/long_extension.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace LevelTableTests {

using namespace Mewsly;

class LevelTableTest : public TestSupport::EngineTest {};

TEST_F(LevelTableTest, LevelsFollowTheTableAndNeededXpReadsTheNextEntry)
{
    // The pairs sit on both sides of a threshold: 49 XP is still level 1 and 50 is level 2. XP
    // past the last threshold stays at level 36, and negative XP gives level 0.
    const std::pair<std::int64_t, int> levels[] = {{0, 1},     {49, 1},    {50, 2},    {2670, 20}, {3839, 20},
                                                   {10799, 35}, {10800, 36}, {50000, 36}, {-1, 0}};
    for (const auto& [xp, level] : levels)
        EXPECT_EQ(PlayerConfig::GetLevel(xp), level) << "xp " << xp;

    // The XP needed at a level is where the next one begins, so level 1 needs 50. Level 36 has no
    // next entry and repeats the 10800 of level 35.
    const std::pair<int, int> needed[] = {{1, 50}, {35, 10800}, {36, 10800}, {-1, 0}};
    for (const auto& [level, xp] : needed)
        EXPECT_EQ(PlayerConfig::GetNeededXP(level), xp) << "level " << level;
    EXPECT_EQ(PlayerConfig::GetMaxXP(), 10800);
}

TEST_F(LevelTableTest, LevelProgressIsAFractionThatIsFullAtTheTopAndNeverNaN)
{
    EXPECT_FLOAT_EQ(PlayerConfig::GetLevelProgress(10800), 1.0f);
    EXPECT_FLOAT_EQ(PlayerConfig::GetLevelProgress(50000), 1.0f);
    EXPECT_FLOAT_EQ(PlayerConfig::GetLevelProgress(75), 0.5f); // level 2 runs from 50 to 100
    EXPECT_FLOAT_EQ(PlayerConfig::GetLevelProgress(50), 0.0f);
    EXPECT_FLOAT_EQ(PlayerConfig::GetLevelProgress(-5), 0.0f);
    // The sweep starts below zero and ends above the top threshold of 10800, so it also covers
    // both ends, where a division by an empty level range could yield NaN.
    for (std::int64_t xp = -10; xp <= 11000; xp += 7) {
        const float progress = PlayerConfig::GetLevelProgress(xp);
        ASSERT_FALSE(std::isnan(progress)) << "xp " << xp;
        ASSERT_GE(progress, 0.0f);
        ASSERT_LE(progress, 1.0f);
    }
}

TEST_F(LevelTableTest, CatPropertyRangesPerStarsBothWays)
{
    struct Case {
        int stars;
        int minNotTarget;
        int minTarget;
    };
    // Zero stars gives the same ranges as five. Six is outside the scale: its minimum becomes 0
    // while the maximum stays 100.
    const Case cases[] = {{0, 83, 67}, {1, 58, 17}, {2, 67, 33}, {3, 72, 44}, {4, 78, 56}, {5, 83, 67}, {6, 0, 0}};
    for (const Case& c : cases) {
        // No expected value is -1, so the first call must write both outputs to pass.
        int min = -1;
        int max = -1;
        GameConfiguration::GetCatPropertyValueRange(static_cast<HotelStars>(c.stars), false, min, max);
        EXPECT_EQ(min, c.minNotTarget) << c.stars << " stars";
        EXPECT_EQ(max, 100);
        GameConfiguration::GetCatPropertyValueRange(static_cast<HotelStars>(c.stars), true, min, max);
        EXPECT_EQ(min, c.minTarget) << c.stars << " stars, target";
        EXPECT_EQ(max, 100);
    }
}

TEST_F(LevelTableTest, DifficultyPointsAndTargetAmountsIncludingOutOfRange)
{
    // Indexed by star count; entry 0 equals entry 5.
    const int points[] = {300, 120, 150, 180, 225, 300};
    const int targets[] = {4, 2, 2, 3, 3, 4};
    for (int stars = 0; stars <= 5; ++stars) {
        EXPECT_EQ(GameConfiguration::GetDifficultyPoints(static_cast<HotelStars>(stars)), points[stars]);
        EXPECT_EQ(GameConfiguration::GetTargetValueAmount(static_cast<HotelStars>(stars)), targets[stars]);
    }
    EXPECT_EQ(GameConfiguration::GetDifficultyPoints(static_cast<HotelStars>(7)), -1);
    EXPECT_EQ(GameConfiguration::GetTargetValueAmount(static_cast<HotelStars>(7)), 1);
    EXPECT_FLOAT_EQ(GameConfiguration::GetNormalizedCatPropertyValue(35), 0.35f);
    EXPECT_TRUE(GameConfiguration::HasFeature(GameFeature::Goldmaster));
}

TEST_F(LevelTableTest, DigitGroupsReadWriteAndWarnWhenClamped)
{
    // Groups count from the lowest digit, starting at index 0. In 3021, index 1 is 2 with one
    // digit per group, and 30 with two, since the groups are then 21 and 30.
    EXPECT_EQ(LongExtension::GetValueAtIndex(3021, 1, 1), 2);
    EXPECT_EQ(LongExtension::GetValueAtIndex(3021, 1, 2), 30);
    EXPECT_EQ(LongExtension::ToIndexedValue(2, 3, 1), 2000);
    // Here the second argument is the group length and the third the number of groups: 0 writes as
    // many as the value needs, and 3 pads 21 and 30 with a zero group.
    EXPECT_EQ(LongExtension::ToIndexedString(3021, 1, 0), "[1, 2, 0, 3]");
    EXPECT_EQ(LongExtension::ToIndexedString(3021, 2, 3), "[21, 30, 0]");
    EXPECT_EQ(LongExtension::ToIndexedString(0, 1, 0), "[]");
    EXPECT_EQ(LongExtension::ToIndexedString(-1, 1, 2), "invalid values");
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);

    EXPECT_EQ(LongExtension::GetValueAtIndex(5, 0, 4), 5);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "LongExtension.GetValueAtIndex () ... values have been clamped"));
    // The length 5 is clamped to 3, so the result is 2 times 10 to the power of 3.
    EXPECT_EQ(LongExtension::ToIndexedValue(2, 1, 5), 2000);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "LongExtension.ToIndexedValue () ... values have been clamped"));
}

TEST_F(LevelTableTest, AnIndexedValueBeyondSixtyFourBitsSaturatesWithAWarning)
{
    // The largest signed 64-bit value is about 9.22 times 10 to the 18th, so 10 to the 18th still
    // fits. The next power does not, and neither does 999 times 10 to the 18th; each saturates
    // towards its own sign and logs one warning.
    EXPECT_EQ(LongExtension::ToIndexedValue(1, 18, 1), 1'000'000'000'000'000'000);
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
    EXPECT_EQ(LongExtension::ToIndexedValue(1, 19, 1), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(LongExtension::ToIndexedValue(-3, 19, 1), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(LongExtension::ToIndexedValue(999, 6, 3), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 3);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "saturated"));
}

TEST_F(LevelTableTest, LongsFormatByCultureName)
{
    EXPECT_EQ(LongExtension::LongToStringCulture(1234567, "en-US"), "1,234,567");
    EXPECT_EQ(LongExtension::LongToStringCulture(1234567, "de-DE"), "1.234.567");
    // "de" without a region gets the same grouping as "en-US", not the German one.
    EXPECT_EQ(LongExtension::LongToStringCulture(1234567, "de"), "1,234,567");
}

TEST_F(LevelTableTest, ColoursFromAndToHex)
{
    // Comparing as Color32 checks whole byte channels and avoids comparing floats.
    const auto channels = [](const Engine::Color& c) { return Engine::Color32(c); };
    EXPECT_EQ(channels(ColorExtension::FromHexFormat("FF8000")), Engine::Color32(255, 128, 0, 255));
    EXPECT_EQ(channels(ColorExtension::FromHexFormat("FF800080")), Engine::Color32(255, 128, 0, 128));
    // Three digits are not expanded: the result is opaque black, whereas an empty text gives
    // white. Unreadable digits cost only their own channel, so "ZZ8000" loses just its red.
    EXPECT_EQ(channels(ColorExtension::FromHexFormat("FFF")), Engine::Color32(0, 0, 0, 255));
    EXPECT_EQ(channels(ColorExtension::FromHexFormat("")), Engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(channels(ColorExtension::FromHexFormat("ZZ8000")), Engine::Color32(0, 128, 0, 255));
    EXPECT_EQ(ColorExtension::ToHexFormat(Engine::Color(Engine::Color32(255, 128, 0, 10)), "X2"), "FF80000A");
}

} // namespace LevelTableTests
