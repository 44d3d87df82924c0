/*
 * Checks the quality levels, both set in code and read from project settings, and the loading of
 * resources by path. The level tests switch the current level and read the values back through
 * QualitySettings, which is shared static state. The resource tests work on a content root on disk
 * and use the error count in the log to tell a refused name from one that is merely absent.
 */
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/quality_settings.h"
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/widget_font.h"
#include "support/engine_fixture.h"
#include "support/test_content_root.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::AnisotropicFiltering;
using Engine::QualitySettings;

class QualityLevelsTest : public TestSupport::EngineTest {};

TEST_F(QualityLevelsTest, TheRendererValuesAreThoseOfTheCurrentLevel)
{
    // The values are the name, shadow distance, texture limit and filtering mode, in that order.
    QualitySettings::SetLevels({{"Low", 10.0f, 2, AnisotropicFiltering::Disable},
                                {"High", 50.0f, 0, AnisotropicFiltering::ForceEnable}});
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::shadowDistance(), 10.0f);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 2);
    EXPECT_EQ(QualitySettings::anisotropicFiltering(), AnisotropicFiltering::Disable);

    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::shadowDistance(), 50.0f);
    EXPECT_EQ(QualitySettings::anisotropicFiltering(), AnisotropicFiltering::ForceEnable);
    // A setter changes the current level only; values below 0 are taken as 0.
    QualitySettings::SetShadowDistance(-3.0f);
    QualitySettings::SetMasterTextureLimit(-1);
    EXPECT_EQ(QualitySettings::shadowDistance(), 0.0f);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 0);
    // Level 0 still has its 10, which shows that the setters above wrote to level 1 alone.
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::shadowDistance(), 10.0f);

    // Renaming keeps the values of the levels whose name stays.
    QualitySettings::SetNames({"High", "Ultra"});
    // "High" has moved from index 1 to index 0 and brought its filtering mode along, so values
    // follow the name and not the position.
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::anisotropicFiltering(), AnisotropicFiltering::ForceEnable);
    EXPECT_EQ(QualitySettings::levels()[1].name, "Ultra");
}

// The levels authored in the project settings, with a nameless entry and an unknown mode.
TEST(QualityLevelsProjectTest, TheProjectSettingsNameTheLevelsAndTheirValues)
{
    // The order of these three matters: the capture must be listening and the content root in
    // place before the runtime starts, because the settings and their warnings are checked without
    // a further load call. That is also why this test does without the engine fixture.
    Engine::LogCapture log;
    TestSupport::TestContentRoot root("quality");
    Engine::Runtime runtime(Engine::RuntimeOptions{false, true});
    // The nameless entry leaves a warning but takes no place in the list, so the indices below
    // count named levels only.
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "High"}));
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::shadowDistance(), 15.0f);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 1);
    EXPECT_EQ(QualitySettings::anisotropicFiltering(), AnisotropicFiltering::Disable);
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::shadowDistance(), 90.0f);
    EXPECT_EQ(QualitySettings::anisotropicFiltering(), AnisotropicFiltering::Enable);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "without a name"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "unknown anisotropic filtering mode 7"));
}

class ResourcesByPathTest : public TestSupport::EngineTest {
protected:
    // As a member it is built after the engine base class and before the test body runs.
    TestSupport::TestContentRoot root_{"quality"};
};

TEST_F(ResourcesByPathTest, APathBelowTheResourcesIsTypeChecked)
{
    EXPECT_NE(Engine::Resources::Load<Engine::Widgets::Atlas>("GUI/HD/Atlas"), nullptr);
    EXPECT_NE(Engine::Resources::Load<Engine::Widgets::WidgetFont>("GUI/SD/KanaFont"), nullptr);
    // Another kind, or nothing, counts as absent and is not an error.
    EXPECT_EQ(Engine::Resources::Load<Engine::Widgets::Atlas>("GUI/HD/NotAnAtlas"), nullptr);
    // A path that ends in a slash names no asset and counts as absent.
    EXPECT_EQ(Engine::Resources::Load<Engine::Widgets::Atlas>("GUI/HD/"), nullptr);
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
}

TEST_F(ResourcesByPathTest, ANameLeavingTheResourcesIsRefused)
{
    for (const char* name : {"../project", "GUI/../../project", "/etc/passwd", "GUI\\HD\\Atlas", "..", ""}) {
        EXPECT_EQ(Engine::Resources::Load<Engine::DataAsset>(name), nullptr) << name;
        EXPECT_FALSE(Engine::Resources::Exists(name)) << name;
    }
    // Load and Exists both refuse the six names, yet six errors are logged and not twelve: one per
    // name.
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 6);
    // A name that only looks like a step stays inside.
    EXPECT_EQ(Engine::Resources::Load<Engine::DataAsset>("GUI/..HD/Atlas"), nullptr);
    // Still six: this name gives null because nothing is there, not because it was refused.
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 6);
}

TEST_F(ResourcesByPathTest, UnloadingUnusedAssetsKeepsWhatIsLoadedAndForgetsMisses)
{
    auto* atlas = Engine::Resources::Load<Engine::Widgets::Atlas>("GUI/HD/Atlas");
    EXPECT_EQ(Engine::Resources::Load<Engine::Widgets::Atlas>("GUI/HD/Later"), nullptr);
    Engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(Engine::IsAlive(atlas));
    // The same pointer comes back, so the asset was neither destroyed nor loaded a second time.
    EXPECT_EQ(Engine::Resources::Load<Engine::Widgets::Atlas>("GUI/HD/Atlas"), atlas);
}

} // namespace
