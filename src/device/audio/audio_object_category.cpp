/*
 * Backs a category's user volume and mute flag with preference entries whose keys are built from
 * the name on first need. The getters ask the store until a value is cached, and the setters fill
 * the same cache, so later reads need no store access.
 */
#include "device/audio/audio_object_category.h"

#include "device/prefs/player_prefs_manager.h"

namespace Qor::Audio {

using Platform::PlayerPrefsManager;

const std::string& AudioObjectCategory::VolumeKey() const
{
    // Built once: a name changed after this still reads and writes the old key.
    if (audioCategoryVolumeName.empty())
        audioCategoryVolumeName = "AudioCategoryVolume" + name;
    return audioCategoryVolumeName;
}

const std::string& AudioObjectCategory::MutedKey() const
{
    if (audioCategoryIsMutedName.empty())
        audioCategoryIsMutedName = "AudioCategoryIsMuted" + name;
    return audioCategoryIsMutedName;
}

float AudioObjectCategory::Volume() const
{
    if (!cachedCategoryVolume)
        cachedCategoryVolume = PlayerPrefsManager::GetFloat(VolumeKey(), 1.0f);
    return *cachedCategoryVolume;
}

// The value is stored and cached as passed, without clamping.
void AudioObjectCategory::SetVolume(float value)
{
    PlayerPrefsManager::SetFloat(VolumeKey(), value);
    PlayerPrefsManager::Save();
    cachedCategoryVolume = value;
}

bool AudioObjectCategory::IsMuted() const
{
    if (!cachedIsMuted)
        cachedIsMuted = PlayerPrefsManager::GetBool(MutedKey(), false);
    return *cachedIsMuted;
}

void AudioObjectCategory::SetIsMuted(bool value)
{
    PlayerPrefsManager::SetBool(MutedKey(), value);
    PlayerPrefsManager::Save();
    cachedIsMuted = value;
}

} // namespace Qor::Audio
