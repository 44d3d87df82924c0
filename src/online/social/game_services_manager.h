/*
 * Declares a variant that reuses the base's sign-in and achievement loading but replaces its
 * reporting with bookkeeping of its own. Score callbacks are stored in a map by leaderboard id,
 * and the size of that map is what can be read from outside.
 */
#pragma once

#include "online/social/abstract_social_platform_manager.h"
#include "online/social/social_settings.h"

#include <map>
#include <string>

namespace Qor::Platform::Social {

// A games-service variant that nothing creates. It keeps score callbacks it never sends;
// its achievement, reset and screen operations do nothing.
class GameServicesManager : public AbstractSocialPlatformManager {
public:
    // Holds the arguments of one achievement report together with its callback.
    struct AchievementReportCallback {
        bool Notify = false;
        std::string AchievementId;
        float Progress = 0;
        ReportedCallback OnCompleted;
    };

    // With the popup setting on, this makes NotifyBack false.
    bool HasDefaultAchievementsBanner() const override { return true; }
    void UseSettings(const GameServicesSettings& settings) { currentSettings = settings; }
    void Initialize(IAchievementsManager* manager, const SocialSettings* settings, SuccessCallback onSuccess) override;
    // The callback is dropped as well, so a caller must not wait for an answer.
    void ReportAchievementProgress(const std::string&, float, bool, ReportedCallback) override {}
    void ReportScore(std::int64_t score, const std::string& leaderboardID, SuccessCallback onSuccess) override;
    void ResetAchievements() override {}
    void ShowDefaultAchievementUI() override {}
    void ShowDefaultLeaderboardUI() override {}
    void Dispose() override {}

    // Counts leaderboards, not calls: two reports for one leaderboard give 1.
    std::size_t pendingScores() const { return pendingScoreReports.size(); }

private:
    GameServicesSettings currentSettings;
    std::map<std::string, SuccessCallback> pendingScoreReports;
    std::map<std::string, AchievementReportCallback> pendingAchievementUnlockReports;
    std::map<std::string, AchievementReportCallback> pendingAchievementIncrementReports;
};

} // namespace Qor::Platform::Social
