/*
 * Runs the sign-in, achievement and score traffic between the game and the engine's games service.
 * A sign-in ends in ProcessAuthentication, which sets the state, tells the listeners and, on
 * success, loads the achievement list; a successful progress report loads it again. The lookups
 * read that cached list, so they are only as fresh as the last load. Requests capture a weak
 * pointer and lock it when the answer comes, which requires the manager to be owned by a
 * shared_ptr.
 */
#include "online/social/abstract_social_platform_manager.h"

#include "engine/core/log.h"
#include "engine/services/games_service.h"
#include "online/social/social_settings.h"

#include <algorithm>

namespace Qor::Platform::Social {

// Asks the service each time and does not consult the state field, which records only the sign-ins
// that went through this class.
bool AbstractSocialPlatformManager::IsUserAuthenticated() const
{
    return Engine::GamesService::Current().IsAuthenticated();
}

// The owner is kept as a plain pointer and not owned, so it has to outlive its use through
// Manager().
void AbstractSocialPlatformManager::InitializeCommon(IAchievementsManager* owner, const SocialSettings* settings)
{
    manager = owner;
    showDefaultAchievementPopup = settings ? settings->showDefaultAchievementsPopup : true;
}

void AbstractSocialPlatformManager::SignInUnlessSignedIn(SuccessCallback onSuccess)
{
    if (!IsUserAuthenticated()) {
        Authenticate(std::move(onSuccess));
        return;
    }
    // Set before the callback, so that code run by onSuccess already sees the signed-in state.
    state = State::Authenticated;
    if (onSuccess)
        onSuccess(true);
    // Still needed for a user who was signed in before: it tells the listeners and starts the
    // first load of the list.
    ProcessAuthentication(true);
}

void AbstractSocialPlatformManager::Authenticate(SuccessCallback onSuccess)
{
    state = State::PendingAuthentication;
    // The locked pointer keeps the manager alive until the whole answer is handled, even if
    // onSuccess releases the last other owner.
    Engine::GamesService::Current().Authenticate([weak = Weak(), onSuccess = std::move(onSuccess)](bool result) {
        const auto self = weak.lock();
        if (!self)
            return;
        // The caller hears the result before the listeners do, and while the state is still
        // PendingAuthentication.
        if (onSuccess)
            onSuccess(result);
        self->ProcessAuthentication(result);
    });
}

void AbstractSocialPlatformManager::ProcessAuthentication(bool result)
{
    if (result) {
        Engine::Log::Info("Social: Authenticated, checking achievements");
        state = State::Authenticated;
        NotifyAthenticated();
        // A virtual call, so a variant with its own source for the list is used here too.
        LoadAchievements();
    } else {
        Engine::Log::Info("Social: Failed to authenticate");
        state = State::AuthenticationFailed;
        NotifyAthenticationFailed();
    }
}

void AbstractSocialPlatformManager::LoadAchievements()
{
    Engine::GamesService::Current().LoadAchievements([weak = Weak()](std::vector<PlatformAchievement> loaded) {
        if (const auto self = weak.lock())
            self->ProcessLoadedAchievements(std::move(loaded));
    });
}

void AbstractSocialPlatformManager::ProcessLoadedAchievements(std::vector<PlatformAchievement> loaded)
{
    if (loaded.empty())
        Engine::Log::Info("Social: no achievements found");
    else
        Engine::Log::Info("Social: Got " + std::to_string(loaded.size()) + " achievements");
    // The whole list is replaced, never merged, and before the listeners are told, so they read
    // the new entries. An empty answer also replaces it and is announced.
    achievements = std::move(loaded);
    NotifyAchievementsLoaded();
}

// The pointer leads into the cached list: it is good only until the next load or reset and should
// not be stored. Null means the id is not listed.
const PlatformAchievement* AbstractSocialPlatformManager::GetAchievement(const std::string& achievementId) const
{
    const auto found = std::find_if(achievements.begin(), achievements.end(),
                                    [&](const PlatformAchievement& a) { return a.id == achievementId; });
    return found == achievements.end() ? nullptr : &*found;
}

// An unlisted id counts as not completed, so a report for it still goes to the service.
bool AbstractSocialPlatformManager::IsAchievementCompleted(const std::string& achievementId) const
{
    const PlatformAchievement* achievement = GetAchievement(achievementId);
    return achievement && achievement->completed;
}

bool AbstractSocialPlatformManager::AddAchievementProgress(const std::string& achievementReportId,
                                                           float percentageToAdd)
{
    // The service is sent a total, not a step: 40 listed plus 25 to add reports 65, while an id
    // that is not listed reports just 25.
    float sum = percentageToAdd;
    if (const PlatformAchievement* listed = GetAchievement(achievementReportId))
        sum += static_cast<float>(listed->percentCompleted);
    ReportAchievementProgress(achievementReportId, sum, false, nullptr);
    return true;
}

void AbstractSocialPlatformManager::ReportAchievementProgress(const std::string& id, float progress, bool notify,
                                                              ReportedCallback onReported)
{
    Engine::Log::Info("ReportAchievementProgress_Internal Called: " + id);
    if (!IsUserAuthenticated()) {
        Engine::Log::Warning("Social: User is not authenticated");
        if (onReported)
            onReported(false, id, progress, false);
        return;
    }
    Engine::Log::Info("ReportAchievementProgress_Internal User is authenticated: " + id);
    // Dropped without an answer, as the platform would: nothing of the game waits on it.
    if (IsAchievementCompleted(id))
        return;
    Engine::Log::Info("ReportAchievementProgress_Internal Achievement is not completed, reporting progress: " + id);
    // The banner is switched for each report, before it is sent. Only a variant that has a banner,
    // with the popup setting on and notify true, turns it on; then NotifyBack gives false, so the
    // same achievement is not announced twice.
    EnableDefaultAchievementsBanner(showDefaultAchievementPopup && notify && HasDefaultAchievementsBanner());
    const bool notifyBack = NotifyBack(notify);
    Engine::GamesService::Current().ReportProgress(
        id, progress, [weak = Weak(), id, progress, notifyBack, onReported = std::move(onReported)](bool success) {
            const auto self = weak.lock();
            if (!self)
                return;
            Engine::Log::Info("ReportAchievementProgress_Internal Achievement progress reported: " + id);
            if (success) {
                self->NotifyAchievementReported(id);
                // Brings the cached percentage and completed flag up to date, which the completion
                // check above and AddAchievementProgress rely on.
                self->LoadAchievements();
                Engine::Log::Info("Social: Successfully reported progress for: " + id);
            } else {
                Engine::Log::Warning("Social: Reporting progress for: " + id + " failed!");
            }
            // Hands back the progress that was asked for, not a value read from the service.
            if (onReported)
                onReported(success, id, progress, notifyBack);
        });
}

void AbstractSocialPlatformManager::ReportScore(std::int64_t score, const std::string& leaderboardID,
                                                SuccessCallback onSuccess)
{
    if (!IsUserAuthenticated()) {
        // Answered, so that a caller waiting for the result does not wait for ever.
        if (onSuccess)
            onSuccess(false);
        return;
    }
    Engine::GamesService::Current().ReportScore(score, leaderboardID,
                                                [weak = Weak(), onSuccess = std::move(onSuccess)](bool result) {
                                                    // The lock only tests whether the manager still
                                                    // exists; nothing of it is used afterwards.
                                                    if (!weak.lock())
                                                        return;
                                                    if (onSuccess)
                                                        onSuccess(result);
                                                    Engine::Log::Info(result ? "Reported score successfully"
                                                                             : "Failed to report score");
                                                });
}

void AbstractSocialPlatformManager::ShowDefaultAchievementUI()
{
    if (IsUserAuthenticated())
        Engine::GamesService::Current().ShowAchievementsUI();
}

void AbstractSocialPlatformManager::ShowDefaultLeaderboardUI()
{
    if (IsUserAuthenticated())
        Engine::GamesService::Current().ShowLeaderboardUI();
}

void AbstractSocialPlatformManager::ResetAchievementsHandler(bool status)
{
    // A failed reset leaves the cached list as it was, so it still matches what was last loaded.
    if (!status) {
        Engine::Log::Warning("Social: Achievements reset failure!");
        return;
    }
    achievements.clear();
    Engine::Log::Info("Social: Achievements successfully reseted!");
}

} // namespace Qor::Platform::Social
