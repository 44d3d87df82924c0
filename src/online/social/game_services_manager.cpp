/*
 * Signs in through the shared base steps and files score callbacks by leaderboard.
 */
#include "online/social/game_services_manager.h"

namespace Qor::Platform::Social {

void GameServicesManager::Initialize(IAchievementsManager* owner, const SocialSettings* settings,
                                     SuccessCallback onSuccess)
{
    InitializeCommon(owner, settings);
    SignInUnlessSignedIn(std::move(onSuccess));
}

void GameServicesManager::ReportScore(std::int64_t, const std::string& leaderboardID, SuccessCallback onSuccess)
{
    if (!IsUserAuthenticated()) {
        if (onSuccess)
            onSuccess(false);
        return;
    }
    // One callback is kept per leaderboard: a second report for the same id replaces the first.
    // The score itself is not kept.
    pendingScoreReports[leaderboardID] = std::move(onSuccess);
}

} // namespace Qor::Platform::Social
