#pragma once

#include "engine/services/games_service_client.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The games-service client this build ships: a stand-in on this machine that answers like
// the platform's games service, deterministically, and reaches no network.
// - A sign-in ends as its settings say (success, failure, cancel, or no answer); the
//   environment variable SignInVariable overrides that for a person at the desktop.
// - It remembers a signed-in user across runs, as a phone does, until a sign-in fails.
// - It keeps the platform's list of achievements: ids and hidden flags are authored; a
//   reported percentage is stored (capped at 100), and an entry is completed at 100.
//   With a file, the list and the user are kept in it, written atomically; without one
//   (tests) they live in memory.
// - The screens only log.
// It answers inside each call; the games service hands the answer over a frame later.
class LocalGamesService final : public GamesServiceClient {
public:
    static constexpr std::string_view SignInVariable = "MEWSLY_GAMES_SERVICE_SIGN_IN";

    struct AuthoredAchievement {
        std::string id;
        bool hidden = false;
    };
    struct Settings {
        SignInOutcome signIn = SignInOutcome::Success;
        std::vector<AuthoredAchievement> achievements;
    };

    // The default file: "games-service.json" in the application's data folder.
    static std::filesystem::path DefaultFile();
    // "success", "failure", "cancel" or "none"; anything else is no outcome.
    static std::optional<SignInOutcome> ParseOutcome(std::string_view text);

    // An empty file keeps everything in memory. The clock gives the report dates.
    explicit LocalGamesService(Settings settings, std::filesystem::path file = {},
                               std::function<std::int64_t()> clock = nullptr);

    void SetSignInOutcome(SignInOutcome outcome) { settings_.signIn = outcome; }
    SignInOutcome signInOutcome() const;
    const std::vector<PlatformAchievement>& achievements() const { return list_; }
    // The screen calls made, in order ("achievements", "leaderboards").
    const std::vector<std::string>& screens() const { return screens_; }

    bool HasSignedInUser() const override { return signedIn_; }
    void SignIn(std::function<void(bool)> answer) override;
    void LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> answer) override;
    // An id the list does not hold is answered false.
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> answer) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> answer) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

private:
    void Load();
    void Store() const;

    Settings settings_;
    std::filesystem::path file_;
    std::function<std::int64_t()> clock_;
    bool signedIn_ = false;
    std::vector<PlatformAchievement> list_;
    std::vector<std::string> screens_;
};

} // namespace Engine
