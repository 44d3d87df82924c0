/*
 * Turns counts into achievement reports and the end of the sign-in into the move to the main
 * scene. ChangeProgress sets a count, whose setter calls back into CheckAchievement, and then
 * saves the player; the percentage goes on through ReportAchievement. On start a stored preference
 * decides whether to sign in, and a finished or skipped sign-in leads to AuthenticationComplete,
 * which stores the preference and may start the scene load.
 */
#include "online/achievements/mw_achievements_manager.h"

#include "device/prefs/player_prefs_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/games_service.h"
#include "foundation/utilities/scene_utility.h"
#include "game/player/local_player.h"
#include "online/achievements/mw_achievement.h"
#include "online/social/games_service_plugin.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Mewsly {

using Qor::Platform::PlayerPrefsManager;

bool MWAchievementsManager::IsAuthenticated()
{
    // The cast to Base selects the inherited member function; on this class the same name finds
    // this static method, which would recurse. Before the first Initialize the platform's service
    // is asked instead.
    if (MWAchievementsManager* manager = Instance(); manager && manager->HasBeenInitialized())
        return static_cast<const Base*>(manager)->IsAuthenticated();
    return Engine::GamesService::Current().IsAuthenticated();
}

bool MWAchievementsManager::ChangeProgress(const std::string& achievementId, std::int32_t value, bool increment)
{
    MWAchievementsManager* manager = Instance();
    MWAchievement* target = nullptr;
    if (manager)
        for (IAchievement* achievement : manager->Achievements())
            if (achievement->AchievementsId() == achievementId)
                if ((target = dynamic_cast<MWAchievement*>(achievement)))
                    break;
    // Also reached when the id belongs only to an achievement that is not an MWAchievement, as the
    // search passes over those.
    if (!target) {
        Engine::Log::Warning("MWAchievementsManager: no game achievement '" + achievementId + "' to count");
        return false;
    }
    // The sum is made in 64 bits and clamped, so a count of 2147483647 plus 1 stays at 2147483647
    // instead of overflowing.
    if (increment)
        value = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{target->CurrentValue()} + value, INT32_MIN, INT32_MAX));
    // The setter stores and reports the count; the save comes after it so that it includes the new
    // value.
    target->CurrentValue(value);
    if (LocalPlayer* player = LocalPlayer::Instance())
        player->SavePlayer();
    return true;
}

void MWAchievementsManager::CheckAchievement(const std::string& id, std::int32_t current, std::int32_t target,
                                             bool notify)
{
    MWAchievementsManager* manager = Instance();
    if (!manager || manager->HasUnlockedAchievement(id))
        return;
    manager->ReportAchievement(id, CalculateProgress(current, target), notify);
}

void MWAchievementsManager::UnlockAchievement(const std::string& id, bool notify)
{
    if (MWAchievementsManager* manager = Instance(); manager && !manager->HasUnlockedAchievement(id))
        manager->ReportAchievement(id, 100.0f, notify);
}

void MWAchievementsManager::LockAchievement(const std::string& id)
{
    if (MWAchievementsManager* manager = Instance(); manager && manager->HasUnlockedAchievement(id))
        manager->ReportAchievement(id, 0.0f, true);
}

float MWAchievementsManager::CalculateProgress(std::int32_t current, std::int32_t target)
{
    // Avoids dividing by zero. The operands are made floats so that 3 of 4 gives 75, not the 0 of
    // integer division; 5 of 4 gives 125, as there is no cap.
    if (target == 0)
        return 0.0f;
    return static_cast<float>(current) / static_cast<float>(target) * 100.0f;
}

void MWAchievementsManager::Initialize(Qor::Platform::Social::SuccessCallback onSuccess)
{
    using Qor::Platform::Social::GamesServicePlugin;
    // The client is configured before Base::Initialize starts the social manager; without the
    // plugin this step is skipped.
    if (const auto client = Qor::Platform::NativePlugins::Find<GamesServicePlugin>(
            Qor::Platform::Social::GPGSSocialPlatformManager::ClientPluginName))
        client->Initialize(GamesServicePlugin::Configuration{true});
    Base::Initialize(std::move(onSuccess));
}

void MWAchievementsManager::OnAwake()
{
    Base::OnAwake();
    // The events are the class's: subscribed once, they reach whichever manager is the
    // instance, so no handler outlives the one it was made for.
    static bool subscribed = false;
    if (subscribed)
        return;
    subscribed = true;
    OnAuthenticated.Add([] {
        if (MWAchievementsManager* manager = Instance())
            manager->AuthenticationComplete(true);
    });
    OnAuthenticationFailed.Add([] {
        if (MWAchievementsManager* manager = Instance())
            manager->AuthenticationComplete(false);
    });
}

void MWAchievementsManager::OnStart()
{
    const bool logIn = PlayerPrefsManager::GetBool(LogInAutomaticallyKey, true);
    // Skipping the sign-in still goes through AuthenticationComplete, since that is what starts
    // the load of the main scene.
    if (!logIn || !LoginOnAwake()) {
        AuthenticationComplete(false);
        return;
    }
    // The result is ignored: the achievement checks run after a failed sign-in too, and the scene
    // load hangs on the authentication events, not on this callback.
    Initialize([](bool) {
        if (MWAchievementsManager* manager = Instance()) {
            manager->CheckPendingAchievements();
            manager->CheckAllAchievements(false);
        }
    });
}

bool MWAchievementsManager::GetAchievementsIdForReport(const IAchievement& achievement, std::string& reportId)
{
    const auto* game = dynamic_cast<const MWAchievement*>(&achievement);
    if (!game) {
        Engine::Log::Error("MWAchievementsManager: '" + achievement.AchievementsId() +
                           "' is not a game achievement; it is not reported");
        // False stops ReportAchievement before it changes the progress or sends anything.
        return false;
    }
    reportId = game->GameServicesId();
    return true;
}

void MWAchievementsManager::ResendPending(IAchievement& achievement)
{
    auto* game = dynamic_cast<MWAchievement*>(&achievement);
    if (!game) {
        Base::ResendPending(achievement);
        return;
    }
    // The percentage is worked out again from the present count, which may have moved since the
    // failed report.
    if (game->HasValidTarget())
        CheckAchievement(game->AchievementsId(), game->CurrentValue(), game->TargetValue(), false);
}

void MWAchievementsManager::AuthenticationComplete(bool authenticated)
{
    // A failed or skipped sign-in stores false, so the next start skips the automatic sign-in
    // unless the preference is set again.
    PlayerPrefsManager::SetBool(LogInAutomaticallyKey, authenticated);
    // A routine already held keeps a second authentication event from starting another load, and a
    // sign-in made outside the first scene leaves the player where they are.
    if (loadingSceneRoutine || Engine::SceneManager::GetActiveScene().name() != FirstSceneName)
        return;
    loadingSceneRoutine = Qor::Coroutine::Create(LoadMainScene());
}

Engine::Routine MWAchievementsManager::LoadMainScene()
{
    co_yield Engine::WaitForSeconds{MainSceneDelay};
    Engine::Log::Info(std::string("MWAchievementsManager: loading '") + MainSceneName + "'");
    Qor::Utilities::SceneUtility::LoadScene(MainSceneName);
}

} // namespace Mewsly
