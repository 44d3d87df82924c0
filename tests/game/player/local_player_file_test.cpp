#include "engine/prefs/preference_store.h"
#include "game/player/local_player_fixture.h"
#include "game/player/realistic_record.h"
#include "support/killed_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace PlayerTests {
namespace {

using namespace Mewsly;

// The local player over a preference file in a folder of its own.
class LocalPlayerFileTest : public LocalPlayerTest {
protected:
    LocalPlayerFileTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("mewsly-local-player-" + std::to_string(::getpid()) + "-" + std::to_string(++count))),
          file(folder / "prefs.sqlite")
    {
        std::filesystem::create_directories(folder);
        Engine::PlayerPrefs::SetStorePath(file);
    }
    ~LocalPlayerFileTest() override
    {
        Engine::PlayerPrefs::SetStorePath(Engine::PreferenceStore::InMemory);
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // The record as the file holds it now, read by a store of its own.
    std::shared_ptr<PlayerRecord> ReadFile() const
    {
        const Engine::PreferenceStore store(file);
        return Qor::CustomSerializer::DeserializeFromString<std::shared_ptr<PlayerRecord>>(
            store.GetString(LocalPlayer::RecordKey));
    }

    static inline int count = 0;
    std::filesystem::path folder;
    std::filesystem::path file;
};

// Shapes the writer's record for its n-th save: the name and the coins tell the save
// apart, and the guests (0 to 6) and the decorations change the size.
void Shape(PlayerRecord& record, const PlayerRecord::Cats& guests, std::int32_t n)
{
    record.playerName = "writer " + std::to_string(n);
    record.credits = record.totalCredits = n;
    record.ActiveCats().assign(guests.begin(), guests.begin() + n % 7);
    record.playedMissions.assign(static_cast<std::size_t>(n % 300), n);
}

// The writer: a child that saves the realistic record, shaped anew for each save from the
// n-th on, `saves` times or for ever.
std::function<void()> Writer(LocalPlayer* player, std::int32_t first, std::int32_t saves = -1)
{
    return [player, first, saves] {
        auto record = MakeRealisticRecord();
        PlayerRecord::Cats guests = record->ActiveCats();
        guests.push_back(MakeGuest(1, 7, "seventh"));
        player->Record(record);
        for (std::int32_t n = first; saves < 0 || n < first + saves; ++n) {
            Shape(*record, guests, n);
            player->SaveLocalData();
        }
    };
}

TEST_F(LocalPlayerFileTest, AWriterKilledAtAnyInstantLeavesOneWholeRecordThatItWrote)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The kills spread over the writer's start and some dozens of its saves, however busy
    // the machine is: a first writer that makes one save and leaves sets the scale.
    const auto started = std::chrono::steady_clock::now();
    const pid_t calibration = ::fork();
    if (calibration == 0) {
        Writer(player, 0, 1)();
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(calibration, &status, 0) < 0 && errno == EINTR) {
    }
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::uniform_int_distribution<std::int64_t> delayUs(0, 2 * oneSave.count() + 20000);

    std::int32_t next = 1;
    for (int kill = 0; kill < 40; ++kill) {
        // The parent never opens the file through the runtime's store, so the child shares
        // no open database with it.
        TestSupport::RunAndKill(Writer(player, next), std::chrono::microseconds(delayUs(random)));
        const auto record = ReadFile();
        ASSERT_NE(record, nullptr) << "after kill " << kill;
        EXPECT_FALSE(record->WasCorrected()) << "after kill " << kill;
        EXPECT_EQ(record->Name(), "writer " + std::to_string(record->Credits())) << "after kill " << kill;
        EXPECT_EQ(record->ActiveCats().size(), static_cast<std::size_t>(record->Credits() % 7));
        EXPECT_EQ(record->playedMissions.size(), static_cast<std::size_t>(record->Credits() % 300));
        EXPECT_GE(record->Credits(), next - 1) << "a record older than the last one read";
        next = record->Credits() + 1;
    }
    EXPECT_GT(next, 10) << "the writers saved too few records to test anything";
    for (const auto& line : log_.Messages())
        EXPECT_NE(line.type, Engine::LogType::Error) << line.message;
}

TEST_F(LocalPlayerFileTest, AWholeFileThatIsNoDatabaseIsMovedAsideAndTheGameStartsOnANewRecord)
{
    const std::string garbage = "not a database, only a player's text";
    {
        std::ofstream out(file, std::ios::binary);
        out << garbage;
    }

    player->LoadRecord(nullptr);

    std::ifstream kept(std::filesystem::path(file.string() + ".damaged"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "PlayerPrefs"));
    const auto stored = ReadFile();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->SessionCount(), 1);
}

} // namespace
} // namespace PlayerTests
