#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/asset.h"
#include "engine/math/animation_curve.h"
#include "foundation/math/min_max.h"

#include <string>
#include <vector>

namespace Qor::Audio {

// Which clip entry of a sound plays.
enum class PickType : int { Disabled = 0, Sequence = 1, Random = 2, RandomNotTwice = 3, LoopStartingWithFirst = 4 };

// How the entries of a sound follow each other.
enum class LoopType : int { None = 0, Clip = 1, Sequence = 2, SequenceLoopLast = 3, SequenceRandomOrder = 4, SequenceOnce = 5 };

// The category a sound plays in: "Sfx", "Music", or the sound's own category name.
enum class CategoryType : int { Sfx = 0, Music = 1, Custom = 2 };

// One clip entry of a sound. Volumes are factors, times are seconds of game time.
struct AudioObjectClip {
    std::string name; // a label for authors
    Engine::Handle<Engine::AudioClip> clip;
    float volume = 1.0f;
    General::MinMaxFloat randomVolume; // an offset added to the final volume
    float delay = 0.0f;
    General::MinMaxFloat randomDelay;
    float pan = 0.0f; // -1 left to 1 right
    float probability = 1.0f; // weight of the Random pick
    float pitch = 1.0f;
    General::MinMaxFloat randomPitch; // an offset added to the pitch
    float fadeIn = 0.0f;  // 0: none
    float fadeOut = 0.0f; // on a soft stop; 0: none
};

// An authored sound: its clip entries, how they are picked and looped, its category, its
// limit of simultaneous playbacks and the settings of the engine source that plays it.
class AudioObject : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    float volume = 1.0f;
    float delay = 0.0f; // added to every entry's delay
    float playbackInterval = 0.0f; // authored; nothing reads it
    int maxSimultaneousPlaybacks = 0; // 0 or less: no limit
    bool stopOnSceneLoad = true; // authored; nothing reads it
    PickType pickClipType = PickType::Disabled;
    LoopType loopType = LoopType::None;
    General::MinMaxFloat randomStartSample; // start position as a fraction of the clip length
    std::vector<AudioObjectClip> audioClips;
    CategoryType categoryType = CategoryType::Sfx;
    std::string category = "Custom"; // the category name when categoryType is Custom
    Engine::AudioRolloffMode rolloffMode = Engine::AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    Engine::AudioVelocityUpdateMode velocityUpdateMode = Engine::AudioVelocityUpdateMode::Auto;
    float dopplerLevel = 1.0f;
    bool bypassReverbZones = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    int priority = 128;
    Engine::AnimationCurve rolloffCustomCurve{{0.0f, 1.0f}, {0.0f, 0.0f}};
    Engine::AnimationCurve panLevelCustomCurve{{0.0f, 0.0f}};
    Engine::AnimationCurve spreadCustomCurve{{0.0f, 0.0f}};
    Engine::AnimationCurve reverbZoneMixCustomCurve{{0.0f, 1.0f}};
    Engine::Handle<Engine::AudioMixerGroup> outputAudioMixerGroup;

    // "Sfx", "Music", or the category field.
    std::string Category() const;
    // The spread, spatial-blend and reverb-zone-mix curves at time 0.
    float Spread() const { return spreadCustomCurve.Evaluate(0.0f); }
    float SpatialBlend() const { return panLevelCustomCurve.Evaluate(0.0f); }
    float ReverbZoneMix() const { return reverbZoneMixCustomCurve.Evaluate(0.0f); }
    // The asset's name, the key of the manager's lookup by name.
    const std::string& Name() const { return name(); }
    // One of the four curves by the source's curve kind; null for any other kind.
    const Engine::AnimationCurve* GetCustomCurve(Engine::AudioSourceCurveType type) const;
};

} // namespace Qor::Audio
