#pragma once

#include "device/audio/audio_object.h"
#include "engine/audio/audio_source.h"
#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "foundation/jobs/coroutine.h"
#include "foundation/jobs/ipausable.h"
#include "foundation/singletons/cached_component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Qor::Audio {

class AudioObjectCategory;
class AudioObjectComponent;

// A kept reference to one playback of a pooled player. Players are reused: once the
// player went back to its pool, or plays again for someone else, the handle reads null
// and its operations do nothing, so it can never steer another playback.
class AudioObjectHandle {
public:
    AudioObjectHandle() = default;

    // The player while it still serves this playback, else null.
    AudioObjectComponent* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

    // The player's operations; false (or nothing) once the handle is stale.
    bool Stop(bool immediately, std::function<void()> onCompleted = nullptr) const;
    bool Pause() const;
    bool Continue() const;
    bool IsPlaying() const;
    void ModifyVolume(float multiplier) const;
    void Destroy() const;

private:
    friend class AudioObjectComponent;
    AudioObjectHandle(AudioObjectComponent* player, std::uint64_t use);

    Engine::Handle<AudioObjectComponent> player_;
    std::uint64_t use_ = 0;
};

// The player of one sound: lives on a pooled scene object with one engine source, plays
// the sound's entries as a routine job, fades, pauses, follows a parent transform, stops
// and reports its end. The audio manager starts it.
class AudioObjectComponent : public CachedComponent, public IPausable {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using PlayerEvent = Engine::Callback<void(AudioObjectComponent*)>;

    // Raised once when the player object goes back to the pool.
    PlayerEvent OnRecycled;
    // Raised when the player object is destroyed (not during shutdown).
    PlayerEvent OnDestroyed;
    // Raised when a running playback is stopped.
    PlayerEvent OnStopped;

    // Starts a playback. onCompleted runs when the playback job ends, whether it ran out
    // or was killed; a playback that cannot start ends inside this call.
    AudioObjectHandle Play(AudioObject* audioObject, std::function<void(AudioObjectComponent*)> onCompleted);
    // Stops a running playback, fading out over the entry's fade-out time unless
    // immediately. False, without calling onCompleted, when it is not running.
    bool Stop(bool immediately, std::function<void()> onCompleted = nullptr);
    // Stops at once, without callback.
    void Destroy() { Stop(true); }

    bool IsPaused() const override { return isPaused; }
    bool Pause() override;
    bool Continue() override;

    // An extra factor on the volume.
    void ModifyVolume(float multiplier);
    // Applies the volume to the source; the manager calls it after ducking changes.
    void UpdateVolume();

    // The pool's return hook.
    void OnReturnedToPool();

    // The entry now playing, or null.
    const AudioObjectClip* CurrentAudioClip() const { return currentAudioClip ? &*currentAudioClip : nullptr; }
    AudioObject* CurrentAudioObject() const { return currentAudioObject.Get(); }
    // The transform the player follows, or null.
    Engine::Transform* Parent() const { return parent.Get(); }
    void SetParent(Engine::Transform* value) { parent = value; }
    // Set by Play; cleared by Stop and by the return to the pool.
    bool IsRunning() const { return isRunning; }
    // A playback job exists and is not paused.
    bool IsPlaying() const { return playbackCoroutine && !playbackCoroutine->IsPaused(); }
    // Sound volume × entry volume × category volume × master volume; 1 without a sound or entry.
    float FinalVolume() const;
    // The engine source; callers may set its volume directly.
    Engine::AudioSource* audioSource() const { return cachedAudio.Get(); }

    // The settings of the engine source.
    float MinDistance() const { return Read(&Engine::AudioSource::minDistance); }
    void SetMinDistance(float value) { Write(&Engine::AudioSource::minDistance, value); }
    float MaxDistance() const { return Read(&Engine::AudioSource::maxDistance); }
    void SetMaxDistance(float value) { Write(&Engine::AudioSource::maxDistance, value); }
    Engine::AudioRolloffMode RolloffMode() const { return Read(&Engine::AudioSource::rolloffMode); }
    void SetRolloffMode(Engine::AudioRolloffMode value) { Write(&Engine::AudioSource::rolloffMode, value); }
    int Priority() const { return Read(&Engine::AudioSource::priority); }
    void SetPriority(int value) { Write(&Engine::AudioSource::priority, value); }
    bool BypassEffects() const { return Read(&Engine::AudioSource::bypassEffects); }
    void SetBypassEffects(bool value) { Write(&Engine::AudioSource::bypassEffects, value); }
    bool BypassListenerEffects() const { return Read(&Engine::AudioSource::bypassListenerEffects); }
    void SetBypassListenerEffects(bool value) { Write(&Engine::AudioSource::bypassListenerEffects, value); }
    bool BypassReverbZones() const { return Read(&Engine::AudioSource::bypassReverbZones); }
    void SetBypassReverbZones(bool value) { Write(&Engine::AudioSource::bypassReverbZones, value); }
    float DopplerLevel() const { return Read(&Engine::AudioSource::dopplerLevel); }
    void SetDopplerLevel(float value) { Write(&Engine::AudioSource::dopplerLevel, value); }
    bool IgnoreListenerPause() const { return Read(&Engine::AudioSource::ignoreListenerPause); }
    void SetIgnoreListenerPause(bool value) { Write(&Engine::AudioSource::ignoreListenerPause, value); }
    bool IgnoreListenerVolume() const { return Read(&Engine::AudioSource::ignoreListenerVolume); }
    void SetIgnoreListenerVolume(bool value) { Write(&Engine::AudioSource::ignoreListenerVolume, value); }
    float Spread() const { return Read(&Engine::AudioSource::spread); }
    void SetSpread(float value) { Write(&Engine::AudioSource::spread, value); }
    Engine::AudioVelocityUpdateMode VelocityUpdateMode() const { return Read(&Engine::AudioSource::velocityUpdateMode); }
    void SetVelocityUpdateMode(Engine::AudioVelocityUpdateMode value) { Write(&Engine::AudioSource::velocityUpdateMode, value); }
    float Pitch() const { return Read(&Engine::AudioSource::pitch); }
    void SetPitch(float value) { Write(&Engine::AudioSource::pitch, value); }
    Engine::AudioMixerGroup* OutputAudioMixerGroup() const { return Read(&Engine::AudioSource::outputAudioMixerGroup).Get(); }
    void SetOutputAudioMixerGroup(Engine::AudioMixerGroup* value)
    {
        Write(&Engine::AudioSource::outputAudioMixerGroup, Engine::Handle<Engine::AudioMixerGroup>(value));
    }
    void SetCustomCurve(Engine::AudioSourceCurveType type, const Engine::AnimationCurve& curve);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    friend class AudioObjectHandle;

    template <class V>
    V Read(V Engine::AudioSource::*setting) const
    {
        const Engine::AudioSource* source = cachedAudio.Get();
        return source ? source->*setting : V{};
    }
    template <class V>
    void Write(V Engine::AudioSource::*setting, V value)
    {
        if (Engine::AudioSource* source = cachedAudio.Get())
            source->*setting = value;
    }

    // The index of the entry the sound's pick rule chooses, or -1 without entries.
    int GetRandomClip(const AudioObject& audioObject);
    // The first entry of a sequence with the Random pick, by weight.
    int GetRandomClipIndex(const AudioObject& audioObject) const;
    float GetDelay(const AudioObjectClip& entry) const;
    float GetPitch(const AudioObjectClip& entry) const;
    void FadeIn(float delay);
    void FadeOut(std::function<void()> onCompleted);
    void StopInternal();
    bool SourcePlaying() const;

    // Starts one entry on the source; true when the source then plays.
    bool StartClip(const AudioObjectClip& entry, bool loop, bool fadeIn, bool randomStart);
    // Marks an entry of an endless playback as failed; true once every entry has failed
    // since the last one that started (logged).
    bool AllEntriesFailed(std::vector<bool>& failed, int index, int count) const;
    Engine::Routine PlayClip(std::optional<AudioObjectClip> entry, bool loop, bool fadeIn, bool randomStart);
    Engine::Routine PlayRandom();
    Engine::Routine PlaySequence(bool loopLast, bool random, bool loopSequence);

    void HandleMuted(AudioObjectCategory* category);
    void HandleVolumeChanged(AudioObjectCategory* category);

    std::optional<AudioObjectClip> currentAudioClip;
    Engine::Handle<AudioObject> currentAudioObject;
    bool isPaused = false;
    Engine::Handle<Engine::Transform> parent;
    bool isRunning = false;
    Engine::Handle<Engine::AudioSource> cachedAudio;
    std::shared_ptr<Coroutine> playbackCoroutine;
    std::shared_ptr<AudioObjectCategory> cachedCategory;
    int prePauseTimeSamples = 0;
    bool prePausePlaying = false;
    int lastSequenceIndex = 0; // kept when the player is recycled
    float currentRandomVolume = 0.0f;
    float currentVolumeMultiplier = 1.0f;
    bool registeredAudioManagerEvents = false;
    Engine::ScopedCallbackToken mutedToken;
    Engine::ScopedCallbackToken volumeChangedToken;
    // Counts the uses of this player; a handle or callback of an earlier use is stale.
    std::uint64_t use = 0;
};

} // namespace Qor::Audio
