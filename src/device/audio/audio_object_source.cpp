/*
 * Starts sounds through the audio manager and steers the latest playback through a handle. The
 * handle goes stale once its player is reused, so the calls here need no check of their own before
 * pausing, resuming or stopping. Disabling pauses the playback and remembers whether it was
 * playing, and enabling resumes it only in that case.
 */
#include "device/audio/audio_object_source.h"

#include "device/audio/audio_manager.h"

namespace Qor::Audio {

void AudioObjectSource::Awake()
{
    CachedComponent::Awake();
    if (playOnAwake && audioObject)
        Play(audioObject.Get());
}

void AudioObjectSource::OnEnable()
{
    CachedComponent::OnEnable();
    if (wasPlaying)
        currentAudio.Continue();
}

void AudioObjectSource::OnDisable()
{
    // Must be read before Pause: a paused playback no longer counts as playing, so the other order
    // would never resume it.
    wasPlaying = currentAudio.IsPlaying();
    currentAudio.Pause();
}

void AudioObjectSource::OnDestroy()
{
    if (!IsApplicationShuttingDown())
        currentAudio.Stop(true);
}

void AudioObjectSource::Play(AudioObject* sound)
{
    currentAudio.Stop(true);
    // Set even when the manager returns an empty handle; Continue in OnEnable then does nothing.
    wasPlaying = true;
    currentAudio = AudioManager::Play(sound ? sound : audioObject.Get(), threeD ? cachedTransform() : nullptr);
    if (AudioObjectComponent* player = currentAudio.Get(); player && useCustomAttributes)
        ApplyCustomAttributes(*player);
}

void AudioObjectSource::Stop(bool immediately)
{
    currentAudio.Stop(immediately);
    currentAudio = {};
}

void AudioObjectSource::ApplyCustomAttributes(AudioObjectComponent& player) const
{
    player.SetMinDistance(minDistance);
    player.SetMaxDistance(maxDistance);
    player.SetRolloffMode(rolloffMode);
    player.SetPriority(priority);
    player.SetBypassEffects(bypassEffects);
    player.SetBypassListenerEffects(bypassListenerEffects);
    player.SetBypassReverbZones(bypassReverbZones);
    player.SetDopplerLevel(dopplerLevel);
    player.SetIgnoreListenerPause(ignoreListenerPause);
    player.SetIgnoreListenerVolume(ignoreListenerVolume);
    // The player takes one spread value, the curve at 0, and further down the whole curve as well.
    player.SetSpread(spreadCustomCurve.Evaluate(0.0f));
    player.SetVelocityUpdateMode(velocityUpdateMode);
    if (rolloffMode == Engine::AudioRolloffMode::Custom)
        player.SetCustomCurve(Engine::AudioSourceCurveType::CustomRolloff, rolloffCustomCurve);
    player.SetCustomCurve(Engine::AudioSourceCurveType::ReverbZoneMix, reverbZoneMixCustomCurve);
    player.SetCustomCurve(Engine::AudioSourceCurveType::SpatialBlend, panLevelCustomCurve);
    player.SetCustomCurve(Engine::AudioSourceCurveType::Spread, spreadCustomCurve);
    player.SetOutputAudioMixerGroup(outputAudioMixerGroup.Get());
}

} // namespace Qor::Audio
