/*
 * Stores achievement counts in the local player's record, passes them on to the games service, and
 * starts the timed move from the first scene to the main one. Progress calls are static and work
 * on the player record, while the scene change uses a coroutine handle kept in the manager
 * instance.
 */
#include "online/mw_achievements_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/games_service.h"
#include "foundation/utilities/scene_utility.h"
#include "game/player/local_player.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Mewsly {

bool MWAchievementsManager::IsAuthenticated()
{
    return Engine::GamesService::Current().IsAuthenticated();
}

bool MWAchievementsManager::ChangeProgress(const std::string& achievementId, std::int32_t value, bool increment)
{
    if (achievementId.empty()) {
        Engine::Log::Warning("MWAchievementsManager: an achievement without an id is not counted");
        return false;
    }
    LocalPlayer* player = LocalPlayer::Instance();
    auto& progress = player->Record()->AchievementProgress();
    // The lookup creates a missing entry with count 0, and the reference lets the assignment below
    // write straight into the record.
    std::int32_t& count = progress[achievementId];
    // Added in 64 bits so the sum cannot overflow before it is clamped: 2147483647 plus 5 stays
    // 2147483647.
    const std::int64_t wanted = increment ? std::int64_t{count} + value : value;
    count = static_cast<std::int32_t>(std::clamp<std::int64_t>(wanted, INT32_MIN, INT32_MAX));
    if (count != 0)
        Engine::GamesService::Current().ReportProgress(achievementId, count);
    // Saved after the count is written, also when the count is 0 and was not reported.
    player->SavePlayer();
    return true;
}

void MWAchievementsManager::OnStart()
{
    // No sign-in is tried at start-up yet: the game goes on to "Main" as after a failed
    // one, and the preference that remembers the outcome of a sign-in is left alone.
    LoadMainSceneOnce();
}

void MWAchievementsManager::LoadMainSceneOnce()
{
    // The stored handle blocks a second start even after the routine has ended.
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
