/*
 * Checks how player and quality settings are read from content assets and how a quality level is
 * picked for a device. The lookup tests point the content root at a test folder and compare
 * fields, key and value pairs, defaults and log output. The table tests call the level choice
 * directly with plain numbers. The later tests run the automatic choice end to end, with and
 * without a quality asset, and then check the default content.
 */
#include "device/settings/runtime_player_settings.h"
#include "device/settings/runtime_quality_settings.h"
#include "engine/core/content.h"
#include "engine/device/quality_settings.h"
#include "engine/device/system_info.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Qor::Platform::RuntimePlayerSettings;
using Qor::Platform::RuntimeQualitySettings;

// Settings read from tests/data/settings/content.
class RuntimeSettingsTest : public TestSupport::EngineTest {
protected:
    // Runs before each test body, so the settings are first asked for with the test folder in
    // place.
    void SetUp() override { Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/settings/content"); }
    // The root is static state, and ShippedSettingsTest relies on the default being back.
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(RuntimeSettingsTest, PlayerSettingsPairsAndIdentity)
{
    EXPECT_EQ(RuntimePlayerSettings::CompanyName(), "Pair Company"); // empty field: the pair
    EXPECT_EQ(RuntimePlayerSettings::ProductName(), "Field Product"); // the field wins
    EXPECT_EQ(RuntimePlayerSettings::BundleVersion(), "");           // neither
    EXPECT_EQ(RuntimePlayerSettings::BundleIdentifier(), "org.example.field");

    // When a key occurs twice, the first pair wins.
    EXPECT_EQ(RuntimePlayerSettings::Get("duplicate"), "first");
    EXPECT_EQ(RuntimePlayerSettings::GetString("missing", "fallback"), "fallback");
    // An empty value counts as missing for Get, although HasKey below still finds the key.
    EXPECT_EQ(RuntimePlayerSettings::Get("empty", "fallback"), "fallback");
    EXPECT_EQ(RuntimePlayerSettings::GetInt("missing", 7), 7);
    EXPECT_EQ(RuntimePlayerSettings::GetInt("digits", 7), 12);
    // The default stands in only for a missing key: text that is no number gives 0, not 7.
    EXPECT_EQ(RuntimePlayerSettings::GetInt("notANumber", 7), 0);
    EXPECT_TRUE(RuntimePlayerSettings::GetBool("upperTrue"));
    // Likewise a present value that does not read as true gives false, even with a default of
    // true.
    EXPECT_FALSE(RuntimePlayerSettings::GetBool("digits", true));
    EXPECT_EQ(RuntimePlayerSettings::GetFloat("fraction", 1.0f), 0.75f);
    EXPECT_TRUE(RuntimePlayerSettings::HasKey("empty"));
    // Keys are case-sensitive: the pair is named "duplicate".
    EXPECT_FALSE(RuntimePlayerSettings::HasKey("Duplicate"));

    EXPECT_EQ(RuntimePlayerSettings::Get("twitterSecret"), "test-only-not-a-secret");
    // The value can be read, but no log message may repeat it.
    for (const auto& message : log_.Messages())
        EXPECT_EQ(message.message.find("test-only-not-a-secret"), std::string::npos) << message.message;
}

TEST_F(RuntimeSettingsTest, QualityLookupsByLevel)
{
    const RuntimeQualitySettings* settings = RuntimeQualitySettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Get<int>("shaderLOD", 0, 0), 150);
    EXPECT_EQ(settings->Get<int>("shaderLOD", 0, 1), 400);
    EXPECT_EQ(settings->Get<int>("shaderLOD", 0, 5), 400); // past the last entry: the last
    Engine::QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(settings->Get<int>("shaderLOD", 0), 150); // the engine's current level
    EXPECT_TRUE(RuntimeQualitySettings::GetCustomData<bool>("planarReflection", false, 1));
    EXPECT_TRUE(RuntimeQualitySettings::GetCustomData<bool>("planarReflection", true, 0)); // missing
    // An empty value gives the default silently, whereas the two mismatches below log one warning
    // each.
    EXPECT_EQ(settings->Get<int>("empty", 9, 1), 9);
    EXPECT_TRUE(settings->customQualitySettings[1].HasKey("empty"));
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);

    EXPECT_EQ(settings->Get<int>("broken", 9, 1), 9);
    EXPECT_EQ(settings->Get<int>("planarReflection", 9, 1), 9); // a bool asked for as an int
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 2);
}

// The choice compares a budget with a need per factor times a factor for each level. At 640x480
// the need is 12.816, so factor 30 gives 384.48 for level 1 and factor 80 gives 1025.28 for level
// 2. A budget of 500 therefore ends at level 1.
TEST(RuntimeQualityChoiceTest, LevelFromBudgetAndPixelFactor)
{
    struct Case {
        // levels is the engine's level count, so the result is at most levels - 1, and never above
        // 5.
        int shaderLevel, processors, memory, width, height, levels;
        int expected;
    };
    // In the last row 46341 x 46341 is 2147488281, just above the int maximum of 2147483647. So
    // large a screen must still give level 0.
    const Case cases[] = {
        {30, 8, 1024, 1920, 1080, 6, 4}, // budget 18000: level 4 needs 13161.6, level 5 21058.6
        {30, 8, 1024, 1920, 1080, 4, 3}, // never past the engine's last level
        {5, 2, 128, 1280, 720, 6, 0},    // budget 500: level 1 needs 937.44
        {5, 2, 128, 640, 480, 6, 1},     // level 1 needs 384.48, level 2 1025.28
        {50, 16, 4096, 320, 240, 9, 5},  // never past 5
        {50, 16, 4096, 320, 240, 1, 0},
        {15, 4, 256, 800, 600, 6, 3},    // budget 2600: level 3 needs 2340, level 4 3600
        {25, 4, 256, 800, 600, 6, 4},    // budget 4000: level 4 needs 3600
        {5, 1, 64, 46341, 46341, 6, 0},  // a product past the int range
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuntimeQualitySettings::ChooseQualityLevel(c.shaderLevel, c.processors, c.memory, c.width, c.height,
                                                             c.levels),
                  c.expected)
            << c.shaderLevel << " " << c.processors << " " << c.memory << " " << c.width << "x" << c.height;
}

TEST(RuntimeQualityChoiceTest, AReportedFillRateThatIsNotNegativeReplacesTheEstimate)
{
    struct Case {
        int reported;
        int fill, level;
    };
    // Shader level 5, 2 cores and 128 MB estimate 500; 1280 x 720 needs 31.248 per factor.
    const Case cases[] = {{-1, 500, 0}, {-7, 500, 0}, {0, 0, 0}, {2000, 2000, 1}, {100000, 100000, 5}};
    // A report of 0 counts as a real value and gives level 0. With 2000, level 1 needs 30 x 31.248
    // = 937.44 and level 2 needs 80 x 31.248 = 2499.84, so level 1 is chosen.
    for (const Case& c : cases) {
        const auto choice = Qor::Platform::QualityLevelChoice::Make(c.reported, 5, 2, 128, 1280, 720, 6);
        EXPECT_EQ(choice.fill, c.fill) << c.reported;
        EXPECT_EQ(choice.level, c.level) << c.reported;
        // The need depends on the screen alone, so it is the same in every row.
        EXPECT_FLOAT_EQ(choice.need, 31.248f);
    }
}

TEST_F(RuntimeSettingsTest, AutoChooseSetsTheLevelAndAppliesItsSettings)
{
    // The same figures as the fourth row of the choice table, so level 1 is expected.
    Engine::DeviceProfile phone;
    phone.screenWidth = 640;
    phone.screenHeight = 480;
    phone.graphicsShaderLevel = 5;
    phone.processorCount = 2;
    phone.graphicsMemorySize = 128;
    Engine::SystemInfo::SetProfile(phone);
    int raised = 0;
    // The token has to stay in scope for as long as the event should be counted.
    auto token = RuntimeQualitySettings::OnQualityChanged.Subscribe([&] { ++raised; });

    RuntimeQualitySettings::AutoChooseQualityLevel();

    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "640x480 need 12.816 has 500 = Low level"));
    // 400 is the shaderLOD that the test content holds for level 1, so the chosen level's settings
    // were applied.
    EXPECT_EQ(Engine::QualitySettings::globalMaximumLOD(), 400);
    EXPECT_EQ(raised, 1);
}

TEST_F(RuntimeSettingsTest, WithoutTheQualityAssetOnlyTheLevelIsSet)
{
    // Replaces the root from SetUp with a folder that has no quality asset.
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/content");
    int raised = 0;
    auto token = RuntimeQualitySettings::OnQualityChanged.Subscribe([&] { ++raised; });
    // Taken before the choice, as the test can only show that this value stays as it was.
    const int lod = Engine::QualitySettings::globalMaximumLOD();

    RuntimeQualitySettings::AutoChooseQualityLevel();

    EXPECT_EQ(RuntimeQualitySettings::GetCustomData<int>("shaderLOD", 77), 77);
    EXPECT_EQ(Engine::QualitySettings::globalMaximumLOD(), lod);
    EXPECT_EQ(raised, 0);
}

// Sets no content root of its own, so it reads the default content.
class ShippedSettingsTest : public TestSupport::EngineTest {};

TEST_F(ShippedSettingsTest, ContentDecodesAndCarriesNoSecret)
{
    EXPECT_EQ(RuntimePlayerSettings::ProductName(), "Mewsly");
    EXPECT_TRUE(RuntimePlayerSettings::HasKey("twitterSecret"));
    EXPECT_EQ(RuntimePlayerSettings::Get("twitterSecret"), "");
    const RuntimeQualitySettings* quality = RuntimeQualitySettings::Instance();
    ASSERT_NE(quality, nullptr);
    // One entry for each engine level, which the loop below needs for its index.
    ASSERT_EQ(quality->customQualitySettings.size(), Engine::QualitySettings::names().size());
    const int lods[] = {150, 200, 250, 300, 400, 600};
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(quality->Get<int>("shaderLOD", 0, level), lods[level]);
        // The default is the opposite of the expected value, so a missing entry fails the check
        // instead of passing by luck.
        EXPECT_EQ(quality->Get<bool>("planarReflection", level < 3, level), level >= 3);
    }
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

} // namespace
