#pragma once

#include "engine/services/games_service_client.h"
#include "engine/services/service_calls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The engine's social interface: the local user's sign-in, the achievement list, progress
// and score reports and the platform's screens. It is backed by the games-service client
// once one is activated; without one, a sign-in and every report answer false a frame
// later and the list is empty. Every call is recorded with its raw amount.
//
// Answers come on the main thread in a later frame than the call, never inside it (see
// ServiceCalls). A request the client has not answered within the time-out (real
// seconds) is answered false once, with a warning; a later answer is dropped.
// One per runtime; main thread only.
class GamesService {
public:
    static constexpr double DefaultTimeoutSeconds = 30.0;

    struct ProgressReport {
        std::string achievementId;
        double progress = 0; // as reported, not rounded or clamped
        friend bool operator==(const ProgressReport&, const ProgressReport&) = default;
    };
    struct ScoreReport {
        std::string leaderboardId;
        std::int64_t score = 0;
        friend bool operator==(const ScoreReport&, const ScoreReport&) = default;
    };

    GamesService();

    // The current runtime's service.
    static GamesService& Current();

    // Makes the client the platform behind this interface (null deactivates). A client
    // that remembers a signed-in user signs the local user in at once.
    void Activate(std::shared_ptr<GamesServiceClient> client);
    GamesServiceClient* client() const { return client_.get(); }
    void SetTimeout(double seconds) { calls_.SetTimeout(seconds); }

    // The local user's signed-in flag.
    bool IsAuthenticated() const { return authenticated_; }
    // Sets the flag without a request, as the platform does for a user it remembers.
    void SetAuthenticated(bool authenticated) { authenticated_ = authenticated; }

    void Authenticate(std::function<void(bool)> answer);
    void LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> answer);
    void ReportProgress(std::string_view achievementId, double progress, std::function<void(bool)> answer = nullptr);
    void ReportScore(std::int64_t score, std::string_view leaderboardId, std::function<void(bool)> answer = nullptr);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    // The record of calls.
    const std::vector<ProgressReport>& progressReports() const { return reports_; }
    const std::vector<ScoreReport>& scoreReports() const { return scores_; }
    int signInRequests() const { return signIns_; }
    void ClearReports() { reports_.clear(); scores_.clear(); }
    std::size_t waiting() const { return calls_.waiting(); }

private:
    std::shared_ptr<GamesServiceClient> client_;
    ServiceCalls calls_;
    bool authenticated_ = false;
    int signIns_ = 0;
    std::vector<ProgressReport> reports_;
    std::vector<ScoreReport> scores_;
};

} // namespace Engine
