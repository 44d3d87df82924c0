/*
 * Keeps an authored achievement's pending flag and progress in the preferences, under a fixed
 * prefix followed by the id, so two assets with the same id share one record. Nothing is held in
 * the object: a missing key reads as not pending and as progress 0.
 */
#include "online/achievements/serialized_achievement.h"

#include "device/localization/localizer.h"
#include "device/prefs/player_prefs_manager.h"
#include "engine/prefs/player_prefs.h"

namespace Qor::Platform::Social::Achievements {

bool SerializedAchievement::IsReportPending() const
{
    return PlayerPrefsManager::GetBool(ReportedKeyPrefix + id, false);
}

void SerializedAchievement::IsReportPending(bool pending) { PlayerPrefsManager::SetBool(ReportedKeyPrefix + id, pending); }

float SerializedAchievement::Progress() const { return PlayerPrefsManager::GetFloat(ProgressKeyPrefix + id, 0.0f); }

void SerializedAchievement::Progress(float progress) { PlayerPrefsManager::SetFloat(ProgressKeyPrefix + id, progress); }

// With localize off the authored text itself is returned, so it needs no localization entry.
std::string SerializedAchievement::Title() const
{
    return localize ? Qor::Localization::Localizer::Get(title) : title;
}

std::string SerializedAchievement::Description() const
{
    return localize ? Qor::Localization::Localizer::Get(description) : description;
}

void SerializedAchievement::Reset()
{
    // With the keys gone, both getters fall back to their defaults, false and 0.
    Engine::PlayerPrefs::DeleteKey(ProgressKeyPrefix + id);
    Engine::PlayerPrefs::DeleteKey(ReportedKeyPrefix + id);
    Engine::PlayerPrefs::DeleteKey(PercentKeyPrefix + id);
}

} // namespace Qor::Platform::Social::Achievements
