// The game run headless as a player starts it: twice over one preference file, killed at
// random moments, and over a file whose stored record is damaged.
#include "engine/prefs/preference_store.h"
#include "foundation/serialization/custom_serializer.h"
#include "game/player/local_player.h"
#include "game/player/player_record.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves the declaration of environ to the program; Run walks it to build the child's
// environment.
extern char** environ;

namespace {

using Mewsly::LocalPlayer;

// A file that cannot be opened reads as an empty string, so a missing project or scene file just
// fails the searches in SetUp.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives a test its own folder with one preference file, which the runs of that test share; this is
// how a later run sees what an earlier one stored.
class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* content = std::getenv("MEWSLY_CONTENT_DIR");
        // The environment variable wins over the path compiled into the test.
        contentDir = content ? content : MEWSLY_DEFAULT_CONTENT_DIR;
        // Until the first scene moves on to "Main", no run reaches the local player.
        const std::string project = ReadText(contentDir / "project.json");
        // The file is searched as text, not parsed, so both usual spacings after the colon are
        // listed.
        const bool mainFirst = project.find("\"scenes\": [\"Main\"") != std::string::npos ||
                               project.find("\"scenes\":[\"Main\"") != std::string::npos;
        if (!mainFirst && ReadText(contentDir / "scenes" / "FirstScene.json").find("MWAchievementsManager") ==
                              std::string::npos)
            GTEST_SKIP() << "the first scene does not move on to \"Main\" yet";
        // The process id keeps test processes running at the same time apart; whatever an earlier
        // process with the same id left is removed first.
        folder = std::filesystem::temp_directory_path() / ("mewsly-headless-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prefs = folder / "prefs.sqlite";
    }
    void TearDown() override
    {
        std::error_code error;
        // The folder is still empty when SetUp skipped the test before naming it. The error_code
        // overload keeps a failed removal from throwing.
        if (!folder.empty())
            std::filesystem::remove_all(folder, error);
    }

    struct Outcome {
        bool exited = false; // else killed
        // Stays -1 for a killed run; 127 means that the binary could not be started.
        int code = -1;
        std::string log;
    };

    // Runs the game for the frames, killed with SIGKILL after killAfter when given.
    Outcome Run(int frames, std::optional<std::chrono::milliseconds> killAfter = std::nullopt)
    {
        const std::filesystem::path logFile = folder / ("run" + std::to_string(++runs) + ".log");
        // Everything the child needs is made before the fork.
        std::vector<std::string> variables = {"MEWSLY_PREFS_FILE=" + prefs.string(),
                                              "MEWSLY_CONTENT_DIR=" + contentDir.string()};
        // Variables with the game's prefix are dropped from the inherited environment, so the two
        // set above are the ones the child sees.
        for (char** entry = environ; *entry; ++entry)
            if (std::string_view(*entry).rfind("MEWSLY_", 0) != 0)
                variables.emplace_back(*entry);
        std::vector<char*> environment;
        // The pointers lead into the strings of variables, so that vector must not change from
        // here until execve.
        for (auto& variable : variables)
            environment.push_back(variable.data());
        // execve finds the end of the list by this null pointer.
        environment.push_back(nullptr);
        const std::string frameCount = std::to_string(frames);
        const std::string binary = MEWSLY_BINARY;
        // Headless even where the test machine has a display.
        char* const arguments[] = {const_cast<char*>("mewsly"), const_cast<char*>("--headless"),
                                   const_cast<char*>("--frames"), const_cast<char*>(frameCount.c_str()), nullptr};

        const pid_t child = ::fork();
        if (child == 0) {
            // Standard output and standard error go to the same log, so Has finds a message
            // whichever stream carried it.
            const int out = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::execve(binary.c_str(), arguments, environment.data());
            ::_exit(127);
        }
        if (killAfter) {
            // The delay counts from the fork and so includes the start of the game. A child that
            // has already ended stays waitable until waitpid, so its id cannot have passed to
            // another process.
            std::this_thread::sleep_for(*killAfter);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        // A signal can interrupt the wait; without the retry the status would be read before the
        // child has ended.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(logFile)};
    }

    std::shared_ptr<Mewsly::PlayerRecord> StoredRecord() const
    {
        // Opens the preference file afresh, so it is called after a run has ended and shows what
        // reached the disk.
        const Engine::PreferenceStore store(prefs);
        return Qor::CustomSerializer::DeserializeFromString<std::shared_ptr<Mewsly::PlayerRecord>>(
            store.GetString(LocalPlayer::RecordKey));
    }

    static bool Has(const Outcome& run, const std::string& text) { return run.log.find(text) != std::string::npos; }

    // Long enough to reach "Main" a second after the start and load the record there.
    static constexpr int Frames = 150;

    std::filesystem::path contentDir;
    std::filesystem::path folder;
    std::filesystem::path prefs;
    int runs = 0;
};

const std::string NewRecord = "no record is stored under \"MW_LocalPlayerRecord\"; a new record is stored";
const std::string Loaded = "the record stored under \"MW_LocalPlayerRecord\" is loaded";

TEST_F(HeadlessRunTest, TwoRunsOverOneFileStoreANewRecordAndThenLoadIt)
{
    // The file does not exist yet, so this run has to report a new record.
    const Outcome first = Run(Frames);
    ASSERT_TRUE(first.exited && first.code == 0) << first.log;
    EXPECT_TRUE(Has(first, NewRecord)) << first.log;
    const auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->WasCorrected());

    const Outcome second = Run(Frames);
    ASSERT_TRUE(second.exited && second.code == 0) << second.log;
    EXPECT_FALSE(Has(second, NewRecord)) << second.log;
    EXPECT_TRUE(Has(second, Loaded)) << second.log;
    EXPECT_FALSE(Has(second, "cannot be read")) << second.log;
}

TEST_F(HeadlessRunTest, ARunKilledAtAnyMomentLeavesAFileTheNextRunReads)
{
    // The seed is put in the trace, so a failing run's delays can be drawn again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(50, 2500);
    for (int kill = 0; kill < 3; ++kill) {
        // The frame count is set high so that the kill comes first; the check below fails if the
        // game ended by itself.
        const Outcome killed = Run(100000, std::chrono::milliseconds(killAfterMs(random)));
        EXPECT_FALSE(killed.exited) << killed.log;
        const Outcome next = Run(Frames);
        ASSERT_TRUE(next.exited && next.code == 0) << next.log;
        // Either message is right: a kill before the record was stored leaves none, a later one
        // leaves a record to load.
        EXPECT_TRUE(Has(next, Loaded) || Has(next, NewRecord)) << next.log;
        EXPECT_FALSE(Has(next, "cannot be read")) << next.log;
        EXPECT_FALSE(Has(next, "is damaged")) << next.log;
    }
    const auto stored = StoredRecord();
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->WasCorrected());
}

TEST_F(HeadlessRunTest, ADamagedRecordIsNamedInTheLogAndItsCopyStaysInTheFile)
{
    const std::string damaged = "a record the game cannot read";
    {
        // The scope closes this store before the game opens the same file.
        Engine::PreferenceStore store(prefs);
        store.SetString(LocalPlayer::RecordKey, damaged);
        ASSERT_TRUE(store.Flush());
    }

    const Outcome run = Run(Frames);

    ASSERT_TRUE(run.exited && run.code == 0) << run.log;
    EXPECT_TRUE(Has(run, "the record stored under \"MW_LocalPlayerRecord\" cannot be read")) << run.log;
    const Engine::PreferenceStore store(prefs);
    const auto keys = store.KeysWithPrefix(LocalPlayer::DamagedRecordKeyPrefix);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_TRUE(Has(run, keys[0])) << run.log;
    EXPECT_EQ(store.GetString(keys[0]), damaged);
    // The ordinary key holds a readable record again, next to the damaged copy.
    EXPECT_NE(StoredRecord(), nullptr);

    const Outcome again = Run(Frames);
    EXPECT_TRUE(Has(again, Loaded)) << again.log;
    // The second run loads the new record, so it adds no further damaged copy and the keys stay
    // the same.
    EXPECT_EQ(Engine::PreferenceStore(prefs).KeysWithPrefix(LocalPlayer::DamagedRecordKeyPrefix), keys);
}

} // namespace
