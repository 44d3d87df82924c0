#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"

#include <array>

namespace Engine {

enum class AudioRolloffMode : int { Logarithmic = 0, Linear = 1, Custom = 2 };
enum class AudioVelocityUpdateMode : int { Auto = 0, Fixed = 1, Dynamic = 2 };
enum class AudioSourceCurveType : int { CustomRolloff = 0, SpatialBlend = 1, ReverbZoneMix = 2, Spread = 3 };

// A player of one clip at a time, with its own clock on unscaled time: the position
// advances by the frame's unscaled delta times the pitch, from the frame after the start
// on. A clip that does not loop stops at its end and rewinds. The output is the current
// backend's (Audio::backend()); its settings are plain fields that the backend reads.
class AudioSource : public Component {
    RTTR_ENABLE(Component)
public:
    Handle<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f; // the output limits it to 0..1
    float pitch = 1.0f;  // playback rate; a rate that is no number holds the clock
    bool mute = false;
    float panStereo = 0.0f;
    // Plays the clip whenever the source is enabled.
    bool playOnAwake = true;

    // Settings kept for the output.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    int priority = 128;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    float spatialBlend = 0.0f;
    float reverbZoneMix = 1.0f;
    AudioVelocityUpdateMode velocityUpdateMode = AudioVelocityUpdateMode::Auto;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    Handle<AudioMixerGroup> outputAudioMixerGroup;

    void SetCustomCurve(AudioSourceCurveType type, AnimationCurve curve);
    // An empty curve for a type out of range.
    const AnimationCurve& GetCustomCurve(AudioSourceCurveType type) const;

    // The position in the clip, kept between plays until a stop or a natural end rewinds
    // it. Setting it limits it to the clip's length; without a clip it stays 0.
    float time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    // Starts the clip at the current position, or resumes a paused source. A source that
    // is not active and enabled does not play (logged), nor does one without a clip, nor
    // one whose clip the backend cannot start (logged).
    void Play();
    // Plays after the delay; isPlaying is true while it waits. A delay that is not
    // positive plays at once. A start that fails after the delay just ends.
    void PlayDelayed(float delay);
    void Stop();
    void Pause();
    void UnPause();
    // The clip once, beside the source's own clip; it changes neither clip nor isPlaying.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    // Plays the clip once at the point and volume, on a new fully 3D source on an object of
    // its own. That object destroys itself once the clip has ended by the source's clock
    // (so time scale and frame rate do not shorten the sound), or at once when the clip
    // cannot start. Answers the new source; null, with a warning, without a clip.
    static AudioSource* PlayClipAtPoint(AudioClip* clip, const Vector3& position, float volume = 1.0f);
    // Sounding or waiting for a delayed start, and not paused.
    bool isPlaying() const { return state_ != State::Stopped && !paused_; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend struct AudioClock;
    enum class State { Stopped, Delayed, Playing };

    bool CanPlay();
    bool StartVoice();
    void Advance(float deltaTime);
    // A source of PlayClipAtPoint: removes its object once it has stopped.
    void RemoveIfDone();

    std::array<AnimationCurve, 4> customCurves_;
    State state_ = State::Stopped;
    bool paused_ = false;
    double position_ = 0.0;
    double delayLeft_ = 0.0;
    int startFrame_ = 0;
    Handle<AudioClip> voiceClip_;
    bool removeWhenDone_ = false;
};

} // namespace Engine
