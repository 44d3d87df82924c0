#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// One achievement as the games service lists it.
struct PlatformAchievement {
    std::string id;
    double percentCompleted = 0;
    bool completed = false;
    bool hidden = false;
    std::int64_t lastReportedDate = 0; // seconds since 1970, 0 before the first report

    friend bool operator==(const PlatformAchievement&, const PlatformAchievement&) = default;
};

enum class SignInOutcome {
    Success,
    Failure,
    Cancel,
    NoAnswer, // the service keeps the request and never answers it
};

// The games-service client that backs the engine's games service once activated. Each
// operation answers through its callback, from any thread, at any later time or never;
// the games service hands the answers to the game on the main thread.
class GamesServiceClient {
public:
    virtual ~GamesServiceClient() = default;

    // Whether the platform remembers a signed-in user from an earlier run.
    virtual bool HasSignedInUser() const = 0;
    virtual void SignIn(std::function<void(bool)> answer) = 0;
    virtual void LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> answer) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> answer) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, std::function<void(bool)> answer) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

} // namespace Engine
