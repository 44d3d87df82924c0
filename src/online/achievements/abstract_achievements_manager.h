/*
 * Routes achievement, score and overlay requests to one social manager, which Initialize creates
 * and shutdown disposes. A report goes out with a completion callback, whose result sets the
 * achievement's pending flag and is sent as an event. Data from the service comes back through the
 * handlers that Initialize adds; they look achievements up by report id and overwrite their
 * progress. Before Initialize, a report still reaches the achievement's progress setter, but
 * nothing is sent.
 */
#pragma once

#include "engine/core/application.h"
#include "engine/core/callback.h"
#include "engine/core/handle_types.h"
#include "engine/core/log.h"
#include "foundation/events/event_system.h"
#include "foundation/events/framework_events.h"
#include "foundation/singletons/component_singleton.h"
#include "online/achievements/i_achievements_manager.h"
#include "online/achievements/serialized_achievement.h"
#include "online/social/editor_social_platform_manager.h"
#include "online/social/gpgs_social_platform_manager.h"
#include "online/social/leaderboard.h"
#include "online/social/social_settings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Qor::Platform::Social::Achievements {

// Keeps the authored achievements, passes their progress to the games service through
// one social platform manager, remembers which report failed and announces every
// finished report on the event bus. Main thread only.
template <class T>
class AbstractAchievementsManager : public ComponentSingleton<T>, public IAchievementsManager {
public:
    // Static members of a class template: one pair per T, shared by its instances, so handlers
    // added here stay when an instance goes.
    static inline Engine::Callback<void()> OnAuthenticated;
    static inline Engine::Callback<void()> OnAuthenticationFailed;

    // Authored.
    std::vector<Engine::Handle<SerializedAchievement>> achievements;
    bool loginOnAwake = true;
    GameCenterSettings gameCenterSettings;
    GameCircleSettings gameCircleSettings;
    GameServicesSettings gameServicesSettings;
    std::vector<Leaderboard> leaderBoards;

    bool HasBeenInitialized() const { return socialManagerInstance != nullptr; }
    ISocialManager* SocialManager() const { return socialManagerInstance.get(); }
    bool IsAuthenticated() const { return socialManagerInstance && socialManagerInstance->IsUserAuthenticated(); }
    bool LoginOnAwake() const { return loginOnAwake; }
    std::vector<std::string> Leaderboards() const
    {
        std::vector<std::string> ids;
        for (const Leaderboard& board : leaderBoards)
            ids.push_back(board.Id());
        return ids;
    }

    // Builds a new vector on each call, so changing the authored list does not disturb a loop over
    // the result. The pointers are not owned.
    std::vector<IAchievement*> Achievements() const override
    {
        std::vector<IAchievement*> out;
        for (const auto& achievement : achievements)
            if (SerializedAchievement* a = achievement.Get())
                out.push_back(a);
        return out;
    }

    IAchievement* GetAchievement(const std::function<bool(const IAchievement&)>& predicate) const override
    {
        for (IAchievement* achievement : Achievements())
            if (predicate(*achievement))
                return achievement;
        return nullptr;
    }

    bool HasUnlockedAchievement(const std::string& achievementId) const override
    {
        const IAchievement* achievement = FindById(achievementId);
        return achievement && achievement->Progress() >= 100.0f;
    }

    virtual void Initialize(SuccessCallback onSuccess)
    {
        // A repeated call keeps the social manager and only signs in, so the handlers below are
        // added once per social manager.
        if (socialManagerInstance) {
            Authenticate(std::move(onSuccess));
            return;
        }
        Engine::Log::Info("AchievementsManager.Initialize");
        if (Engine::Application::isEditor()) {
            Engine::Log::Info("AchievementsManager: selecting editor");
            socialManagerInstance = std::make_shared<EditorSocialPlatformManager>();
        } else {
            Engine::Log::Info("AchievementsManager: selecting gameservices");
            currentSettings = &gameServicesSettings;
            socialManagerInstance = std::make_shared<GPGSSocialPlatformManager>();
        }
        // The handlers go on before the social manager's own Initialize, so an event raised during
        // that call already finds them. The two authentication handlers touch only statics; the
        // other two hold a raw this and need this object alive when they run.
        socialManagerInstance->OnAuthenticated().Add([] { HandleAuthenticated(); });
        socialManagerInstance->OnAuthenticationFailed().Add([] { HandleAuthentcationFailed(); });
        socialManagerInstance->OnAchievementsLoaded().Add([this] { HandleAchievementsLoaded(); });
        socialManagerInstance->OnAchievementReported().Add(
            [this](const std::string& reportId) { HandleAchievementReported(reportId); });
        Engine::Log::Info("AchievementsManager: SocialManager.Initialize");
        socialManagerInstance->Initialize(this, currentSettings, std::move(onSuccess));
    }

    void ReportAchievement(const std::string& id, float percentCompleted, bool displayNotification) override
    {
        IAchievement* achievement = FindById(id);
        if (!achievement)
            return;
        // The old figure is read before the setter below replaces it: it stops a repeated report
        // and gives the difference to send.
        const float progress = achievement->Progress();
        if (progress == percentCompleted)
            return;
        std::string reportId;
        // A refusal comes before the progress changes, so the achievement stays as it was.
        if (!GetAchievementsIdForReport(*achievement, reportId))
            return;
        float amount = percentCompleted;
        // Outside the editor a partial report is sent as a step. With stored progress 40, a call
        // for 60 sends 20, while the editor's manager gets 60; a call for 100 sends 100 to both.
        if (!Engine::Application::isEditor() && percentCompleted < 100.0f)
            amount = percentCompleted - progress;
        // Set before the social manager is checked, so an achievement that stores its progress
        // keeps it even when nothing can be sent.
        achievement->Progress(percentCompleted);
        if (!socialManagerInstance)
            return;
        Engine::Log::Info("ReportAchievement - Reporting achievement to social manager: " + id);
        // The report may finish after this manager is gone, so the callback keeps a handle it can
        // test and a copy of the id, and looks the achievement up again.
        socialManagerInstance->ReportAchievementProgress(
            reportId, amount, displayNotification,
            [weak = Engine::Handle<T>(static_cast<T*>(this)), id](bool success, const std::string&, float, bool notify) {
                AbstractAchievementsManager* self = weak.Get();
                if (!self)
                    return;
                IAchievement* reported = self->FindById(id);
                if (!reported)
                    return;
                // A failed report leaves the flag set, which is how CheckPendingAchievements finds
                // it. The hook runs on success alone and before the event; the event goes out
                // either way.
                reported->IsReportPending(!success);
                if (success)
                    self->OnAchievementReported(id, reported->Progress(), notify);
                const bool completed = reported->Progress() == 100.0f;
                SendAchievementEvent(id, completed, notify);
            });
    }

    // For each achievement whose last report failed and that is not unlocked, reports
    // again without a notification.
    void CheckPendingAchievements()
    {
        for (IAchievement* achievement : Achievements())
            if (achievement->IsReportPending() && !HasUnlockedAchievement(achievement->AchievementsId()))
                ResendPending(*achievement);
    }

    virtual void CheckAllAchievements(bool notify) {}

    // The three overlay methods differ only in the call they hand to ShowOverlay, which decides
    // whether to sign in first.
    void ShowDefaultAchievementsOverlay(bool authenticate)
    {
        ShowOverlay(authenticate, [](ISocialManager& social) { social.ShowDefaultAchievementUI(); });
    }
    void ShowDefaultLeaderboardsOverlay(bool authenticate)
    {
        ShowOverlay(authenticate, [](ISocialManager& social) { social.ShowDefaultLeaderboardUI(); });
    }
    void ShowDefaultChallengesOverlay(bool authenticate)
    {
        ShowOverlay(authenticate, [](ISocialManager& social) { social.ShowDefaultChallengesUI(); });
    }

    virtual void ResetAchievements()
    {
        if (socialManagerInstance)
            socialManagerInstance->ResetAchievements();
        for (IAchievement* achievement : Achievements())
            achievement->Reset();
    }

    // Without a social manager the answer is false, so that a caller waiting on it goes on.
    void ReportScore(std::int64_t score, const std::string& leaderboardID, SuccessCallback onSuccess)
    {
        Engine::Log::Info("ReportScore: " + std::to_string(score) + ": " + leaderboardID);
        if (!socialManagerInstance) {
            if (onSuccess)
                onSuccess(false);
            return;
        }
        // A listed game id is replaced by the service's id for that board; an id not in the list
        // goes out unchanged.
        std::string id = leaderboardID;
        for (const Leaderboard& board : leaderBoards)
            if (board.Id() == leaderboardID) {
                id = board.GameServicesId();
                break;
            }
        socialManagerInstance->ReportScore(score, id, std::move(onSuccess));
    }

protected:
    virtual void OnAchievementReported(const std::string& id, float percentCompleted, bool displayed) {}

    // The id to report under; false, with nothing to report, when there is none.
    virtual bool GetAchievementsIdForReport(const IAchievement& achievement, std::string& reportId)
    {
        reportId = achievement.AchievementsReportId();
        return true;
    }

    // A pending report sent again: the achievement's own progress, as the framework does.
    virtual void ResendPending(IAchievement& achievement)
    {
        ReportAchievement(achievement.AchievementsId(), achievement.Progress(), false);
    }

    // Drops a social manager held from before, so HasBeenInitialized turns false and the next
    // Initialize builds a new one.
    void OnInitialized() override
    {
        if (socialManagerInstance) {
            socialManagerInstance->Dispose();
            socialManagerInstance.reset();
        }
    }

    // Dispose is called explicitly because reset only gives up this reference and need not destroy
    // the object.
    void OnShutdown() override
    {
        if (socialManagerInstance) {
            socialManagerInstance->Dispose();
            socialManagerInstance.reset();
        }
    }

    // Needs a social manager, which Initialize has checked for before it calls this. The callback
    // is handed on when a sign-in is needed, else called here if set.
    void Authenticate(SuccessCallback onSuccess)
    {
        Engine::Log::Warning("AchievementsManager: Authenticate");
        if (!socialManagerInstance->IsUserAuthenticated())
            socialManagerInstance->Authenticate(std::move(onSuccess));
        else if (onSuccess)
            onSuccess(true); // signed in already: that is a success
    }

    IAchievement* FindById(const std::string& id) const
    {
        return GetAchievement([&](const IAchievement& a) { return a.AchievementsId() == id; });
    }

    IAchievement* FindByReportId(const std::string& reportId) const
    {
        return GetAchievement([&](const IAchievement& a) { return a.AchievementsReportId() == reportId; });
    }

    static void SendAchievementEvent(const std::string& id, bool completed, bool notify)
    {
        EventSystemExtensions::SendEvent<AchievementEvent>(*EventSystem::Instance(), [&](AchievementEvent& e) {
            e.AchievementId = id;
            e.Completed = completed;
            e.ShouldDisplayNotification = notify;
        });
    }

    std::shared_ptr<ISocialManager> socialManagerInstance;
    // Points into this object: at defaultSettings until Initialize selects gameServicesSettings,
    // which it does only outside the editor. Just the address is taken here, so it does not matter
    // that defaultSettings is constructed later.
    const SocialSettings* currentSettings = &defaultSettings;

private:
    static void HandleAuthenticated() { OnAuthenticated.Invoke(); }
    static void HandleAuthentcationFailed() { OnAuthenticationFailed.Invoke(); }

    // The service's figure replaces the achievement's own, and each match sends an event that asks
    // for no notification. Service entries with no authored achievement are skipped.
    void HandleAchievementsLoaded()
    {
        for (const PlatformAchievement& platform : socialManagerInstance->Achievements()) {
            IAchievement* asset = FindByReportId(platform.id);
            if (!asset)
                continue;
            asset->Progress(static_cast<float>(platform.percentCompleted));
            SendAchievementEvent(asset->AchievementsId(), asset->Progress() == 100.0f, false);
        }
    }

    // Copies the service's figure over the local one when it has an entry for the id. No event is
    // sent here: the callback in ReportAchievement does that.
    void HandleAchievementReported(const std::string& reportId)
    {
        IAchievement* asset = FindByReportId(reportId);
        if (!asset)
            return;
        if (const PlatformAchievement* platform = socialManagerInstance->GetAchievement(reportId))
            asset->Progress(static_cast<float>(platform->percentCompleted));
    }

    // Shows at once when the user is signed in or the caller did not ask for a sign-in, so
    // authenticate = false shows even while signed out. Otherwise it initializes the social
    // manager and shows only on success.
    template <class Show>
    void ShowOverlay(bool authenticate, Show show)
    {
        if (!socialManagerInstance)
            return;
        if (socialManagerInstance->IsUserAuthenticated() || !authenticate) {
            show(*socialManagerInstance);
            return;
        }
        // The weak pointer keeps the waiting callback from holding the social manager alive: if
        // that is destroyed by then, nothing is shown.
        socialManagerInstance->Initialize(this, currentSettings,
                                          [weak = std::weak_ptr<ISocialManager>(socialManagerInstance), show](bool ok) {
                                              if (const auto social = weak.lock(); social && ok)
                                                  show(*social);
                                          });
    }

    SocialSettings defaultSettings;
};

} // namespace Qor::Platform::Social::Achievements
