/*
 * Gives the achievements manager one interface to whichever social platform is in use. Control
 * goes in through requests such as signing in or reporting progress, and answers come back two
 * ways: through the callback passed with a request, and through events open to other listeners.
 * The implementation holds the loaded achievement list, which is read through this interface.
 */
#pragma once

#include "engine/core/callback.h"
#include "engine/services/games_service_client.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Qor::Platform::Social {

// A forward declaration is enough while only pointers to it appear here; reading a member needs
// the full definition.
struct SocialSettings;

namespace Achievements {
class IAchievementsManager;
}
using IAchievementsManager = Achievements::IAchievementsManager;

using SuccessCallback = std::function<void(bool)>;
// (success, report id, progress, notify)
using ReportedCallback = std::function<void(bool, const std::string&, float, bool)>;
using PlatformAchievement = Engine::PlatformAchievement;

// A social platform as the achievements manager sees it.
class ISocialManager {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~ISocialManager() = default;

    // The events are returned by reference, so a subscription lands on the implementation's own
    // event and not on a copy.
    virtual Engine::Callback<void()>& OnAuthenticated() = 0;
    virtual Engine::Callback<void()>& OnAuthenticationFailed() = 0;
    virtual Engine::Callback<void()>& OnAchievementsLoaded() = 0;
    virtual Engine::Callback<void(const std::string&)>& OnAchievementReported() = 0;

    virtual bool IsUserAuthenticated() const = 0;
    virtual bool ShowDefaultAchievementPopup() const = 0;
    virtual bool HasDefaultAchievementsBanner() const = 0;
    // The last loaded platform list; empty before the first load.
    virtual const std::vector<PlatformAchievement>& Achievements() const = 0;

    // `settings` may be null.
    virtual void Initialize(IAchievementsManager* manager, const SocialSettings* settings,
                            SuccessCallback onSuccess) = 0;
    virtual void Authenticate(SuccessCallback onSuccess) = 0;
    virtual void ResetAchievements() = 0;
    virtual bool IsAchievementCompleted(const std::string& achievementId) const = 0;
    // The answer carries an id, a progress and a notify flag, so one handler can serve several
    // reports.
    virtual void ReportAchievementProgress(const std::string& achievementId, float progressCompleted, bool notify,
                                           ReportedCallback onReported) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardID, SuccessCallback onSuccess) = 0;
    virtual const PlatformAchievement* GetAchievement(const std::string& achievementId) const = 0;
    virtual void ShowDefaultAchievementUI() = 0;
    virtual void ShowDefaultLeaderboardUI() = 0;
    virtual void ShowDefaultChallengesUI() = 0;
    virtual void Dispose() = 0;
};

} // namespace Qor::Platform::Social
