#pragma once

#include "online/social/i_social_manager.h"

#include <memory>

namespace Qor::Platform::Social {

// The base of the social platform variants: signs the user in through the engine's games
// service, keeps the platform's achievement list and sends the reports. Answers come
// from the games service on the main thread; one arriving after the manager went is
// dropped.
class AbstractSocialPlatformManager : public ISocialManager,
                                      public std::enable_shared_from_this<AbstractSocialPlatformManager> {
public:
    enum class State {
        Unknown = 0,
        PendingAuthentication = 1,
        Authenticated = 2,
        AuthenticationFailed = 3,
    };

    Engine::Callback<void()>& OnAuthenticated() override { return onAuthenticated; }
    Engine::Callback<void()>& OnAuthenticationFailed() override { return onAuthenticationFailed; }
    Engine::Callback<void()>& OnAchievementsLoaded() override { return onAchievementsLoaded; }
    Engine::Callback<void(const std::string&)>& OnAchievementReported() override { return onAchievementReported; }

    bool IsUserAuthenticated() const override;
    bool ShowDefaultAchievementPopup() const override { return showDefaultAchievementPopup; }
    bool HasDefaultAchievementsBanner() const override { return false; }
    const std::vector<PlatformAchievement>& Achievements() const override { return achievements; }
    State authenticationState() const { return state; }
    IAchievementsManager* Manager() const { return manager; }

    void Initialize(IAchievementsManager* manager, const SocialSettings* settings,
                    SuccessCallback onSuccess) override = 0;
    void Authenticate(SuccessCallback onSuccess) override;
    void ResetAchievements() override {}
    bool IsAchievementCompleted(const std::string& achievementId) const override;
    void ReportAchievementProgress(const std::string& achievementId, float progressCompleted, bool notify,
                                   ReportedCallback onReported) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardID, SuccessCallback onSuccess) override;
    const PlatformAchievement* GetAchievement(const std::string& achievementId) const override;
    void ShowDefaultAchievementUI() override;
    void ShowDefaultLeaderboardUI() override;
    void ShowDefaultChallengesUI() override {}
    void Dispose() override {}

    virtual void LoadAchievements();
    virtual void ProcessLoadedAchievements(std::vector<PlatformAchievement> loaded);
    // Reports the listed percentage plus the given one, with notify false and no callback.
    virtual bool AddAchievementProgress(const std::string& achievementReportId, float percentageToAdd);
    virtual void EnableDefaultAchievementsBanner(bool enable) {}
    // The answer to a platform reset.
    void ResetAchievementsHandler(bool status);

protected:
    // What every variant's initialization does first: the manager and the popup flag
    // (true when there are no settings).
    void InitializeCommon(IAchievementsManager* manager, const SocialSettings* settings);
    void ProcessAuthentication(bool result);
    // The sign-in step of an initialization: a user the service already has counts as a
    // success at once; otherwise the service is asked.
    void SignInUnlessSignedIn(SuccessCallback onSuccess);
    void SetState(State value) { state = value; }

    void NotifyAchievementReported(const std::string& id) { onAchievementReported.Invoke(id); }
    void NotifyAthenticated() { onAuthenticated.Invoke(); }
    void NotifyAthenticationFailed() { onAuthenticationFailed.Invoke(); }
    void NotifyAchievementsLoaded() { onAchievementsLoaded.Invoke(); }

    // The notify flag handed back with a report: the game shows its own note unless the
    // platform shows its banner.
    bool NotifyBack(bool notify) const
    {
        return notify && !(showDefaultAchievementPopup && HasDefaultAchievementsBanner());
    }

    std::weak_ptr<AbstractSocialPlatformManager> Weak() { return weak_from_this(); }

    Engine::Callback<void()> onAuthenticated;
    Engine::Callback<void()> onAuthenticationFailed;
    Engine::Callback<void()> onAchievementsLoaded;
    Engine::Callback<void(const std::string&)> onAchievementReported;
    bool showDefaultAchievementPopup = false;
    std::vector<PlatformAchievement> achievements;
    IAchievementsManager* manager = nullptr;
    State state = State::Unknown;
};

} // namespace Qor::Platform::Social
