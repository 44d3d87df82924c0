/*
 * Checks how the sorting layer table is read from a project file, cleaned of bad entries and
 * mapped between names and values. The test writes its own project.json, points the content root
 * at it and only then creates a Runtime. The root and the layer names are shared state, so both
 * are reset at the end.
 */
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/sorting_layers.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

TEST(SortingLayersTest, TheProjectTableNamesTheLayersInDrawingOrder)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "mewsly-sorting-layers-test";
    std::filesystem::create_directories(root);
    // The stream is a temporary, so it is closed and the file fully written when this statement
    // ends. The second "Front", the empty name and the number 3 are dropped, which leaves values
    // 0, 1 and 2.
    std::ofstream(root / "project.json") << R"({"sortingLayers": ["Background", "Default", "Front", "Front", "", 3]})";
    Content::SetRoot(root);
    // Declared outside the block so that it also captures the warning raised after the runtime is
    // gone.
    LogCapture log;
    {
        // The block destroys the runtime before the content root changes and its directory is
        // deleted.
        Runtime runtime(RuntimeOptions{false, true});
        EXPECT_THAT(SortingLayers::Names(), ElementsAre("Background", "Default", "Front"));
        EXPECT_EQ(SortingLayers::NameToValue("Front"), 2);
        EXPECT_EQ(SortingLayers::NameToValue("Default"), 1);
        EXPECT_EQ(SortingLayers::NameToValue("Nowhere"), -1);
        EXPECT_EQ(SortingLayers::ValueToName(0), "Background");
        // 3 is one past the last layer and gives an empty name instead of failing.
        EXPECT_EQ(SortingLayers::ValueToName(3), "");
        EXPECT_EQ(SortingLayers::ValueForDrawing("Nowhere"), 1); // in "Default"
        EXPECT_TRUE(log.Contains(LogType::Warning, "the name 'Front' is empty or repeated"));
        EXPECT_TRUE(log.Contains(LogType::Warning, "the name '' is empty or repeated"));
        EXPECT_TRUE(log.Contains(LogType::Warning, "not a name"));
    }
    Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    std::filesystem::remove_all(root);

    // A list without "Default" gets it added in front, so "Front" moves from value 0 to 1.
    SortingLayers::SetNames({"Front"});
    EXPECT_THAT(SortingLayers::Names(), ElementsAre("Default", "Front"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Default' is missing"));
    SortingLayers::ResetToDefaults();
    EXPECT_THAT(SortingLayers::Names(), ElementsAre("Default"));
}

} // namespace
