#include "online/mw_achievements_manager.h"

#include "engine/core/log.h"
#include "engine/services/games_service.h"
#include "game/player/local_player.h"

#include <algorithm>
#include <cstdint>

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
    auto& progress = LocalPlayer::Instance()->Record()->AchievementProgress();
    std::int32_t& count = progress[achievementId];
    const std::int64_t wanted = increment ? std::int64_t{count} + value : value;
    count = static_cast<std::int32_t>(std::clamp<std::int64_t>(wanted, INT32_MIN, INT32_MAX));
    Engine::GamesService::Current().ReportProgress(achievementId, count);
    LocalPlayer::Instance()->SavePlayer();
    return true;
}

} // namespace Mewsly
