/*
 * Checks the mapping from locale to language name, the device values with and without a profile,
 * and the limits on the quality level. Setting a profile also changes what Screen reports, and a
 * later change of resolution shows up in the profile, so the two must agree in both directions.
 */
#include "engine/device/quality_settings.h"
#include "engine/device/system_info.h"
#include "engine/rendering/screen.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::SystemInfo;

TEST(SystemInfoTest, LanguageNamesOfLocales)
{
    // The encoding suffix is optional and the separator may be _ or -. Chinese needs the region to
    // choose between its two names, while an unknown or empty locale gives "Unknown".
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},    {"en_US", "English"},         {"pt-BR", "Portuguese"},
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW", "ChineseTraditional"}, {"nb_NO", "Norwegian"},
        {"ja", "Japanese"},           {"xx_YY", "Unknown"},         {"", "Unknown"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(SystemInfo::LanguageOfLocale(locale), language) << locale;
}

class SystemInfoRuntimeTest : public TestSupport::EngineTest {};

TEST_F(SystemInfoRuntimeTest, TheDesktopByDefaultAndAProfileWhenSet)
{
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);

    Engine::DeviceProfile tablet;
    tablet.screenWidth = 2048;
    tablet.screenHeight = 1536;
    tablet.dpi = 264;
    tablet.graphicsShaderLevel = 35;
    tablet.processorCount = 4;
    tablet.systemLanguage = "German";
    SystemInfo::SetProfile(tablet);
    EXPECT_EQ(Engine::Screen::width(), 2048);
    EXPECT_EQ(Engine::Screen::dpi(), 264.0f);
    EXPECT_EQ(SystemInfo::graphicsShaderLevel(), 35);
    EXPECT_EQ(SystemInfo::processorCount(), 4);
    EXPECT_EQ(SystemInfo::systemLanguage(), "German");

    Engine::Screen::SetResolution(1024, 768); // the screen stays the one source of its size
    EXPECT_EQ(SystemInfo::Profile().screenWidth, 1024);
}

TEST_F(SystemInfoRuntimeTest, QualityLevelsStayWithinTheList)
{
    EXPECT_EQ(Engine::QualitySettings::names().size(), 6u);
    // There are six levels, 0 to 5, so 9 becomes 5 and -2 becomes 0.
    Engine::QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 5);
    Engine::QualitySettings::SetQualityLevel(-2);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
    // Level 5 does not exist in a list of two, so the current level drops to the last one, 1.
    Engine::QualitySettings::SetQualityLevel(5);
    Engine::QualitySettings::SetNames({"Low", "High"});
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    // An empty list is turned down with a warning and the two names stay.
    Engine::QualitySettings::SetNames({});
    EXPECT_EQ(Engine::QualitySettings::names().size(), 2u);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "without levels"));
}

} // namespace
