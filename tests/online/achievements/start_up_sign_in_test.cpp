/*
 * Checks the automatic sign-in at start-up: whether it is tried, how its result becomes the stored
 * preference, and when the main scene follows. A table of cases drives the achievements fixture
 * with scripted answers of the local games service, records when the preference is written and
 * when a scene loads, and compares both with expectations worked out from the case. Further tests
 * sign in later from the main scene, run the shipped first scene with its plugin, ask for the
 * sign-in state without a manager, and override the scripted answer through an environment
 * variable.
 */
#include "online/achievements/achievements_fixture.h"

#include "device/prefs/player_prefs_manager.h"
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <tuple>

namespace {

using Mewsly::MWAchievementsManager;
using OnlineTests::AchievementsTest;
using Qor::Platform::PlayerPrefsManager;

enum class Answer { Success, Failure, Cancel, AlreadySignedIn, NoAnswer };

// Supplies the last part of a case's test name. A value outside the enum falls through the switch
// to "?".
const char* Name(Answer answer)
{
    switch (answer) {
    case Answer::Success: return "Success";
    case Answer::Failure: return "Failure";
    case Answer::Cancel: return "Cancel";
    case Answer::AlreadySignedIn: return "AlreadySignedIn";
    case Answer::NoAnswer: return "NoAnswer";
    }
    return "?";
}

// The stored preference, loginOnAwake and the games service's answer.
using StartCase = std::tuple<std::optional<bool>, bool, Answer>;

class StartUpSignInTest : public AchievementsTest, public ::testing::WithParamInterface<StartCase> {
protected:
    static constexpr float Dt = 0.05f;
    // Seconds the games service may take to answer. The NoAnswer cases wait this long in game
    // time, so the number of frames run is derived from it.
    static constexpr double Timeout = 2.0;
};

TEST_P(StartUpSignInTest, WritesThePreferenceAndLoadsMainOnceASecondAfterTheAttempt)
{
    const auto [stored, loginOnAwake, answer] = GetParam();
    // With no value the key stays unset, which is a different case from a stored false. The write
    // comes before the listener is added, so it is not counted among the writes below.
    if (stored)
        PlayerPrefsManager::SetBool(MWAchievementsManager::LogInAutomaticallyKey, *stored);
    Engine::GamesService::Current().SetTimeout(Timeout);
    auto& service = UseLocalService(answer == Answer::Failure  ? Engine::SignInOutcome::Failure
                                    : answer == Answer::Cancel ? Engine::SignInOutcome::Cancel
                                    : answer == Answer::NoAnswer ? Engine::SignInOutcome::NoAnswer
                                                                 : Engine::SignInOutcome::Success);
    // The user is signed in directly on the service, and then the outcome turns to Failure. A
    // manager that asked again instead of noticing the user would get a failure, and the expected
    // result of true would not hold.
    if (answer == Answer::AlreadySignedIn) {
        service.SignIn([](bool) {}); // a user from an earlier run
        service.SetSignInOutcome(Engine::SignInOutcome::Failure);
    }

    // A missing preference counts as on, so a first run tries to sign in. Stored false or
    // loginOnAwake false rules the attempt out, and then even a user already signed in is expected
    // to read as not authenticated.
    const bool attempts = stored.value_or(true) && loginOnAwake;
    const bool signedIn = attempts && (answer == Answer::Success || answer == Answer::AlreadySignedIn);

    // The attempt ends when the preference is written.
    std::vector<float> written;
    const auto listener = PlayerPrefsManager::OnChanged.Add([&](const std::string& key) {
        if (key == MWAchievementsManager::LogInAutomaticallyKey)
            written.push_back(Engine::Time::time());
    });
    ASSERT_NE(StartIn("FirstScene", loginOnAwake), nullptr);
    // Covers the 2 s time-out, the 1 s pause before the load and 2 s to spare, in which a second
    // load or write would show up. As a float Dt lies just above 0.05, so the division is cut to
    // 99 frames, about 4.95 s.
    Frames(static_cast<int>((Timeout + 3) / Dt), Dt);
    PlayerPrefsManager::OnChanged.Remove(listener);

    // The default passed is the opposite of the expected value, so a key that was never written
    // fails the check too.
    EXPECT_EQ(PlayerPrefsManager::GetBool(MWAchievementsManager::LogInAutomaticallyKey, !signedIn), signedIn);
    EXPECT_EQ(MWAchievementsManager::IsAuthenticated(), signedIn);
    // An existing user needs no request, and the direct SignIn call above does not go into this
    // count.
    const int expectedRequests = attempts && answer != Answer::AlreadySignedIn ? 1 : 0;
    EXPECT_EQ(Engine::GamesService::Current().signInRequests(), expectedRequests);
    ASSERT_EQ(loads_.size(), 1u);
    EXPECT_EQ(loads_[0].scene, "Main");
    ASSERT_EQ(written.size(), 1u);
    // The load time is held against the write, not against the start, so the same check fits a
    // quick answer and a time-out. Two frames of slack allow 0.9 to 1.1 s.
    EXPECT_NEAR(loads_[0].time - written[0], 1.0f, 2 * Dt);
    if (attempts && answer == Answer::NoAnswer) {
        // Without an answer the attempt may not be given up early: the write comes at 1.95 s or
        // later, one frame of tolerance below the time-out.
        EXPECT_GE(written[0], Timeout - Dt);
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "did not answer the sign-in"));
    }
}

// Builds names such as PreferenceOff_LoginOnAwake_Cancel. GoogleTest needs them unique within the
// suite and made of letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<StartCase>& info)
{
    const std::optional<bool> stored = std::get<0>(info.param);
    return std::string(!stored ? "NoPreference" : *stored ? "PreferenceOn" : "PreferenceOff") +
           (std::get<1>(info.param) ? "_LoginOnAwake_" : "_NoLoginOnAwake_") + Name(std::get<2>(info.param));
}

// Three preferences, two flags and five answers give 3 * 2 * 5 = 30 cases.
INSTANTIATE_TEST_SUITE_P(Table, StartUpSignInTest,
                         ::testing::Combine(::testing::Values(std::nullopt, std::optional<bool>(true),
                                                              std::optional<bool>(false)),
                                            ::testing::Bool(),
                                            ::testing::Values(Answer::Success, Answer::Failure, Answer::Cancel,
                                                              Answer::AlreadySignedIn, Answer::NoAnswer)),
                         CaseName);

TEST_F(AchievementsTest, ASignInFromTheHudInMainWritesThePreferenceAndLoadsNothing)
{
    auto& service = UseLocalService(Engine::SignInOutcome::Failure);
    MWAchievementsManager* manager = StartIn("FirstScene");
    ASSERT_NE(manager, nullptr);
    // 120 frames of 0.05 s are 6 s, enough for the failed attempt and the move to Main, so that
    // the sign-in below starts from a settled state.
    Frames(120, 0.05f);
    ASSERT_EQ(loads_.size(), 1u);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "Main");
    ASSERT_FALSE(PlayerPrefsManager::GetBool(MWAchievementsManager::LogInAutomaticallyKey, true));

    service.SetSignInOutcome(Engine::SignInOutcome::Success);
    std::optional<bool> answered;
    MWAchievementsManager::Instance()->Initialize([&](bool ok) { answered = ok; });
    // The local service does not answer inside the call, so callers have to cope with a callback
    // that comes some frames later. The call further down, with a user present, answers before it
    // returns.
    EXPECT_FALSE(answered.has_value()) << "answered in a later frame";
    Frames(60, 0.05f);
    EXPECT_EQ(answered, true);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(MWAchievementsManager::LogInAutomaticallyKey, false));
    EXPECT_EQ(loads_.size(), 1u) << "nothing more loads";

    // Signed in already, a second sign-in is a success at once, not a failure.
    answered.reset();
    MWAchievementsManager::Instance()->Initialize([&](bool ok) { answered = ok; });
    EXPECT_EQ(answered, true);
}

} // namespace

namespace {

// The shipped first scene with the project's build list and the local games service in
// memory, in play mode, at 60 frames a second of game time.
class FirstSceneTest : public TestSupport::EngineTest {
protected:
    FirstSceneTest() : EngineTest(Engine::RuntimeOptions{false, true}) {}
    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(FirstSceneTest, TheShippedSceneSignsInAndMovesOnToMainOnce)
{
    Engine::ScopedPlayMode playing(true);
    // The player gets a record before the scene loads, and it is taken away again at the end of
    // the test so that it does not outlive it there.
    Mewsly::LocalPlayer::Instance()->Record(std::make_shared<Mewsly::PlayerRecord>());
    auto plugin = Qor::Platform::Social::LocalGamesServicePlugin::Register(true);
    auto load = Engine::SceneManager::LoadSceneAsync(MWAchievementsManager::FirstSceneName);
    Frames(1);
    ASSERT_TRUE(load->isDone());
    MWAchievementsManager* manager = MWAchievementsManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Achievements().size(), 5u);
    Frames(3);
    EXPECT_TRUE(MWAchievementsManager::IsAuthenticated());
    ASSERT_NE(plugin->service(), nullptr);
    EXPECT_TRUE(plugin->configuration().enableSavedGames) << "the client is set up with saved games";
    // Kept as a mark of the one scene move. The same pointer after the return to the first scene
    // shows that no second routine was started.
    const auto routine = manager->LoadingSceneRoutine();
    ASSERT_NE(routine, nullptr);

    // With the 4 frames before, this makes 54 frames or 0.9 s, still short of the one-second
    // pause. The next 20 bring it to 74 frames, about 1.23 s, by which time Main must be active.
    Frames(50);
    EXPECT_EQ(ActiveScene(), "FirstScene");
    Frames(20);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_EQ(MWAchievementsManager::Instance(), manager) << "the manager survives the move";
    EXPECT_TRUE(PlayerPrefsManager::GetBool(MWAchievementsManager::LogInAutomaticallyKey, false));

    // Back in the first scene, its own manager is a duplicate that goes: nothing moves on.
    load = Engine::SceneManager::LoadSceneAsync(MWAchievementsManager::FirstSceneName);
    // Two seconds, twice the pause before a move, so a duplicate manager that started its own
    // routine would have left the scene by now.
    Frames(120);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(ActiveScene(), "FirstScene");
    EXPECT_EQ(MWAchievementsManager::Instance(), manager);
    EXPECT_EQ(manager->LoadingSceneRoutine(), routine);
    Mewsly::LocalPlayer::Instance()->Record(nullptr);
}

// IsAuthenticated is static and falls back to the service's own flag when there is no manager,
// while ChangeProgress has no list to look in and returns false.
TEST_F(AchievementsTest, WithoutAManagerTheSignInIsTheGamesServicesOwn)
{
    Engine::GamesService::Current().SetAuthenticated(true);
    EXPECT_TRUE(MWAchievementsManager::IsAuthenticated());
    Engine::GamesService::Current().SetAuthenticated(false);
    EXPECT_FALSE(MWAchievementsManager::IsAuthenticated());
    EXPECT_FALSE(MWAchievementsManager::ChangeProgress("001_HotelStars", 1, true)) << "no manager lists it";
}

// A person at the desktop can choose the answer of the local service.
TEST_F(AchievementsTest, TheEnvironmentOverridesTheAuthoredSignIn)
{
    auto& service = UseLocalService(Engine::SignInOutcome::Success);
    const std::string variable(Engine::LocalGamesService::SignInVariable);
    struct Case {
        const char* value;
        Engine::SignInOutcome outcome;
    };
    // The variable changes while the service exists, so it has to be read on each query. The
    // authored outcome is Success: the first three values must replace it, while "maybe" is
    // unknown, leaves it in force and logs the warning checked below.
    for (const Case& c : {Case{"failure", Engine::SignInOutcome::Failure}, Case{"cancel", Engine::SignInOutcome::Cancel},
                          Case{"none", Engine::SignInOutcome::NoAnswer}, Case{"maybe", Engine::SignInOutcome::Success}}) {
        ::setenv(variable.c_str(), c.value, 1);
        EXPECT_EQ(service.signInOutcome(), c.outcome) << c.value;
    }
    ::unsetenv(variable.c_str());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "is not one of success, failure, cancel or none"));
}

} // namespace
