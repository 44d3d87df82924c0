#include "online/achievements/achievements_fixture.h"

#include "device/prefs/player_prefs_manager.h"
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace {

using Mewsly::MWAchievementsManager;
using OnlineTests::AchievementsTest;
using Qor::Platform::PlayerPrefsManager;

enum class Answer { Success, Failure, Cancel, AlreadySignedIn, NoAnswer };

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
    static constexpr double Timeout = 2.0;
};

TEST_P(StartUpSignInTest, WritesThePreferenceAndLoadsMainOnceASecondAfterTheAttempt)
{
    const auto [stored, loginOnAwake, answer] = GetParam();
    if (stored)
        PlayerPrefsManager::SetBool(MWAchievementsManager::LogInAutomaticallyKey, *stored);
    Engine::GamesService::Current().SetTimeout(Timeout);
    auto& service = UseLocalService(answer == Answer::Failure  ? Engine::SignInOutcome::Failure
                                    : answer == Answer::Cancel ? Engine::SignInOutcome::Cancel
                                    : answer == Answer::NoAnswer ? Engine::SignInOutcome::NoAnswer
                                                                 : Engine::SignInOutcome::Success);
    if (answer == Answer::AlreadySignedIn) {
        service.SignIn([](bool) {}); // a user from an earlier run
        service.SetSignInOutcome(Engine::SignInOutcome::Failure);
    }

    const bool attempts = stored.value_or(true) && loginOnAwake;
    const bool signedIn = attempts && (answer == Answer::Success || answer == Answer::AlreadySignedIn);

    // The attempt ends when the preference is written.
    std::vector<float> written;
    const auto listener = PlayerPrefsManager::OnChanged.Add([&](const std::string& key) {
        if (key == MWAchievementsManager::LogInAutomaticallyKey)
            written.push_back(Engine::Time::time());
    });
    ASSERT_NE(StartIn("FirstScene", loginOnAwake), nullptr);
    Frames(static_cast<int>((Timeout + 3) / Dt), Dt);
    PlayerPrefsManager::OnChanged.Remove(listener);

    EXPECT_EQ(PlayerPrefsManager::GetBool(MWAchievementsManager::LogInAutomaticallyKey, !signedIn), signedIn);
    EXPECT_EQ(MWAchievementsManager::IsAuthenticated(), signedIn);
    const int expectedRequests = attempts && answer != Answer::AlreadySignedIn ? 1 : 0;
    EXPECT_EQ(Engine::GamesService::Current().signInRequests(), expectedRequests);
    ASSERT_EQ(loads_.size(), 1u);
    EXPECT_EQ(loads_[0].scene, "Main");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_NEAR(loads_[0].time - written[0], 1.0f, 2 * Dt);
    if (attempts && answer == Answer::NoAnswer) {
        EXPECT_GE(written[0], Timeout - Dt);
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "did not answer the sign-in"));
    }
}

std::string CaseName(const ::testing::TestParamInfo<StartCase>& info)
{
    const std::optional<bool> stored = std::get<0>(info.param);
    return std::string(!stored ? "NoPreference" : *stored ? "PreferenceOn" : "PreferenceOff") +
           (std::get<1>(info.param) ? "_LoginOnAwake_" : "_NoLoginOnAwake_") + Name(std::get<2>(info.param));
}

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
    Frames(120, 0.05f);
    ASSERT_EQ(loads_.size(), 1u);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "Main");
    ASSERT_FALSE(PlayerPrefsManager::GetBool(MWAchievementsManager::LogInAutomaticallyKey, true));

    service.SetSignInOutcome(Engine::SignInOutcome::Success);
    std::optional<bool> answered;
    MWAchievementsManager::Instance()->Initialize([&](bool ok) { answered = ok; });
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
