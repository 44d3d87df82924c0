#include "engine/core/application.h"
#include "engine/core/content.h"
#include "foundation/utilities/file_utilities.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Qor::Utilities::FileUtilities;

class FileUtilitiesNamesTest : public TestSupport::EngineTest {
protected:
    void TearDown() override
    {
        Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_ = std::filesystem::path(::testing::TempDir()) / "file_utilities_names_test";
};

TEST_F(FileUtilitiesNamesTest, TheFolderIsNamedByTheRuntimePlayerSettings)
{
    // The settings of this content name a company (by its pair) and a product (by its
    // field) that the project file does not.
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/settings/content");
    const std::string old = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    const std::string path = FileUtilities::PersistentDataPath();
    old.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", old.c_str(), 1);

    EXPECT_EQ(path, dir_.generic_string() + "/Pair Company/Field Product");
    EXPECT_TRUE(std::filesystem::is_directory(path));

    // Without the settings asset the project file's names stand in.
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/content");
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    EXPECT_EQ(FileUtilities::Names().companyName, Engine::Application::companyName());
    EXPECT_EQ(FileUtilities::Names().productName, Engine::Application::productName());
}

} // namespace
