/*
 * Stands in for the games service with the achievements of the owning manager and the stored
 * preferences. Initialization goes straight to a successful sign-in, which loads the list at once;
 * reports then change that list in memory.
 */
#include "online/social/editor_social_platform_manager.h"

#include "engine/prefs/player_prefs.h"
#include "online/achievements/i_achievements_manager.h"
#include "online/social/editor_achievement.h"

#include <algorithm>

namespace Qor::Platform::Social {

void EditorSocialPlatformManager::Initialize(IAchievementsManager* owner, const SocialSettings* settings,
                                             SuccessCallback onSuccess)
{
    InitializeCommon(owner, settings);
    if (onSuccess)
        onSuccess(true);
    // Sets the state that IsUserAuthenticated reads, then loads the list, so the owner must
    // already be stored.
    ProcessAuthentication(true);
}

void EditorSocialPlatformManager::LoadAchievements()
{
    std::vector<PlatformAchievement> loaded;
    if (Manager())
        for (Achievements::IAchievement* achievement : Manager()->Achievements()) {
            Achievements::EditorAchievement entry;
            entry.id = achievement->AchievementsReportId();
            // Two ids are in play: the report id names the list entry, the other one forms the
            // preference key. A missing preference reads as 0.
            entry.percentCompleted = Engine::PlayerPrefs::GetFloat(PercentKeyPrefix + achievement->AchievementsId(), 0);
            loaded.push_back(entry.ToPlatform());
        }
    ProcessLoadedAchievements(std::move(loaded));
}

void EditorSocialPlatformManager::ReportAchievementProgress(const std::string& id, float progress, bool notify,
                                                            ReportedCallback onReported)
{
    const auto entry =
        std::find_if(achievements.begin(), achievements.end(), [&](const PlatformAchievement& a) { return a.id == id; });
    const bool found = entry != achievements.end();
    if (found) {
        // Replaces the percentage and does not add to it; the preference is not written.
        entry->percentCompleted = progress;
        entry->completed = progress >= 100;
        NotifyAchievementReported(id);
    }
    // Answered for an unlisted id too, with false.
    if (onReported)
        onReported(found, id, progress, notify);
}

void EditorSocialPlatformManager::ResetAchievements()
{
    // Each achievement resets itself; the cached list is not touched here.
    if (Manager())
        for (Achievements::IAchievement* achievement : Manager()->Achievements())
            achievement->Reset();
}

} // namespace Qor::Platform::Social
