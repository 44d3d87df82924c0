#pragma once

#include "device/audio/audio_object.h"

#include <optional>
#include <string>
#include <vector>

namespace Qor::Audio {

// A named group of sounds with a user volume and a mute flag kept in the preference
// store, an authored volume, and a ducking factor changed while the game runs. The
// stored settings are read once and then kept; every write goes to the store and is
// flushed at once.
class AudioObjectCategory {
public:
    std::string name; // compared exactly
    float volume = 1.0f;
    float duckingVolume = 1.0f;
    std::vector<Engine::Handle<AudioObject>> audioObjects;

    AudioObjectCategory() = default;
    explicit AudioObjectCategory(std::string id) : name(std::move(id)) {}

    const std::string& Name() const { return name; }
    const std::vector<Engine::Handle<AudioObject>>& AudioObjects() const { return audioObjects; }
    float DuckingVolume() const { return duckingVolume; }
    void SetDuckingVolume(float value) { duckingVolume = value; }

    // The user volume under "AudioCategoryVolume" + name; 1 when none is stored.
    float Volume() const;
    void SetVolume(float value);
    // The mute flag under "AudioCategoryIsMuted" + name; false when none is stored.
    bool IsMuted() const;
    void SetIsMuted(bool value);
    // User volume × authored volume × ducking factor.
    float FinalVolume() const { return Volume() * volume * duckingVolume; }

private:
    const std::string& VolumeKey() const;
    const std::string& MutedKey() const;

    mutable std::string audioCategoryIsMutedName;
    mutable std::string audioCategoryVolumeName;
    mutable std::optional<float> cachedCategoryVolume;
    mutable std::optional<bool> cachedIsMuted;
};

} // namespace Qor::Audio
