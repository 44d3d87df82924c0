#pragma once

#include "device/audio/audio_object.h"
#include "device/audio/audio_object_component.h"
#include "engine/audio/audio_source.h"
#include "engine/math/animation_curve.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Audio {

// Plays one sound through the audio manager for the object it sits on, with optional
// per-object settings of the engine source. With threeD set the player follows the
// object; otherwise it plays at the manager.
class AudioObjectSource : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    Engine::Handle<AudioObject> audioObject;
    bool playOnAwake = false;
    bool threeD = false;
    bool useCustomAttributes = false; // apply the settings below to the player
    float volume = 1.0f;              // authored; nothing reads it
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
    Engine::AnimationCurve panLevelCustomCurve{{0.0f, 1.0f}};
    Engine::AnimationCurve spreadCustomCurve{{0.0f, 0.0f}};
    Engine::AnimationCurve reverbZoneMixCustomCurve{{0.0f, 1.0f}};
    Engine::Handle<Engine::AudioMixerGroup> outputAudioMixerGroup;

    // Stops the current player at once and plays the sound, or audioObject when none is given.
    virtual void Play(AudioObject* sound = nullptr);
    // Stops the current player without callback and forgets it.
    void Stop(bool immediately);
    void Pause() const { currentAudio.Pause(); }
    void Continue() const { currentAudio.Continue(); }
    // The pool's return hook: stops the player at once and forgets it.
    void OnReturnedToPool() { Stop(true); }

    // The player of the last Play; empty once it was recycled or destroyed.
    const AudioObjectHandle& CurrentAudio() const { return currentAudio; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyCustomAttributes(AudioObjectComponent& player) const;

    AudioObjectHandle currentAudio;
    bool wasPlaying = false;
};

} // namespace Qor::Audio
