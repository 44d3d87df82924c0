/*
 * Bridges an achievement asset to the count kept under its id in the player record: setting a
 * count stores it, then hands it to the achievements manager to report.
 */
#include "online/achievements/mw_achievement.h"

#include "engine/core/log.h"
#include "game/player/local_player.h"
#include "game/player/player_record.h"
#include "online/achievements/mw_achievements_manager.h"

namespace Mewsly {

bool MWAchievement::HasValidTarget() const
{
    if (targetValue >= 1)
        return true;
    // The flag is mutable, so this const check can log once per object.
    if (!reportedBadTarget_) {
        reportedBadTarget_ = true;
        Engine::Log::Error("MWAchievement '" + id + "' has a target of " + std::to_string(targetValue) +
                           "; it needs at least 1 and reports nothing");
    }
    return false;
}

std::int32_t MWAchievement::CurrentValue() const
{
    LocalPlayer* player = LocalPlayer::Instance();
    const auto record = player ? player->Record() : nullptr;
    if (!record)
        return 0;
    const auto& counts = record->AchievementProgress();
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

void MWAchievement::CurrentValue(std::int32_t value)
{
    LocalPlayer* player = LocalPlayer::Instance();
    const auto record = player ? player->Record() : nullptr;
    if (!record) {
        Engine::Log::Warning("MWAchievement: no player record to count '" + id + "' in");
        return;
    }
    record->AchievementProgress()[id] = value;
    // The count is stored before this check, so an asset with a bad target still counts but
    // reports nothing.
    if (HasValidTarget())
        MWAchievementsManager::CheckAchievement(id, CurrentValue(), targetValue, true);
}

float MWAchievement::Progress() const
{
    // Keeps a zero target out of the division. A count of 3 with a target of 12 gives 0.25; a
    // count past the target gives more than 1.
    if (targetValue < 1)
        return 0.0f;
    return static_cast<float>(CurrentValue()) / static_cast<float>(targetValue);
}

} // namespace Mewsly
