/*
 * Drives loading, saving and deleting of the cloud copy of the player record against a scripted
 * service that answers a frame later. A load opens the slot, reads it, caches the record it got
 * and merges it into the held one; a save caches the held record itself, then opens the slot and
 * commits. Jobs run one after the other, so the tests start them, step frames until nothing is
 * pending and then compare the list of calls. The cache and the two busy flags are static and
 * survive a test, which is why they are reset around each one.
 */
#include "device/prefs/player_prefs_manager.h"
#include "engine/serialization/base64.h"
#include "engine/serialization/object_graph.h"
#include "engine/services/games_service.h"
#include "engine/services/saved_games.h"
#include "engine/time/wall_clock.h"
#include "game/player/cloud_save.h"
#include "game/player/player_fixture.h"
#include "game/player/realistic_record.h"
#include "support/fake_saved_games.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PlayerTests {
namespace {

using namespace Mewsly;
using Engine::SavedGameConflictStrategy;
using Engine::SavedGameDataSource;
using TestSupport::FakeSavedGames;
using TestSupport::SavedGameOperation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string Key(CloudSave::RecordKey);

// Bytes the record reader rejects: it gives null and logs an exception.
std::vector<std::uint8_t> Junk() { return {0x13, 0x37, 0x00, 0xff, 'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'c'}; }

// The local player signed in to the games service, over a scripted saved-games service
// that answers one frame after each call, on a pinned clock.
class CloudSaveTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // The cache and the flags belong to the class, so a value left by an earlier test would
        // otherwise be seen here.
        CloudSave::cachedPlayerPrefs.clear();
        CloudSave::saving = CloudSave::loading = false;
        Engine::SavedGames::Current().SetService(fake);
        Engine::GamesService::Current().SetAuthenticated(true);
    }
    void TearDown() override
    {
        // A job may still be under way when the test body ends. It gets its frames first, so the
        // check below fails only for one that really hangs.
        Drain();
        EXPECT_EQ(player->CloudOperation(), nullptr) << "a cloud job was left running";
        CloudSave::cachedPlayerPrefs.clear();
        PlayerTest::TearDown();
    }

    // Steps frames until no cloud job runs or waits any more.
    void Drain(int maxFrames = 200, float dt = 1.0f / 60.0f)
    {
        // Looks at both the job of the player and the calls that wait in the service, as a delete
        // runs without the player. The limit turns a job that never ends into a failed check
        // instead of an endless loop.
        for (int i = 0; i < maxFrames && (player->CloudOperation() || Engine::SavedGames::Current().waiting() > 0); ++i)
            Step(dt);
        // One frame more, which is also run when nothing was pending at the start.
        Step(dt);
    }

    // The operations the service was asked for, in order.
    std::vector<SavedGameOperation> Operations() const
    {
        std::vector<SavedGameOperation> operations;
        for (const auto& call : fake->calls())
            operations.push_back(call.operation);
        return operations;
    }

    std::vector<FakeSavedGames::Call> Commits() const
    {
        std::vector<FakeSavedGames::Call> commits;
        for (const auto& call : fake->calls())
            if (call.operation == SavedGameOperation::Commit)
                commits.push_back(call);
        return commits;
    }

    // Writes to the fake's slots directly, so this doesn't show up among the calls the tests
    // compare.
    void StoreInSlot(std::vector<std::uint8_t> bytes) { fake->slots[std::string(CloudSave::SlotName)] = {"", bytes}; }

    // Loads the cloud copy into the held record; true once the job has called back.
    bool Load()
    {
        // The callback refers to this local variable, so the frames have to be run before the
        // function returns.
        bool completed = false;
        player->LoadGoogleCloudData([&completed] { completed = true; });
        Drain();
        return completed;
    }

    // Pinned, so that a test can work out the time in a description or in the key of a damaged
    // copy and compare it exactly.
    Engine::ScopedWallClock clock{Engine::DateTime(2026, 12, 27, 10, 30, 0)};
    // The service is registered through this shared pointer. Assigning a new FakeSavedGames to
    // *fake therefore resets the slots, calls and scripted failures in place, without registering
    // it again.
    std::shared_ptr<FakeSavedGames> fake = std::make_shared<FakeSavedGames>();
};

// ---- The byte form --------------------------------------------------------------------

TEST_F(CloudSaveTest, TheByteFormReadsBackWholeAndItsReadRepairsAndChecks)
{
    const auto realistic = MakeRealisticRecord();
    const std::vector<std::uint8_t> bytes = realistic->ToByteArray();
    ASSERT_FALSE(bytes.empty());
    // The mask keeps the top three bits, so the first byte must lie in 0xa0..0xbf. Base64 text is
    // ASCII and stays below 0x80.
    EXPECT_EQ(bytes.front() & 0xe0, 0xa0) << "the serializer's own bytes, not Base64 text";
    const auto read = PlayerRecord::FromByteArray(bytes);
    ASSERT_NE(read, nullptr);
    // Writing the copy again and comparing the bytes covers every stored field without naming them
    // one by one.
    EXPECT_EQ(read->ToByteArray(), bytes);
    EXPECT_FALSE(read->WasCorrected());

    EXPECT_EQ(PlayerRecord::FromByteArray(Junk()), nullptr);
    // The failure is logged and not thrown on, so callers have to check for null.
    EXPECT_EQ(log_.Count(Engine::LogType::Exception), 1);

    PlayerRecord hostile;
    // Two values outside their ranges: credits may not be negative, and the session count starts
    // at 1. The read returns a usable record with both raised to the lowest allowed value, and
    // marks it as corrected.
    hostile.credits = -5;
    hostile.sessionCount = 0;
    const auto corrected = PlayerRecord::FromByteArray(hostile.ToByteArray());
    ASSERT_NE(corrected, nullptr);
    EXPECT_EQ(corrected->credits, 0);
    EXPECT_EQ(corrected->sessionCount, 1) << "the repair after a read ran";
    EXPECT_TRUE(corrected->WasCorrected());
}

// ---- Loading --------------------------------------------------------------------------

TEST_F(CloudSaveTest, ALoadReadsTheSlotAndMergesTheCloudRecordIntoTheHeldOne)
{
    StoreInSlot(MakeRealisticRecord()->ToByteArray());

    ASSERT_TRUE(Load());

    // The pair of calls of a complete load. An Open alone would mean that the read was never
    // reached.
    EXPECT_THAT(Operations(), ElementsAre(SavedGameOperation::Open, SavedGameOperation::Read));
    EXPECT_EQ(fake->calls()[0].name, "Mewsly");
    EXPECT_EQ(fake->calls()[0].source, SavedGameDataSource::ReadCacheOrNetwork);
    EXPECT_EQ(fake->calls()[0].strategy, SavedGameConflictStrategy::UseMostRecentlySaved);
    EXPECT_EQ(Record().totalCredits, 80210);
    EXPECT_EQ(Record().currentTutorialStep, TutorialStep::Finished);
    ASSERT_NE(CloudSave::GetPlayerRecord(Key), nullptr);
    // The merge changes the held record in place and leaves the cached one a separate object.
    EXPECT_NE(CloudSave::GetPlayerRecord(Key), player->Record()) << "the record read, not the held one";
    EXPECT_TRUE(log_.Contains("Merging with cloudsave"));
}

TEST_F(CloudSaveTest, ALoadThatGetsNothingEndsAndMergesWhatTheCacheHolds)
{
    struct Case {
        const char* name;
        bool signedIn;
        SavedGameOperation failing;
        bool fails;
        std::vector<SavedGameOperation> asked;
        const char* warning;
    };
    // Each row stops the load at a later point, so the list of expected calls grows from none to
    // Open and then to Open with Read.
    const Case cases[] = {
        {"not signed in", false, SavedGameOperation::Open, false, {}, nullptr},
        {"a failed open", true, SavedGameOperation::Open, true, {SavedGameOperation::Open},
         "the open for loading of the saved game \"Mewsly\" failed"},
        {"a failed read", true, SavedGameOperation::Read, true, {SavedGameOperation::Open, SavedGameOperation::Read},
         "the read of the saved game \"Mewsly\" failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *fake = FakeSavedGames();
        log_.Clear();
        // The slot holds a good record, so if a failed load took anything from it, the cached copy
        // checked below would be a different one.
        StoreInSlot(MakeRealisticRecord()->ToByteArray());
        Engine::GamesService::Current().SetAuthenticated(c.signedIn);
        fake->Fail(c.failing, c.fails);
        // The copy of an earlier read stays: a failure replaces nothing.
        const auto earlier = std::make_shared<PlayerRecord>();
        // A value found nowhere else in the setup: if the held record shows 777 afterwards, it
        // came from this cached copy.
        earlier->xp = 777;
        CloudSave::cachedPlayerPrefs[Key] = earlier;
        Record().xp = 0;

        EXPECT_TRUE(Load());

        EXPECT_EQ(Operations(), c.asked);
        // Compared as pointers, so even a replacement with equal contents would fail.
        EXPECT_EQ(CloudSave::GetPlayerRecord(Key), earlier);
        EXPECT_EQ(Record().xp, 777) << "the cached record is merged";
        if (c.warning) {
            EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, c.warning));
        }
        // The flag has to be cleared on the paths that end early too, not only after a good read.
        EXPECT_FALSE(CloudSave::loading);
    }
}

TEST_F(CloudSaveTest, UnreadableOrCorrectedCloudBytesAreKeptBeforeTheNextSaveReplacesTheSlot)
{
    PlayerRecord hostile;
    // The negative credits force a correction, while the total of 500 is valid and shows later
    // that the rest of the record was still merged.
    hostile.credits = -40;
    hostile.totalCredits = 500;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool cached;
        bool kept;
        const char* problem;
    };
    // The second row can be repaired, so it is cached and its raw bytes are kept as well. The
    // third is one byte over the limit of the reader, and such data is reported but not stored.
    const Case cases[] = {
        {"bytes that form no record", Junk(), false, true, "could not be read"},
        {"a record with negative coins", hostile.ToByteArray(), true, true, "had damaged values that were corrected"},
        {"more bytes than a record can be", std::vector<std::uint8_t>(Engine::GraphLimits().maxBytes + 1, 0x5a), false,
         false, "are more than a record can be and are not kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *fake = FakeSavedGames();
        log_.Clear();
        CloudSave::cachedPlayerPrefs.clear();
        StoreInSlot(c.bytes);
        // The key of a kept copy contains the clock's ticks. Without this step all rows would use
        // the same key, and the copy of one row would be in the way of the next.
        Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(1));
        const std::string key =
            std::string(CloudSave::DamagedKeyPrefix) + std::to_string(Engine::WallClock::Now().Ticks());

        // The save asked for in the same frame waits for the load, then replaces the slot.
        bool loaded = false;
        player->LoadGoogleCloudData([&loaded] { loaded = true; });
        player->SaveGoogleCloudData(nullptr);
        Drain();

        EXPECT_TRUE(loaded);
        // The save has put the held record into the cache, in place of whatever the load had
        // cached there.
        EXPECT_EQ(CloudSave::GetPlayerRecord(Key), player->Record()) << "after the save, the held record itself";
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, c.problem));
        if (c.kept) {
            // The bytes are kept as they came from the cloud, before any correction, as text that
            // decodes to exactly the same data.
            EXPECT_EQ(Qor::Platform::PlayerPrefsManager::GetString(key), Engine::Base64Encode(c.bytes));
            EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "\"" + key + "\""));
        } else {
            EXPECT_FALSE(Qor::Platform::PlayerPrefsManager::HasKey(key));
        }
        // The order is the point here: if the commit came before the read, the damaged bytes would
        // be overwritten before they could be kept.
        EXPECT_THAT(Operations(), ElementsAre(SavedGameOperation::Open, SavedGameOperation::Read,
                                              SavedGameOperation::Open, SavedGameOperation::Commit));
        EXPECT_EQ(fake->slots.at("Mewsly").bytes, Record().ToByteArray());
        if (c.cached) {
            EXPECT_EQ(Record().totalCredits, 500) << "the corrected record was merged";
        }
    }
}

TEST_F(CloudSaveTest, ASecondDamagedCopyInTheSameTickIsKeptBesideTheFirst)
{
    // The clock doesn't move during the test, so both loads would choose this key. The second
    // finds it taken and uses the next tick.
    const std::string key = std::string(CloudSave::DamagedKeyPrefix) + std::to_string(Engine::WallClock::Now().Ticks());
    const std::string next =
        std::string(CloudSave::DamagedKeyPrefix) + std::to_string(Engine::WallClock::Now().Ticks() + 1);
    std::vector<std::uint8_t> second = Junk();
    // One byte longer, so the two copies can be told apart and an overwritten first one would be
    // noticed.
    second.push_back('!');
    StoreInSlot(Junk());
    ASSERT_TRUE(Load());
    StoreInSlot(second);
    ASSERT_TRUE(Load());
    EXPECT_EQ(Qor::Platform::PlayerPrefsManager::GetString(key), Engine::Base64Encode(Junk()));
    EXPECT_EQ(Qor::Platform::PlayerPrefsManager::GetString(next), Engine::Base64Encode(second));
}

TEST_F(CloudSaveTest, AnEmptySlotIsNoDamage)
{
    // No bytes at all is the state of a slot nobody has saved to. It is noted as a plain log line,
    // without a warning and without a cached record.
    StoreInSlot({});
    EXPECT_TRUE(Load());
    EXPECT_EQ(CloudSave::GetPlayerRecord(Key), nullptr);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "holds no player record yet"));
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
}

TEST_F(CloudSaveTest, AServiceThatNeverAnswersIsEndedByThePortsTimeOut)
{
    Engine::SavedGames::Current().SetTimeout(0.5);
    fake->NeverAnswer(SavedGameOperation::Open);
    bool completed = false;
    player->LoadGoogleCloudData([&completed] { completed = true; });
    // Five frames of 0.05 seconds are 0.25 seconds, half of the time-out.
    Frames(5, 0.05f);
    EXPECT_FALSE(completed) << "still waiting for the answer";

    // Up to 40 further frames, or 2 seconds, which goes well past the time-out of 0.5.
    Drain(40, 0.05f);

    EXPECT_TRUE(completed);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "(no answer in time)"));
    EXPECT_FALSE(CloudSave::loading);

    // The next job is not held up by the one that timed out.
    fake->NeverAnswer(SavedGameOperation::Open, false);
    // With the service answering again, a save must get through to its commit. That would not
    // happen if the timed-out load still held its place in the queue.
    player->SaveGoogleCloudData(nullptr);
    Drain();
    EXPECT_EQ(Commits().size(), 1u);
}

// ---- Saving ---------------------------------------------------------------------------

TEST_F(CloudSaveTest, ASaveCommitsTheHeldRecordAndCachesItItself)
{
    Record().credits = 42;
    bool completed = false;
    player->SaveGoogleCloudData([&completed] { completed = true; });
    // Checked before any frame has run: the cache is filled when the save is asked for, not when
    // the commit is answered.
    EXPECT_EQ(CloudSave::GetPlayerRecord(Key), player->Record());
    Drain();

    EXPECT_TRUE(completed);
    ASSERT_EQ(Commits().size(), 1u);
    // The first call is the open, and this is the strategy it was given for settling conflicting
    // copies.
    EXPECT_EQ(fake->calls()[0].strategy, SavedGameConflictStrategy::UseMostRecentlySaved);
    EXPECT_EQ(Commits()[0].description, "Saved game at " + Engine::WallClock::Now().ToString());
    const auto committed = PlayerRecord::FromByteArray(Commits()[0].bytes);
    ASSERT_NE(committed, nullptr);
    EXPECT_EQ(committed->credits, 42);

    // Loading now finds the held record in the cache: the merge leaves it as it is.
    const std::vector<std::uint8_t> before = Record().ToByteArray();
    // A failing open leaves the cache as it is, so the load merges the held record with itself.
    // That must not change a byte, for example by adding sums twice.
    fake->Fail(SavedGameOperation::Open);
    EXPECT_TRUE(Load());
    EXPECT_EQ(Record().ToByteArray(), before);
}

TEST_F(CloudSaveTest, ASaveThatFailsWarnsAndEndsAndWithoutARecordNothingIsWritten)
{
    // The open succeeds and only the commit fails, so the job ends at its last step, and the busy
    // flag has to be cleared there too.
    fake->Fail(SavedGameOperation::Commit);
    player->SaveGoogleCloudData(nullptr);
    Drain();
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "the commit of the saved game \"Mewsly\" failed"));
    EXPECT_FALSE(CloudSave::saving);

    *fake = FakeSavedGames();
    // Without a held record there is nothing to write. The job must not touch the service, yet it
    // still calls back so that the caller isn't left waiting.
    player->Record(nullptr);
    bool completed = false;
    player->SaveGoogleCloudData([&completed] { completed = true; });
    Drain();
    EXPECT_TRUE(completed);
    EXPECT_THAT(fake->calls(), IsEmpty());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "no player record is loaded yet"));
}

TEST_F(CloudSaveTest, TwoSavesInOneFrameRunOneAfterTheOther)
{
    player->SaveGoogleCloudData(nullptr);
    player->SaveGoogleCloudData(nullptr);
    std::size_t mostCallsWaiting = 0;
    // Stepped by hand instead of with Drain, because the number of waiting calls has to be sampled
    // before each frame.
    for (int i = 0; i < 20; ++i) {
        mostCallsWaiting = std::max(mostCallsWaiting, Engine::SavedGames::Current().waiting());
        Step();
    }
    EXPECT_THAT(Operations(), ElementsAre(SavedGameOperation::Open, SavedGameOperation::Commit,
                                          SavedGameOperation::Open, SavedGameOperation::Commit));
    EXPECT_EQ(mostCallsWaiting, 1u) << "never two calls at once";
}

TEST_F(CloudSaveTest, ABurstOfSavesRunsOneAndKeepsOneWaitingThatCommitsTheLastState)
{
    // The first request starts a job, the second one waits, and the other 18 join the waiting one.
    // That makes 2 commits, while each of the 20 callbacks still runs.
    int completed = 0;
    for (int i = 1; i <= 20; ++i) {
        Record().credits = i;
        player->SaveGoogleCloudData([&completed] { ++completed; });
    }
    Drain();

    EXPECT_EQ(completed, 20);
    ASSERT_EQ(Commits().size(), 2u);
    const auto last = PlayerRecord::FromByteArray(Commits().back().bytes);
    ASSERT_NE(last, nullptr);
    // The waiting save takes the record as it is when its turn comes, so its commit has the
    // credits of the last request.
    EXPECT_EQ(last->credits, 20);

    // A save asked for once the waiting one has started is not swallowed by it.
    *fake = FakeSavedGames();
    player->SaveGoogleCloudData(nullptr);
    player->SaveGoogleCloudData(nullptr);
    // The first save makes an Open and a Commit, so the third call is the Open of the second save.
    // Stopping exactly there catches that save after its start and before its commit.
    for (int i = 0; i < 20 && Operations().size() < 3; ++i)
        Step();
    ASSERT_EQ(Operations().size(), 3u) << "the second save has opened the slot";
    Record().credits = 30;
    // A job that has started can't take in further requests, so this one needs a job of its own.
    // The three commits, the last with 30 credits, show that it got one.
    player->SaveGoogleCloudData(nullptr);
    Drain();
    ASSERT_EQ(Commits().size(), 3u);
    EXPECT_EQ(PlayerRecord::FromByteArray(Commits().back().bytes)->credits, 30);
}

TEST_F(CloudSaveTest, ALoadAskedForDuringASaveWaitsForIt)
{
    bool loaded = false;
    player->SaveGoogleCloudData(nullptr);
    player->LoadGoogleCloudData([&loaded] { loaded = true; });
    Drain();
    EXPECT_TRUE(loaded);
    // The calls of the two jobs don't mix. The load thus reads the slot after the commit and finds
    // the state just saved.
    EXPECT_THAT(Operations(), ElementsAre(SavedGameOperation::Open, SavedGameOperation::Commit,
                                          SavedGameOperation::Open, SavedGameOperation::Read));
}

// ---- The cache and deleting -------------------------------------------------------------

TEST_F(CloudSaveTest, SaveCloudDataMergesTheCachedRecordAndWritesNothing)
{
    // With an empty cache the call has nothing to merge, and it raises no event.
    player->SaveCloudData();
    EXPECT_THAT(events, IsEmpty()) << "nothing cached, nothing merged";

    auto cached = std::make_shared<PlayerRecord>();
    cached->xp = 300;
    CloudSave::cachedPlayerPrefs[Key] = cached;
    player->SaveCloudData();
    EXPECT_EQ(Record().xp, 300);
    // The merge takes from the cached record and leaves it in place, in contrast to a real save,
    // which caches the held one.
    EXPECT_EQ(CloudSave::GetPlayerRecord(Key), cached);
    Drain();
    // Despite its name the call stays local: even after draining, the service was asked for
    // nothing.
    EXPECT_THAT(fake->calls(), IsEmpty());
}

TEST_F(CloudSaveTest, DeleteAllClearsTheCacheAtOnceAndDeletesTheSlotOnceItOpens)
{
    // Deleting never reads the slot, so its contents don't matter and unreadable bytes will do.
    StoreInSlot(Junk());
    CloudSave::cachedPlayerPrefs[Key] = player->Record();
    CloudSave::DeleteAll();
    // Checked before the first frame, as the cache must be empty at once, even if the service
    // answers late or not at all.
    EXPECT_EQ(CloudSave::GetPlayerRecord(Key), nullptr);
    Drain();
    EXPECT_THAT(Operations(), ElementsAre(SavedGameOperation::Open, SavedGameOperation::Delete));
    EXPECT_EQ(fake->calls()[0].strategy, SavedGameConflictStrategy::UseLongestPlaytime);
    EXPECT_FALSE(fake->slots.contains("Mewsly"));

    *fake = FakeSavedGames();
    // The slot can be deleted only once it is open. If the open fails, the job ends with a warning
    // and no Delete is sent.
    fake->Fail(SavedGameOperation::Open);
    CloudSave::DeleteAll();
    Drain();
    EXPECT_THAT(Operations(), ElementsAre(SavedGameOperation::Open));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "the open for deleting"));
}

} // namespace
} // namespace PlayerTests

namespace PlayerTests {
namespace {

// A job left waiting when its runtime went never ends; the next runtime's jobs do not wait
// for it.
TEST(CloudJobsOfAGoneRuntime, DoNotHoldUpTheNextRuntimesJobs)
{
    Engine::LogCapture log;
    // The player is one static instance that outlives both runtimes, so a job it still holds from
    // the first could block the second.
    Mewsly::LocalPlayer* player = Mewsly::LocalPlayer::Instance();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the runtime that goes" : "the next one");
        Engine::Runtime runtime({false, false});
        auto fake = std::make_shared<FakeSavedGames>();
        // In the first pass the open is never answered, so the save is still waiting when its
        // runtime goes away at the end of the loop body.
        fake->NeverAnswer(SavedGameOperation::Open, run == 0);
        Engine::SavedGames::Current().SetService(fake);
        Engine::GamesService::Current().SetAuthenticated(true);
        player->Record(std::make_shared<Mewsly::PlayerRecord>());
        bool completed = false;
        player->SaveGoogleCloudData([&completed] { completed = true; });
        // Queued behind the save, so it shows whether the queue moves on.
        player->LoadGoogleCloudData(nullptr);
        runtime.RunFrames(10);
        EXPECT_EQ(completed, run == 1);
        // In the first pass only the Open of the save is sent. In the second both jobs finish:
        // Open and Commit, then Open and Read, which makes 4.
        EXPECT_EQ(fake->calls().size(), run == 0 ? 1u : 4u);
        player->Record(nullptr);
    }
    // The cache is static and still holds the record of the last save, so it is emptied for the
    // tests that follow.
    Mewsly::CloudSave::cachedPlayerPrefs.clear();
}

} // namespace
} // namespace PlayerTests
