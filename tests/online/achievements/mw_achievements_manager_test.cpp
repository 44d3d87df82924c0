/*
 * Follows an achievement from a changed count to the report the games service receives.
 * ChangeProgress stores the count in the player record, turns it into a percentage of the target
 * and sends it; a report that fails leaves a mark in the preferences, which
 * CheckPendingAchievements uses to send it again after a sign-in. Most tests begin with SignedIn,
 * which clears the reports made while starting, so what they read afterwards is their own doing.
 */
#include "online/achievements/achievements_fixture.h"

#include "device/prefs/player_prefs_manager.h"
#include "engine/prefs/player_prefs.h"
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"
#include "game/player/local_player.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Mewsly::MWAchievementsManager;
using OnlineTests::AchievementsTest;

// The manager in a scene of its own (nothing loads "Main"), signed in with the local
// service unless a test says otherwise.
class ReportTest : public AchievementsTest {
protected:
    MWAchievementsManager* SignedIn(Engine::SignInOutcome outcome = Engine::SignInOutcome::Success)
    {
        // The service has to be in place before the scene starts its manager, which signs in from
        // there. The frames that follow let the answer arrive. With a failing outcome the manager
        // is returned all the same, just not authenticated.
        service_ = &UseLocalService(outcome);
        MWAchievementsManager* manager = StartIn("Hotel");
        Frames(3);
        Engine::GamesService::Current().ClearReports();
        return manager;
    }
    // Takes the service's id, not the game's, and keeps the order of sending. The result is empty
    // if nothing was reported for it.
    static std::vector<float> Amounts(const std::string& reportId)
    {
        std::vector<float> out;
        for (const auto& report : Reports())
            if (report.achievementId == reportId)
                out.push_back(static_cast<float>(report.progress));
        return out;
    }
    Engine::LocalGamesService* service_ = nullptr;
};

TEST_F(ReportTest, CountsAreSentAsTheirPercentageLessTheFraction)
{
    ASSERT_NE(SignedIn(), nullptr);
    struct Case {
        const char* what;
        std::string id;
        std::int32_t start;
        // Applied in order on top of start: with true the value is added to the count, with false
        // it replaces the count.
        std::vector<std::pair<std::int32_t, bool>> changes; // value, increment
        std::vector<float> sent;
    };
    // Below 100 a hundredth of the percentage is taken off: 3 of 5 is 60, sent as 60 - 0.6 = 59.4,
    // and 5 of 25 is 20, sent as 19.8. From 100 on it goes out unchanged, so 50 of 50 sends 100
    // and 51 of 50 sends 102. Repeating a count sends it again, and a count of 0 sends nothing.
    const Case cases[] = {
        {"0 sends nothing", "001_HotelStars", 0, {{0, false}}, {}},
        {"3 of 5", "001_HotelStars", 0, {{3, false}}, {59.4f}},
        {"5 of 5", "001_HotelStars", 0, {{5, false}}, {100.0f}},
        {"49 + 1 of 50, then one more", "005_SmasherAmount", 49, {{1, true}, {1, true}}, {100.0f, 102.0f}},
        {"the same count twice", "002_MissionsComplete", 0, {{5, false}, {5, false}}, {19.8f, 19.8f}},
        {"2.9 m truncated by the caller", "004_LaserpointerDistance", 0, {{2, true}}, {0.198f}},
        // 6 of 5 on a target of 1000: past 100 nothing is subtracted.
        {"120 percent", "004_LaserpointerDistance", 0, {{1200, false}}, {120.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share one record and reuse ids, so the count is set anew. Otherwise an increment
        // would build on what an earlier case left.
        Counts()[c.id] = c.start;
        Engine::GamesService::Current().ClearReports();
        for (const auto& [value, increment] : c.changes)
            EXPECT_TRUE(MWAchievementsManager::ChangeProgress(c.id, value, increment));
        std::vector<float> sent;
        for (const auto& report : Reports())
            sent.push_back(static_cast<float>(report.progress));
        ASSERT_EQ(sent.size(), c.sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i)
            EXPECT_NEAR(sent[i], c.sent[i], 1e-3f);
        // Gives the answers to this case's reports time to come in before the next case starts.
        Frames(2);
    }
}

TEST_F(ReportTest, AnUnknownIdReturnsFalseAndSavesNothing)
{
    ASSERT_NE(SignedIn(), nullptr);
    // The baseline for the check below: the record has not been saved yet, so a key found after
    // the unknown ids could come only from them.
    ASSERT_FALSE(Engine::PlayerPrefs::HasKey(Mewsly::LocalPlayer::RecordKey));
    EXPECT_FALSE(MWAchievementsManager::ChangeProgress("999_Unknown", 1, true));
    EXPECT_FALSE(MWAchievementsManager::ChangeProgress("", 1, true));
    EXPECT_THAT(Counts(), ::testing::IsEmpty());
    EXPECT_THAT(Reports(), ::testing::IsEmpty());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Mewsly::LocalPlayer::RecordKey));

    // The counter-check: a known id does write the key, so its absence above is not just a save
    // that has yet to happen.
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("001_HotelStars", 2, false));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(Mewsly::LocalPlayer::RecordKey)) << "a change saves the player";
}

TEST_F(ReportTest, AddingStopsAtTheLimitsOfACount)
{
    ASSERT_NE(SignedIn(), nullptr);
    // One below the maximum, so adding 5 would pass the 32-bit range, and signed overflow is
    // undefined in C++. The sum has to stop at 2147483647 instead.
    Counts()["005_SmasherAmount"] = std::numeric_limits<std::int32_t>::max() - 1;
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("005_SmasherAmount", 5, true));
    EXPECT_EQ(Counts().at("005_SmasherAmount"), std::numeric_limits<std::int32_t>::max());
}

TEST_F(ReportTest, AFailedReportIsPendingUntilTheNextSignInResendsItOnce)
{
    // The mark is stored under the game's id and not under the service's.
    const std::string pendingKey = "AchievementReported001_HotelStars";
    ASSERT_NE(SignedIn(Engine::SignInOutcome::Failure), nullptr);
    ASSERT_FALSE(MWAchievementsManager::IsAuthenticated());

    struct Seen {
        std::string id;
        bool notify;
    };
    std::vector<Seen> events;
    // The lambda writes to a local vector, so the listener is removed at the end of the test.
    // Removal needs the same owner and name pair as given here.
    Qor::EventSystem::Instance()->AddListener<Qor::AchievementEvent>(
        {this, "events"}, [&](Qor::AchievementEvent& e) { events.push_back({e.AchievementId, e.ShouldDisplayNotification}); });
    // True means the id is known and the count was taken, not that the report got through. The
    // failure shows only in the mark, the warning and the event.
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("001_HotelStars", 3, false));
    Frames(2);
    EXPECT_TRUE(Qor::Platform::PlayerPrefsManager::GetBool(pendingKey, false)) << "signed out: pending";
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Social: User is not authenticated"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, "001_HotelStars");
    EXPECT_FALSE(events[0].notify);

    // The count grew meanwhile: the resend carries the current percentage.
    Counts()["001_HotelStars"] = 4;
    Engine::GamesService::Current().ClearReports();
    service_->SetSignInOutcome(Engine::SignInOutcome::Success);
    MWAchievementsManager* manager = MWAchievementsManager::Instance();
    // The resend waits for the sign-in callback, because a report sent while signed out would fail
    // again.
    manager->Initialize([manager](bool) { manager->CheckPendingAchievements(); });
    Frames(5);
    ASSERT_TRUE(MWAchievementsManager::IsAuthenticated());
    const auto sent = Amounts("CgkI_stars");
    ASSERT_EQ(sent.size(), 1u);
    // 4 of 5 is 80 percent, less 0.8, which gives 79.2. Sending the value that failed earlier
    // would have given 59.4.
    EXPECT_NEAR(sent[0], 80.0f - 0.8f, 1e-3f);
    // The default is true here, so false can come only from a stored value. A key that was merely
    // deleted would fail this line.
    EXPECT_FALSE(Qor::Platform::PlayerPrefsManager::GetBool(pendingKey, true)) << "a success clears it";

    manager->CheckPendingAchievements();
    Frames(2);
    EXPECT_EQ(Amounts("CgkI_stars").size(), 1u) << "nothing is pending any more";
    Qor::EventSystem::Instance()->RemoveListener<Qor::AchievementEvent>({this, "events"});
}

TEST_F(ReportTest, ATargetOfZeroReportsNothingAndSaysSoOnce)
{
    service_ = &UseLocalService(Engine::SignInOutcome::Success);
    // Calls StartIn directly because SignedIn offers no way to pass a list of its own.
    ASSERT_NE(StartIn("Hotel", true, {{"003_LaserpointerObjects", 0, "CgkI_objects"}}), nullptr);
    Frames(3);
    Engine::GamesService::Current().ClearReports();
    // A target of 0 allows no percentage, so nothing is sent. The id is still known, so both calls
    // return true and the count ends at 5.
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("003_LaserpointerObjects", 4, false));
    EXPECT_TRUE(MWAchievementsManager::ChangeProgress("003_LaserpointerObjects", 5, false));
    EXPECT_THAT(Reports(), ::testing::IsEmpty());
    EXPECT_EQ(Counts().at("003_LaserpointerObjects"), 5);
    int lines = 0;
    for (const auto& line : log_.Messages())
        lines += line.type == Engine::LogType::Error && line.message.find("target of 0") != std::string::npos;
    // Two changes, one line: the error is not repeated for the second one.
    EXPECT_EQ(lines, 1);
}

// An asset of the framework's class in the game's list is not reported: no cast of it to
// a game achievement is ever made unchecked.
TEST_F(ReportTest, AnAssetThatIsNotAGameAchievementIsNotReported)
{
    MWAchievementsManager* manager = SignedIn();
    ASSERT_NE(manager, nullptr);
    // Made from the framework's base class, so a lookup by id can find it although it is no game
    // achievement.
    auto* plain = Engine::DataAsset::Create<Qor::Platform::Social::Achievements::SerializedAchievement>();
    plain->id = "900_Plain";
    plain->gameServicesId = "CgkI_plain";
    manager->achievements.emplace_back(plain);
    // Goes to ReportAchievement directly, because ChangeProgress turns this id down, as the last
    // line of the test shows.
    manager->ReportAchievement("900_Plain", 50.0f, true);
    EXPECT_THAT(Reports(), ::testing::IsEmpty());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "'900_Plain' is not a game achievement"));
    EXPECT_FALSE(MWAchievementsManager::ChangeProgress("900_Plain", 1, false)) << "only game achievements count";
}

TEST_F(ReportTest, ResetDeletesTheStoredKeysWithoutChangeEvents)
{
    MWAchievementsManager* manager = SignedIn();
    ASSERT_NE(manager, nullptr);
    // Plants a value under all three prefixes, so that a key the reset overlooks is still there
    // afterwards.
    for (const char* prefix : {"AchievementProgress", "AchievementReported", "Achievement"})
        Engine::PlayerPrefs::SetInt(std::string(prefix) + "001_HotelStars", 1);
    Counts()["001_HotelStars"] = 3;
    int deletes = 0;
    // Counts the delete notices during the reset. The listener is removed straight after it, since
    // it refers to a local variable.
    const auto listener = Qor::Platform::PlayerPrefsManager::OnDeleteKey.Add([&](const std::string&) { ++deletes; });
    manager->ResetAchievements();
    Qor::Platform::PlayerPrefsManager::OnDeleteKey.Remove(listener);
    for (const char* prefix : {"AchievementProgress", "AchievementReported", "Achievement"})
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(std::string(prefix) + "001_HotelStars")) << prefix;
    EXPECT_EQ(deletes, 0);
    EXPECT_EQ(Counts().at("001_HotelStars"), 3) << "the record's counts stay";
}

} // namespace
