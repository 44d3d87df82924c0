/*
 * Tests the saving of byte records in named slots through a port that stands between callers and a
 * replaceable service. The port passes a call to the service at once, but gives the answer once,
 * in a later frame on the main thread, and turns a silent or throwing service into a status. The
 * first fixture drives the port with a fake whose delay and failures the test sets. The second
 * works on real files, mostly calling the local service directly, which answers inside the call.
 */
#include "engine/services/local_saved_games.h"
#include "engine/services/saved_games.h"
#include "engine/serialization/object_graph.h"
#include "support/engine_fixture.h"
#include "support/fake_saved_games.h"
#include "support/killed_child.h"

#include "engine/core/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::SavedGameConflictStrategy;
using Engine::SavedGameDataSource;
using Engine::SavedGameMetadata;
using Engine::SavedGames;
using Engine::SavedGameStatus;
using TestSupport::FakeSavedGames;
using TestSupport::SavedGameOperation;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Carries the open flag already, so Read, Commit and Delete can be tested without an Open before
// them.
const SavedGameMetadata Opened{"Mewsly", "", true};

// What the port answered to one call.
struct Answers {
    std::vector<SavedGameStatus> statuses;
    std::vector<std::vector<std::uint8_t>> bytes; // of reads
    std::vector<SavedGameMetadata> games;         // of opens and commits
    std::vector<std::thread::id> threads;
};

class SavedGamesTest : public TestSupport::EngineTest {
protected:
    SavedGamesTest() : fake_(std::make_shared<FakeSavedGames>()) { port().SetService(fake_); }

    SavedGames& port() { return SavedGames::Current(); }

    // Makes one call of the operation through the port, recording its answers.
    void Call(SavedGameOperation operation, Answers& answers)
    {
        // Holds answers by reference, so the caller's Answers must outlive every frame in which a
        // reply can still arrive. The handlers below copy record by value because it is gone once
        // Call returns.
        auto record = [&answers](SavedGameStatus status) {
            answers.statuses.push_back(status);
            answers.threads.push_back(std::this_thread::get_id());
        };
        switch (operation) {
        case SavedGameOperation::Open:
            port().Open("Mewsly", SavedGameDataSource::ReadCacheOrNetwork, SavedGameConflictStrategy::UseMostRecentlySaved,
                        [&answers, record](SavedGameStatus s, SavedGameMetadata game) {
                            record(s);
                            answers.games.push_back(game);
                        });
            break;
        case SavedGameOperation::Read:
            port().Read(Opened, [&answers, record](SavedGameStatus s, std::vector<std::uint8_t> bytes) {
                record(s);
                answers.bytes.push_back(bytes);
            });
            break;
        case SavedGameOperation::Commit:
            port().Commit(Opened, "Saved game at noon", Bytes("record"),
                          [&answers, record](SavedGameStatus s, SavedGameMetadata game) {
                              record(s);
                              answers.games.push_back(game);
                          });
            break;
        case SavedGameOperation::Delete:
            port().Delete(Opened, record);
            break;
        }
    }

    static constexpr SavedGameOperation AllOperations[] = {SavedGameOperation::Open, SavedGameOperation::Read,
                                                           SavedGameOperation::Commit, SavedGameOperation::Delete};
    std::shared_ptr<FakeSavedGames> fake_;
};

TEST_F(SavedGamesTest, EachCallIsAnsweredOnceOnTheMainThreadInALaterFrame)
{
    // 0 means the fake answers inside the call itself, 1 and 3 that it answers that many frames
    // later.
    for (const int latency : {0, 1, 3}) {
        fake_->SetLatency(latency);
        for (const SavedGameOperation operation : AllOperations) {
            SCOPED_TRACE("operation " + std::to_string(static_cast<int>(operation)) + ", latency " +
                         std::to_string(latency));
            Answers answers;
            Call(operation, answers);
            EXPECT_TRUE(answers.statuses.empty()) << "never inside the call, even when the service answers there";
            // Latency 0 still takes one frame because the port holds the answer back. Latency 3
            // gives Frames(2) without an answer, then the answer in the Step.
            const int frames = latency == 0 ? 1 : latency;
            Frames(frames - 1);
            EXPECT_TRUE(answers.statuses.empty()) << "not before the service answered";
            Step();
            EXPECT_THAT(answers.statuses, ::testing::ElementsAre(SavedGameStatus::Success));
            Frames(3);
            EXPECT_EQ(answers.statuses.size(), 1u) << "once";
            EXPECT_EQ(answers.threads.front(), std::this_thread::get_id());
        }
    }
    EXPECT_EQ(port().waiting(), 0u);
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

TEST_F(SavedGamesTest, ACallMadeInAFrameIsAnsweredInTheNextOne)
{
    fake_->SetLatency(0);
    Answers answers;
    bool called = false;
    // The hook runs inside a frame, so the call is made while that frame is under way; a call from
    // the test body would fall between frames.
    runtime().AddPhaseHook(Engine::FramePhase::Clock, [&] {
        // exchange returns false the first time and true after that, so the call is made once
        // although the hook runs again in the second Step.
        if (!std::exchange(called, true))
            Call(SavedGameOperation::Read, answers);
    });
    Step();
    EXPECT_TRUE(called);
    EXPECT_TRUE(answers.statuses.empty()) << "answered in the frame of the call";
    Step();
    EXPECT_EQ(answers.statuses.size(), 1u);
}

TEST_F(SavedGamesTest, AFailureOfOneOperationIsAnAnswerAndLeavesTheOthersWorking)
{
    for (const SavedGameOperation failing : AllOperations) {
        // The failure setting lasts until it is taken back at the end of the round; otherwise the
        // next round would have two failing operations.
        fake_->Fail(failing);
        for (const SavedGameOperation operation : AllOperations) {
            Answers answers;
            Call(operation, answers);
            Frames(2);
            EXPECT_THAT(answers.statuses, ::testing::ElementsAre(operation == failing ? SavedGameStatus::Failure
                                                                                      : SavedGameStatus::Success))
                << "failing " << static_cast<int>(failing) << ", called " << static_cast<int>(operation);
        }
        fake_->Fail(failing, false);
    }
}

TEST_F(SavedGamesTest, ACallTheServiceNeverAnswersTimesOutAndALateAnswerIsDropped)
{
    port().SetTimeout(1.0);
    fake_->NeverAnswer(SavedGameOperation::Read);
    Answers read, open;
    Call(SavedGameOperation::Read, read);
    Call(SavedGameOperation::Open, open);
    // At 60 frames a second 59 frames are 0.983 s, just short of the timeout, and the next Step
    // reaches 1 s.
    Frames(59); // 0.98 s
    EXPECT_TRUE(read.statuses.empty());
    EXPECT_EQ(open.statuses.size(), 1u) << "other calls are answered meanwhile";
    Step();
    EXPECT_THAT(read.statuses, ::testing::ElementsAre(SavedGameStatus::TimedOut));
    EXPECT_FALSE(Engine::Succeeded(read.statuses.front()));
    EXPECT_TRUE(read.bytes.front().empty());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "SavedGames: the service did not answer the read of 'Mewsly' within 1 s; the call fails"));
    EXPECT_EQ(port().waiting(), 0u);
}

// A service that keeps its answer callbacks, to answer when, where and as often as a test says.
class HeldAnswers final : public Engine::SavedGamesService {
public:
    void Open(const std::string&, SavedGameDataSource, SavedGameConflictStrategy, OpenAnswer) override {}
    void Read(const SavedGameMetadata&, ReadAnswer answer) override
    {
        // Thrown before the callback is stored, so a failed read leaves no entry in reads.
        if (throwNext)
            throw std::runtime_error("no connection");
        reads.push_back(std::move(answer));
    }
    void Commit(const SavedGameMetadata&, const std::string&, const std::vector<std::uint8_t>&, CommitAnswer) override {}
    void Delete(const SavedGameMetadata&, DeleteAnswer) override {}

    bool throwNext = false;
    std::vector<ReadAnswer> reads;
};

TEST_F(SavedGamesTest, AnswersGivenTwiceLateOrOnAnotherThreadReachTheCallerOnceOnTheMainThread)
{
    auto held = std::make_shared<HeldAnswers>();
    port().SetService(held);
    port().SetTimeout(0.5);

    Answers twice, late, threaded, thrown;
    Call(SavedGameOperation::Read, twice);
    Call(SavedGameOperation::Read, late);
    Call(SavedGameOperation::Read, threaded);
    held->throwNext = true;
    Call(SavedGameOperation::Read, thrown);
    // Index 0 is twice, 1 is late and 2 is threaded; the fourth read threw and was not kept.
    ASSERT_EQ(held->reads.size(), 3u);

    held->reads[0](SavedGameStatus::Success, Bytes("first"));
    held->reads[0](SavedGameStatus::Success, Bytes("second"));
    std::thread worker([&] { held->reads[2](SavedGameStatus::Success, Bytes("worker")); });
    // Joining first makes sure the worker's answer has arrived before the frame that should
    // deliver it.
    worker.join();
    Step();
    EXPECT_THAT(twice.bytes, ::testing::ElementsAre(Bytes("first")));
    EXPECT_THAT(threaded.bytes, ::testing::ElementsAre(Bytes("worker")));
    EXPECT_EQ(threaded.threads.front(), std::this_thread::get_id());
    EXPECT_THAT(thrown.statuses, ::testing::ElementsAre(SavedGameStatus::Failure));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "failed in the service: no connection"));

    // With the Step above these make 31 frames, about 0.517 s, which is past the timeout of 0.5 s.
    Frames(30);
    EXPECT_THAT(late.statuses, ::testing::ElementsAre(SavedGameStatus::TimedOut));
    held->reads[1](SavedGameStatus::Success, Bytes("too late"));
    Frames(2);
    EXPECT_EQ(late.statuses.size(), 1u);
    EXPECT_EQ(twice.statuses.size(), 1u);
}

TEST_F(SavedGamesTest, TheFakeRecordsEachCallWithItsArguments)
{
    port().Open("Mewsly", SavedGameDataSource::ReadNetworkOnly, SavedGameConflictStrategy::UseLongestPlaytime, {});
    port().Commit(Opened, "Saved game at noon", Bytes("record"), {});
    Step();
    ASSERT_EQ(fake_->calls().size(), 2u);
    const auto& open = fake_->calls()[0];
    EXPECT_EQ(open.operation, SavedGameOperation::Open);
    EXPECT_EQ(open.source, SavedGameDataSource::ReadNetworkOnly);
    EXPECT_EQ(open.strategy, SavedGameConflictStrategy::UseLongestPlaytime);
    const auto& commit = fake_->calls()[1];
    EXPECT_EQ(commit.description, "Saved game at noon");
    EXPECT_EQ(commit.bytes, Bytes("record"));
    EXPECT_EQ(fake_->slots.at("Mewsly").bytes, Bytes("record"));
}

// The local default, in a folder of its own.
class LocalSavedGamesTest : public TestSupport::EngineTest {
protected:
    // A random suffix keeps test processes apart. folder_ lies two levels below root_, so a slot
    // file that climbed out one level would still be under root_, where Files can find it and the
    // destructor remove it.
    LocalSavedGamesTest()
        : root_(std::filesystem::temp_directory_path() / ("mewsly-slots-" + std::to_string(std::random_device{}()))),
          folder_(root_ / "data" / "saved-games"), local_(std::make_shared<Engine::LocalSavedGames>(folder_))
    {
        SavedGames::Current().SetService(local_);
    }
    ~LocalSavedGamesTest() override { std::filesystem::remove_all(root_); }

    SavedGameMetadata Open(const std::string& name)
    {
        SavedGameMetadata opened;
        // The answer must come inside this call: opened is a local captured by reference and
        // returned on the next line. The same holds for Commit and Read below.
        local_->Open(name, SavedGameDataSource::ReadCacheOrNetwork, SavedGameConflictStrategy::UseMostRecentlySaved,
                     [&](SavedGameStatus, SavedGameMetadata game) { opened = game; });
        return opened;
    }
    SavedGameStatus Commit(const SavedGameMetadata& game, const std::vector<std::uint8_t>& bytes)
    {
        // A starting value that no test here expects, so a missing answer shows as a failed check.
        SavedGameStatus status = SavedGameStatus::TimedOut;
        local_->Commit(game, "Saved game at noon", bytes, [&](SavedGameStatus s, SavedGameMetadata) { status = s; });
        return status;
    }
    std::pair<SavedGameStatus, std::vector<std::uint8_t>> Read(const SavedGameMetadata& game)
    {
        std::pair<SavedGameStatus, std::vector<std::uint8_t>> result{SavedGameStatus::TimedOut, {}};
        local_->Read(game, [&](SavedGameStatus s, std::vector<std::uint8_t> bytes) { result = {s, bytes}; });
        return result;
    }
    std::vector<std::filesystem::path> Files() const
    {
        std::vector<std::filesystem::path> files;
        // Walks from root_, not folder_, to see strays too; the iterator throws if root_ does not
        // exist. The order of the entries is not fixed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        return files;
    }

    // Members are initialised in this order, and each is built from the one before, so the
    // declarations must not be swapped.
    std::filesystem::path root_;
    std::filesystem::path folder_;
    std::shared_ptr<Engine::LocalSavedGames> local_;
};

TEST_F(LocalSavedGamesTest, ASlotKeepsItsBytesAndDescriptionUntilDeleted)
{
    SavedGameMetadata opened;
    SavedGames::Current().Open("Mewsly", SavedGameDataSource::ReadCacheOrNetwork,
                               SavedGameConflictStrategy::UseMostRecentlySaved,
                               [&](SavedGameStatus, SavedGameMetadata game) { opened = game; });
    Step();
    ASSERT_TRUE(opened.isOpen);
    EXPECT_EQ(Read(opened), std::make_pair(SavedGameStatus::Success, std::vector<std::uint8_t>()))
        << "a slot never committed reads empty";

    // The length 9 is given because the text starts with a zero byte, which would otherwise end it
    // at once. Zero, 0x01 and 0xFF check that bytes pass unchanged.
    std::vector<std::uint8_t> record = Bytes(std::string("\0\x01record\xFF", 9));
    SavedGameStatus committed = SavedGameStatus::TimedOut;
    SavedGames::Current().Commit(opened, "Saved game at noon", record,
                                 [&](SavedGameStatus s, SavedGameMetadata) { committed = s; });
    Step();
    EXPECT_EQ(committed, SavedGameStatus::Success);
    EXPECT_THAT(Files(), ::testing::ElementsAre(folder_ / "Mewsly.slot")) << "one file, no temporary left";

    EXPECT_EQ(Open("Mewsly").description, "Saved game at noon");
    EXPECT_EQ(Read(Open("Mewsly")), std::make_pair(SavedGameStatus::Success, record));

    SavedGameStatus deleted = SavedGameStatus::TimedOut;
    local_->Delete(Open("Mewsly"), [&](SavedGameStatus s) { deleted = s; });
    EXPECT_EQ(deleted, SavedGameStatus::Success);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Read(Open("Mewsly")).second, std::vector<std::uint8_t>());
    EXPECT_EQ(Read(SavedGameMetadata{"Mewsly", "", false}).first, SavedGameStatus::Failure) << "not opened";
}

TEST_F(LocalSavedGamesTest, SlotNamesStayInsideTheFolderAndApartFromEachOther)
{
    // Names that break a careless mapping to file names: if the slash became %2F while the percent
    // sign stayed as it is, a/b and a%2Fb would share a file. Others climb out of the folder, hold
    // a zero byte or end in .tmp.
    const std::string names[] = {"Mewsly", "../escape", "..", ".", "a/b", "a%2Fb", "/etc/passwd", "a\\b",
                                 std::string("nul\0byte", 8), "Mi\xC3\xBC", " spaced ", "slot.slot.tmp"};
    std::vector<std::filesystem::path> files;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto file = local_->SlotFile(name);
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file.parent_path(), folder_);
        EXPECT_EQ(file.filename().string().find_first_of("/\\"), std::string::npos);
        EXPECT_NE(file.filename(), "..");
        files.push_back(file);
        ASSERT_EQ(Commit(Open(name), Bytes(name)), SavedGameStatus::Success);
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(std::adjacent_find(files.begin(), files.end()), files.end()) << "two names share a file";
    // Read back after all names are committed, so a slot overwritten by a later name shows up.
    for (const std::string& name : names)
        EXPECT_EQ(Read(Open(name)).second, Bytes(name)) << name;
    for (const auto& file : Files())
        EXPECT_EQ(file.parent_path(), folder_) << file;

    // Refusal shows as an empty path and a game that is not open. The 70 slashes are refused
    // although 70 is far below 300; written as %2F each they would take 210 characters.
    for (const std::string& refused : {std::string(), std::string(300, 'x'), std::string(70, '/')}) {
        EXPECT_TRUE(local_->SlotFile(refused).empty());
        EXPECT_FALSE(Open(refused).isOpen);
    }
}

TEST_F(LocalSavedGamesTest, OversizedOrDamagedSlotsAreRefusedAndTheLastCommitStays)
{
    const SavedGameMetadata game = Open("Mewsly");
    ASSERT_EQ(Commit(game, Bytes("kept")), SavedGameStatus::Success);
    const std::size_t limit = Engine::GraphLimits{}.maxBytes;
    // One byte over must fail and leave the earlier commit in place; exactly the limit must pass.
    EXPECT_EQ(Commit(game, std::vector<std::uint8_t>(limit + 1, 'x')), SavedGameStatus::Failure);
    EXPECT_EQ(Read(game).second, Bytes("kept"));
    EXPECT_EQ(Commit(game, std::vector<std::uint8_t>(limit, 'x')), SavedGameStatus::Success) << "the limit itself fits";

    const auto file = local_->SlotFile("Mewsly");
    // A file grown past what a saved game may hold is refused before it is read.
    std::filesystem::resize_file(file, std::uintmax_t{64} << 30);
    EXPECT_EQ(Read(game).first, SavedGameStatus::Failure);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "a saved game may hold"));

    ASSERT_EQ(Commit(game, Bytes("whole record")), SavedGameStatus::Success);
    // Removing the last 3 bytes leaves a file that exists but is incomplete, which has to read as
    // Failure and not as shorter data.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3);
    EXPECT_EQ(Read(game).first, SavedGameStatus::Failure);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "is not a whole saved game"));
    EXPECT_EQ(Commit(Open("Mewsly"), Bytes("again")), SavedGameStatus::Success) << "a damaged slot can be replaced";
    EXPECT_EQ(Read(game).second, Bytes("again"));
}

TEST_F(LocalSavedGamesTest, ACommitKilledAtAnyInstantLeavesTheOldSlotOrTheNewWhole)
{
    // The mask clears the top bit, so the cast cannot give a negative seed. The seed is traced so
    // the same delays can be drawn again, though where a kill lands still varies.
    const int seed = static_cast<int>(std::random_device{}() & 0x7FFFFFFF);
    SCOPED_TRACE("seed " + std::to_string(seed));
    Engine::RandomSource random(seed);
    // Length and content follow from n, so the whole record can be rebuilt for comparison: n = 1
    // gives 8919 bytes of 1, n = 13 gives 3947 bytes of 13. Values that share a fill byte, such as
    // 1 and 257, differ in length.
    const auto value = [](int n) { return std::vector<std::uint8_t>(static_cast<std::size_t>(1000 + (n * 7919) % 100000), static_cast<std::uint8_t>(n)); };
    int last = -1;
    for (int round = 0; round < 30; ++round) {
        TestSupport::RunAndKill(
            [&] {
                Engine::LocalSavedGames local(folder_);
                SavedGameMetadata game;
                local.Open("Mewsly", {}, {}, [&](SavedGameStatus, SavedGameMetadata g) { game = g; });
                // This loop has no exit, so the writer ends by being killed, wherever it happens
                // to be in a commit. It continues from last + 1, which keeps the numbers rising
                // from round to round.
                for (int n = last + 1;; ++n)
                    local.Commit(game, std::to_string(n), value(n), [](SavedGameStatus, SavedGameMetadata) {});
            },
            std::chrono::microseconds(random.Range(0, 30000)));
        const SavedGameMetadata game = Open("Mewsly");
        const auto [status, bytes] = Read(game);
        ASSERT_EQ(status, SavedGameStatus::Success) << "round " << round;
        // When the kill came before any commit was in place, the slot reads as Success with no
        // bytes and there is nothing to compare.
        if (bytes.empty())
            continue;
        const int n = std::stoi(game.description);
        // Equal is allowed: with last = 4 the writer starts at 5, and a kill before 5 is in place
        // leaves 4.
        ASSERT_GE(n, last);
        ASSERT_TRUE(bytes == value(n)) << "round " << round << ": not the whole commit " << n;
        last = n;
    }
    // Without this the test would pass even if each round had been killed before the first commit.
    EXPECT_GT(last, 10) << "the writer got to commit";
}

} // namespace
