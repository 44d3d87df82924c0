/*
 * Runs the social managers against a local games service and checks who is told what, in which
 * order and how often. Sign-in and reports to the service are answered some frames later, so the
 * tests make a call, run three frames and then compare. The managers' events go into a journal
 * shared by the fixture, while direct callbacks are collected separately or mixed in when the
 * order between the two matters. The editor variant, in contrast, answers within the call.
 * Leaderboard ids and scores come last.
 */
#include "online/achievements/achievements_fixture.h"

#include "engine/prefs/player_prefs.h"
#include "online/social/editor_social_platform_manager.h"
#include "online/social/gpgs_social_platform_manager.h"
#include "online/social/leaderboard.h"
#include "online/social/social_settings.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Qor::Platform::Social;
using OnlineTests::AchievementsTest;

// The games-service variant, with the platform banner as a test sets it and a record of
// what it asked of the banner.
class BannerPlatform : public GPGSSocialPlatformManager {
public:
    bool banner = false;
    // Keeps each request in order, including those with false, so a test can check both the value
    // and the number of requests.
    std::vector<bool> bannerRequests;
    bool HasDefaultAchievementsBanner() const override { return banner; }
    void EnableDefaultAchievementsBanner(bool enable) override { bannerRequests.push_back(enable); }
};

class SocialPlatformTest : public AchievementsTest {
protected:
    // A journal of the social manager's events.
    void Watch(ISocialManager& social)
    {
        social.OnAuthenticated().Add([this] { journal.push_back("authenticated"); });
        social.OnAuthenticationFailed().Add([this] { journal.push_back("failed"); });
        social.OnAchievementsLoaded().Add([this] { journal.push_back("loaded"); });
        social.OnAchievementReported().Add([this](const std::string& id) { journal.push_back("reported " + id); });
    }
    std::shared_ptr<BannerPlatform> SignedInPlatform(const SocialSettings* settings = nullptr)
    {
        auto social = std::make_shared<BannerPlatform>();
        social->Initialize(nullptr, settings, nullptr);
        Frames(3);
        EXPECT_TRUE(social->IsUserAuthenticated());
        Watch(*social);
        return social;
    }
    std::vector<std::string> journal;
};

// The fields follow the order of the report callback's arguments. Comparing the float exactly
// works because values such as 40 and 60 have an exact binary form.
struct Reported {
    bool success;
    std::string id;
    float progress;
    bool notify;
    friend bool operator==(const Reported&, const Reported&) = default;
};

// Four outcomes of one report of 40 percent. Signed out, the answer is false and the notify flag
// comes back false although true was passed. An achievement already listed as completed gets no
// answer at all. A success raises "reported" and then "loaded", as the list is fetched again. An
// id that is not listed is answered false, without an event.
TEST_F(SocialPlatformTest, AReportIsAnsweredOnceExceptWhenTheListSaysCompleted)
{
    struct Case {
        const char* what;
        bool signedIn;
        std::string id;
        bool completeFirst;
        std::optional<Reported> answer;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"signed out", false, "CgkI_stars", false, Reported{false, "CgkI_stars", 40, false}, {}},
        {"listed completed", true, "CgkI_stars", true, std::nullopt, {}},
        {"success", true, "CgkI_stars", false, Reported{true, "CgkI_stars", 40, true},
         {"reported CgkI_stars", "loaded"}},
        {"failure", true, "CgkI_unlisted", false, Reported{false, "CgkI_unlisted", 40, true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old runtime is destroyed before the next is built, so two never exist side by side
        // and each row starts without the sign-in or progress of the last.
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        journal.clear();
        // Chosen before Initialize, because that is where the sign-in begins.
        UseLocalService(c.signedIn ? Engine::SignInOutcome::Success : Engine::SignInOutcome::Failure);
        auto social = std::make_shared<BannerPlatform>();
        social->Initialize(nullptr, nullptr, nullptr);
        Frames(3);
        // Brings the achievement to 100 percent first, and the frames let the updated list arrive.
        // Watching starts only afterwards, so the events of this preparation stay out of the
        // journal.
        if (c.completeFirst) {
            social->ReportAchievementProgress(c.id, 100, false, nullptr);
            Frames(3);
        }
        Watch(*social);
        // A list instead of a single value, so a second answer to the same report would show.
        std::vector<Reported> answers;
        social->ReportAchievementProgress(c.id, 40, true, [&](bool ok, const std::string& id, float p, bool notify) {
            answers.push_back({ok, id, p, notify});
        });
        // The signed-out row is left out, since this check concerns only answers that come from
        // the service.
        if (c.signedIn) {
            EXPECT_THAT(answers, ::testing::IsEmpty()) << "the service never answers inside the call";
        }
        Frames(3);
        if (c.answer)
            EXPECT_THAT(answers, ::testing::ElementsAre(*c.answer));
        else
            EXPECT_THAT(answers, ::testing::IsEmpty());
        EXPECT_EQ(journal, c.events);
    }
}

// Goes through all eight combinations. The flag handed back is true only if the caller wanted a
// note and the platform does not show one itself. With popup, banner and notify all true, the
// platform shows its banner and the caller gets false; without a platform banner the caller gets
// true and shows its own.
TEST_F(SocialPlatformTest, TheNotifyFlagBackLeavesTheNoteToAPlatformBanner)
{
    UseLocalService(Engine::SignInOutcome::Success);
    for (const bool popup : {false, true})
        for (const bool banner : {false, true})
            for (const bool notify : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "popup " << popup << " banner " << banner << " notify " << notify);
                // Passed to the manager by address and declared before it, so it still exists when
                // the round's own pointer to the manager is released.
                SocialSettings settings;
                settings.showDefaultAchievementsPopup = popup;
                auto social = std::make_shared<BannerPlatform>();
                social->banner = banner;
                social->Initialize(nullptr, &settings, nullptr);
                Frames(3);
                // Optional, so that a missing answer is not taken for false.
                std::optional<bool> back;
                social->ReportAchievementProgress("CgkI_stars", 10, notify,
                                                  [&](bool, const std::string&, float, bool n) { back = n; });
                Frames(3);
                EXPECT_EQ(back, notify && !(popup && banner));
                // The banner is asked for exactly once per report, also with false, which switches
                // it off when no note is wanted.
                EXPECT_THAT(social->bannerRequests, ::testing::ElementsAre(popup && notify && banner));
            }
}

// On success the caller's callback comes first, then the "authenticated" event, then the loaded
// list. A failed and a cancelled sign-in look alike: false to the caller, then "failed", and no
// list.
TEST_F(SocialPlatformTest, TheCallerHearsFirstAndTheListLoadsOnlyAfterASuccess)
{
    struct Case {
        const char* what;
        Engine::SignInOutcome outcome;
        bool remembered;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"success", Engine::SignInOutcome::Success, false, {"onSuccess 1", "authenticated", "loaded"}},
        {"already signed in", Engine::SignInOutcome::Failure, true, {"onSuccess 1", "authenticated", "loaded"}},
        {"failure", Engine::SignInOutcome::Failure, false, {"onSuccess 0", "failed"}},
        {"cancel", Engine::SignInOutcome::Cancel, false, {"onSuccess 0", "failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        journal.clear();
        auto& service = UseLocalService(Engine::SignInOutcome::Success);
        // Signs in once while the service still accepts it. The outcome is then set to failure, so
        // the success expected in this row can only come from the earlier sign-in, not from a new
        // attempt.
        if (c.remembered)
            service.SignIn([](bool) {});
        service.SetSignInOutcome(c.outcome);
        auto social = std::make_shared<GPGSSocialPlatformManager>();
        // Before Initialize here, as the sign-in events themselves are under test.
        Watch(*social);
        social->Initialize(nullptr, nullptr, [this](bool ok) { journal.push_back("onSuccess " + std::to_string(ok)); });
        Frames(3);
        EXPECT_EQ(journal, c.journal);
        // A journal of three entries marks the rows that succeed: those end with the four listed
        // achievements and the state Authenticated, the others with none.
        EXPECT_EQ(social->Achievements().size(), c.journal.size() == 3 ? 4u : 0u);
        EXPECT_EQ(social->authenticationState(), c.journal.size() == 3
                                                     ? AbstractSocialPlatformManager::State::Authenticated
                                                     : AbstractSocialPlatformManager::State::AuthenticationFailed);
    }
}

// The preference key joins "Achievement" and the game's own id, while the social manager is asked
// by the platform id. So "Achievement001_HotelStars" at 40 shows up as 40 percent for
// "CgkI_stars", and the missions, with no preference, start at 0.
TEST_F(SocialPlatformTest, TheEditorVariantTakesItsPercentagesFromThePreferences)
{
    Engine::ScopedPlayMode editor(true, true);
    // Stored before the manager starts, so that the value is there when the percentages are read.
    Engine::PlayerPrefs::SetFloat("Achievement001_HotelStars", 40.0f);
    Mewsly::MWAchievementsManager* manager = StartIn("Hotel", false);
    ASSERT_NE(manager, nullptr);
    std::optional<bool> signedIn;
    manager->Initialize([&](bool ok) { signedIn = ok; });
    // Answered inside the call; no frame runs in between.
    EXPECT_EQ(signedIn, true) << "the editor is always signed in";
    ISocialManager* social = manager->SocialManager();
    // Makes sure that the manager picked the editor variant, since the checks that follow hold for
    // that one.
    ASSERT_NE(dynamic_cast<EditorSocialPlatformManager*>(social), nullptr);
    EXPECT_FALSE(social->ShowDefaultAchievementPopup()) << "the manager's fresh settings";
    ASSERT_NE(social->GetAchievement("CgkI_stars"), nullptr);
    EXPECT_EQ(social->GetAchievement("CgkI_stars")->percentCompleted, 40.0);
    EXPECT_EQ(social->GetAchievement("CgkI_missions")->percentCompleted, 0.0);

    std::vector<Reported> answers;
    auto record = [&](bool ok, const std::string& id, float p, bool n) { answers.push_back({ok, id, p, n}); };
    social->ReportAchievementProgress("CgkI_stars", 60, true, record);
    social->ReportAchievementProgress("CgkI_unlisted", 60, true, record);
    // Both answers are already there without a frame, in the order of the calls, and the notify
    // flag comes back unchanged. An id that is not listed gives false here as well.
    EXPECT_THAT(answers, ::testing::ElementsAre(Reported{true, "CgkI_stars", 60, true},
                                                Reported{false, "CgkI_unlisted", 60, true}));
    EXPECT_EQ(social->GetAchievement("CgkI_stars")->percentCompleted, 60.0);

    // Inside the editor the percentage goes as it is, without the fraction taken off.
    EXPECT_TRUE(Mewsly::MWAchievementsManager::ChangeProgress("002_MissionsComplete", 5, false));
    // A count of 5 becomes 20 percent, a fifth of the way. The small tolerance leaves room for
    // rounding in the division.
    EXPECT_NEAR(social->GetAchievement("CgkI_missions")->percentCompleted, 20.0, 1e-4);
}

// With a null settings pointer the popup is on, whereas the settings the manager passes in the
// test above turn it off.
TEST_F(SocialPlatformTest, AnEditorInitializeWithoutSettingsTurnsThePopupOn)
{
    EditorSocialPlatformManager social;
    bool answered = false;
    social.Initialize(nullptr, nullptr, [&](bool ok) { answered = ok; });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(social.ShowDefaultAchievementPopup());
    EXPECT_TRUE(social.IsUserAuthenticated());
}

TEST_F(SocialPlatformTest, ALeaderboardWithoutAPlatformIdFallsBackToItsIdWithAWarning)
{
    // The first string is the general id and the others are the ids for Game Center, GameCircle
    // and the games services. The empty ones fall back to "cats" and log a warning each;
    // "circle_cats" is used as it stands, without a warning.
    Achievements::Leaderboard board{"cats", "", "circle_cats", ""};
    EXPECT_EQ(board.GameCenterId(), "cats");
    EXPECT_EQ(board.GameCircleId(), "circle_cats");
    EXPECT_EQ(board.GameServicesId(), "cats");
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "No GameCenterId defined for leaderboard, using default Id instead"));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "No GameServicesId defined for leaderboard, using default Id instead"));
    EXPECT_FALSE(log_.Contains("No GameCircleId"));
}

TEST_F(SocialPlatformTest, AScoreWhileSignedOutIsAnsweredFalse)
{
    UseLocalService(Engine::SignInOutcome::Failure);
    Mewsly::MWAchievementsManager* manager = StartIn("Hotel");
    // Lets the failing sign-in finish, so the score is reported in a settled signed-out state.
    Frames(3);
    std::optional<bool> answered;
    manager->ReportScore(12, "cats", [&](bool ok) { answered = ok; });
    // The refusal comes within the call, so a caller need not wait for frames. The log line with
    // score and board is written even though the answer is false.
    EXPECT_EQ(answered, false);
    EXPECT_TRUE(log_.Contains("ReportScore: 12: cats"));
}

} // namespace
