/*
 * Tests how achievement counts travel from ChangeProgress into the local player's record and on to
 * the games service, and how the manager moves the game out of its first scene. The progress tests
 * need no manager object: they call static functions and read the record and the service's list of
 * reports. The scene test runs the real start in play mode and counts frames to place the move in
 * time. It then returns to the first scene to show that a second manager changes nothing.
 */
#include "online/mw_achievements_manager.h"

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/games_service.h"
#include "game/player/local_player.h"
#include "game/player/player_record.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>

namespace {

using Mewsly::MWAchievementsManager;
using Report = Engine::GamesService::ProgressReport;

// The local player on a fresh record; the games service is signed out.
class AchievementProgressTest : public TestSupport::EngineTest {
protected:
    // The local player is a singleton, so every test gets an empty record here and takes it away
    // again at the end; otherwise counts would carry over.
    void SetUp() override { Mewsly::LocalPlayer::Instance()->Record(std::make_shared<Mewsly::PlayerRecord>()); }
    void TearDown() override { Mewsly::LocalPlayer::Instance()->Record(nullptr); }

    // Hands out the live map of the current record, so a test can also preset a count through it.
    static std::map<std::string, std::int32_t>& Counts()
    {
        return Mewsly::LocalPlayer::Instance()->Record()->AchievementProgress();
    }
    static const std::vector<Report>& Reports() { return Engine::GamesService::Current().progressReports(); }
};

// The last argument chooses between adding (true) and setting (false). The stars are set to 3 and
// later to 2, so they end at 2; the missions are added to twice, 0 + 1 + 1 = 2.
TEST_F(AchievementProgressTest, ACountIsSetOrAddedToInTheRecordAndReported)
{
    // Nothing is saved yet, so the key found at the end must come from the calls in between.
    ASSERT_FALSE(Engine::PlayerPrefs::HasKey(Mewsly::LocalPlayer::RecordKey));
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("001_HotelStars", 3, false));
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("002_MissionsComplete", 1, true));
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("002_MissionsComplete", 1, true));
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("001_HotelStars", 2, false));
    EXPECT_THAT(Counts(), ::testing::ElementsAre(::testing::Pair("001_HotelStars", 2),
                                                 ::testing::Pair("002_MissionsComplete", 2)));
    // Reports carry the new total, not the amount added, and keep the order of the calls: the
    // second mission reports 2, not 1.
    EXPECT_EQ(Reports(), (std::vector<Report>{{"001_HotelStars", 3},
                                              {"002_MissionsComplete", 1},
                                              {"002_MissionsComplete", 2},
                                              {"001_HotelStars", 2}}));
    EXPECT_FALSE(MWAchievementsManager::IsAuthenticated()) << "reported whether signed in or not";
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(Mewsly::LocalPlayer::RecordKey));
}

TEST_F(AchievementProgressTest, ACountOfZeroIsStoredButNotReported)
{
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("001_HotelStars", 0, false));
    // at() throws for a missing key, so this also proves that the zero was entered.
    EXPECT_EQ(Counts().at("001_HotelStars"), 0);
    EXPECT_THAT(Reports(), ::testing::IsEmpty());
}

TEST_F(AchievementProgressTest, AddingStopsAtTheLimitsOfACount)
{
    // One below the maximum, so adding 5 would overflow 32 bits; the count has to stop at
    // INT32_MAX instead of wrapping to a negative number.
    Counts()["005_SmasherAmount"] = INT32_MAX - 1;
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("005_SmasherAmount", 5, true));
    EXPECT_EQ(Counts().at("005_SmasherAmount"), INT32_MAX);
}

TEST_F(AchievementProgressTest, AnAchievementWithoutAnIdIsNotCounted)
{
    // The call returns false before it touches anything: no entry under an empty key, no report,
    // just a warning.
    EXPECT_FALSE(MWAchievementsManager::ChangeProgress("", 1, true));
    EXPECT_THAT(Counts(), ::testing::IsEmpty());
    EXPECT_THAT(Reports(), ::testing::IsEmpty());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "without an id"));
}

TEST_F(AchievementProgressTest, IsAuthenticatedFollowsTheGamesService)
{
    // Switched on and off again, so an answer remembered from the first call would be caught.
    Engine::GamesService::Current().SetAuthenticated(true);
    EXPECT_TRUE(MWAchievementsManager::IsAuthenticated());
    Engine::GamesService::Current().SetAuthenticated(false);
    EXPECT_FALSE(MWAchievementsManager::IsAuthenticated());
}

// The shipped first scene with the project's build list, in play mode, at 60 frames a
// second of game time.
class FirstSceneTest : public TestSupport::EngineTest {
protected:
    FirstSceneTest() : EngineTest(Engine::RuntimeOptions{false, true}) {}

    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(FirstSceneTest, TheManagerMovesOnToMainOneSecondAfterItStartsAndOnlyOnce)
{
    Engine::ScopedPlayMode playing(true);
    auto load = Engine::SceneManager::LoadSceneAsync(MWAchievementsManager::FirstSceneName);
    Frames(1);
    ASSERT_TRUE(load->isDone());
    MWAchievementsManager* manager = MWAchievementsManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Kept for the end of the test: if the duplicate manager made the surviving one start its
    // routine again, this handle would no longer match.
    const auto routine = manager->LoadingSceneRoutine();
    ASSERT_NE(routine, nullptr);

    // 54 frames at 60 a second are 0.9 s, just short of the delay. The 12 after them bring it to
    // 66 frames or 1.1 s, so the move must fall in between.
    Frames(54); // 0.9 s
    EXPECT_EQ(ActiveScene(), "FirstScene");
    Frames(12);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_EQ(MWAchievementsManager::Instance(), manager) << "the manager survives the move";
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "MWAchievementsManager: loading 'Main'"));
    // A warning or error anywhere in the start or the move fails the test, and each one is
    // printed.
    for (const auto& line : log_.Messages())
        if (line.type != Engine::LogType::Log)
            ADD_FAILURE() << line.message;

    // Back in the first scene, its own manager is a duplicate that goes: nothing moves on.
    load = Engine::SceneManager::LoadSceneAsync(MWAchievementsManager::FirstSceneName);
    // Two seconds, twice the delay, so a second move to Main would have happened by now.
    Frames(120);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(ActiveScene(), "FirstScene");
    EXPECT_EQ(MWAchievementsManager::Instance(), manager);
    EXPECT_EQ(manager->LoadingSceneRoutine(), routine);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("GooglePlay.LogInAutomatically"));
}

} // namespace
