#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/preference_store.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace {

using Engine::PreferenceStore;

// A folder of its own for each test, removed afterwards.
class PreferenceFileTest : public ::testing::Test {
protected:
    PreferenceFileTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("mewsly-prefs-" + std::to_string(std::random_device{}()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
    }
    ~PreferenceFileTest() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path File() const { return folder_ / "nested" / "prefs.sqlite"; }

    std::filesystem::path folder_;
    Engine::LogCapture log_;
};

TEST(PreferenceStoreTest, ReadsOfAMissingKeyOrAnotherTypeGiveTheDefault)
{
    PreferenceStore store;
    store.SetInt("int", 7);
    store.SetFloat("float", 1.5f);
    store.SetString("text", "cat");

    EXPECT_EQ(store.GetInt("int", -1), 7);
    EXPECT_EQ(store.GetFloat("float", -1), 1.5f);
    EXPECT_EQ(store.GetString("text", "none"), "cat");

    EXPECT_EQ(store.GetInt("missing", -1), -1);
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("int", -1), -1);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_TRUE(store.HasKey("float"));

    // A write of another type replaces the value.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(store.GetString("int"), "now text");
}

TEST_F(PreferenceFileTest, AFlushSurvivesAReopenAndLaterChangesDoNot)
{
    {
        PreferenceStore store(File());
        store.SetInt("coins", 1200);
        store.SetFloat("volume", 0.25f);
        store.SetString("name", "Mi\xC3\xBC'; DROP TABLE prefs; --");
        store.SetString("gone", "soon");
        ASSERT_TRUE(store.Flush());
        store.DeleteKey("gone");
        store.SetInt("coins", 1300);
        ASSERT_TRUE(store.Flush());
        store.SetInt("coins", 9999); // never flushed: lost, as in a kill
        store.SetInt("unflushed", 1);
    }
    PreferenceStore reopened(File());
    EXPECT_EQ(reopened.GetInt("coins"), 1300);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("name"), "Mi\xC3\xBC'; DROP TABLE prefs; --");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_FALSE(reopened.HasKey("unflushed"));
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
}

TEST_F(PreferenceFileTest, DeleteAllThenFlushLeavesOnlyLaterWrites)
{
    {
        PreferenceStore store(File());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Flush());
        store.DeleteAll();
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore reopened(File());
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.GetInt("c"), 3);
}

TEST_F(PreferenceFileTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    std::filesystem::create_directories(File().parent_path());
    std::ofstream(File()) << "this is not a database, just some text that is long enough to be a header";

    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "is damaged"));
    auto aside = File();
    aside += ".damaged";
    EXPECT_TRUE(std::filesystem::exists(aside));

    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(File()).GetInt("fresh"), 1);
}

TEST_F(PreferenceFileTest, AnUnwritableFileKeepsTheChangesForTheNextFlush)
{
    std::filesystem::create_directories(folder_);
    // The store's path is a folder, which SQLite cannot open as a file.
    const auto blocked = folder_ / "blocked";
    std::filesystem::create_directories(blocked);
    PreferenceStore store(blocked);
    store.SetInt("kept", 5);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "the changes are kept"));
    EXPECT_EQ(store.GetInt("kept"), 5);
}

class PlayerPrefsTest : public TestSupport::EngineTest {};

TEST_F(PlayerPrefsTest, TheQuitSequenceFlushesTheStore)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("mewsly-prefs-quit-" + std::to_string(std::random_device{}()));
    const auto file = folder / "prefs.sqlite";
    Engine::PlayerPrefs::SetStorePath(file);
    Engine::PlayerPrefs::SetInt("quit", 42);
    Engine::PlayerPrefs::SetStorePath(PreferenceStore::InMemory);
    EXPECT_FALSE(std::filesystem::exists(file));

    Engine::Application::Quit();
    Step();

    EXPECT_EQ(PreferenceStore(file).GetInt("quit"), 42);
    std::filesystem::remove_all(folder);
}

// Sets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PlayerPrefsPathTest, TheChosenPathThenTheSettingThenTheUsersDataFolder)
{
    Engine::PlayerPrefs::SetStorePath({});
    {
        ScopedEnv file("MEWSLY_PREFS_FILE", nullptr);
        ScopedEnv data("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(Engine::PlayerPrefs::StorePath(), std::filesystem::path("/data/home") /
                                                       Engine::Application::companyName() /
                                                       Engine::Application::productName() / "prefs.sqlite");
        ScopedEnv setting("MEWSLY_PREFS_FILE", "/elsewhere/p.sqlite");
        EXPECT_EQ(Engine::PlayerPrefs::StorePath(), "/elsewhere/p.sqlite");
        Engine::PlayerPrefs::SetStorePath("/chosen.sqlite");
        EXPECT_EQ(Engine::PlayerPrefs::StorePath(), "/chosen.sqlite");
    }
    Engine::PlayerPrefs::SetStorePath(PreferenceStore::InMemory);
}

} // namespace
