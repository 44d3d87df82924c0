/*
 * Plays one authored sound at a time on an engine audio source. Play copies the sound's settings
 * to the source, starts one coroutine chosen by the loop type and returns a handle; the coroutine
 * starts entries through StartClip and yields while the source is playing. The number in use
 * changes with each Play and each return to the pool, and handles, job completions and fade
 * callbacks compare it so that they act only on the playback they were made for. Stop, Pause and
 * Continue act on the coroutine and the source together, since the one polls the other.
 */
#include "device/audio/audio_object_component.h"

#include "device/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "device/audio/volume_tween.h"
#include "engine/tween/float_tween.h"

#include <algorithm>

namespace Qor::Audio {

namespace {

// An entry without a clip counts as 0 seconds, which also makes its start offset and fade length
// 0.
float ClipLength(const AudioObjectClip& entry)
{
    const Engine::AudioClip* clip = entry.clip.Get();
    return clip ? clip->length : 0.0f;
}


} // namespace

// ----- handle --------------------------------------------------------------

AudioObjectHandle::AudioObjectHandle(AudioObjectComponent* player, std::uint64_t use) : player_(player), use_(use) {}

// Null when the player is gone or has moved on. A handle made for use 5 finds nothing once a new
// Play or a return to the pool has raised the player's number to 6, so the calls below cannot
// touch somebody else's playback.
AudioObjectComponent* AudioObjectHandle::Get() const
{
    AudioObjectComponent* player = player_.Get();
    return player && player->use == use_ ? player : nullptr;
}

// On false the callback is dropped without being called, whether the handle was stale or the
// player had nothing to stop.
bool AudioObjectHandle::Stop(bool immediately, std::function<void()> onCompleted) const
{
    AudioObjectComponent* player = Get();
    return player && player->Stop(immediately, std::move(onCompleted));
}

bool AudioObjectHandle::Pause() const
{
    AudioObjectComponent* player = Get();
    return player && player->Pause();
}

bool AudioObjectHandle::Continue() const
{
    AudioObjectComponent* player = Get();
    return player && player->Continue();
}

bool AudioObjectHandle::IsPlaying() const
{
    const AudioObjectComponent* player = Get();
    return player && player->IsPlaying();
}

void AudioObjectHandle::ModifyVolume(float multiplier) const
{
    if (AudioObjectComponent* player = Get())
        player->ModifyVolume(multiplier);
}

void AudioObjectHandle::Destroy() const
{
    if (AudioObjectComponent* player = Get())
        player->Destroy();
}

// ----- player --------------------------------------------------------------

void AudioObjectComponent::Awake()
{
    CachedComponent::Awake();
    if (!cachedAudio) {
        Engine::AudioSource* source = sceneObject()->GetComponent<Engine::AudioSource>();
        cachedAudio = source ? source : sceneObject()->AddComponent<Engine::AudioSource>();
    }
    // The flag keeps a repeated Awake from subscribing twice. The callbacks hold a handle and test
    // it, so an event that arrives after the component is gone does nothing.
    if (!registeredAudioManagerEvents) {
        const Engine::Handle<AudioObjectComponent> self(this);
        mutedToken = AudioManager::OnMuted.Subscribe([self](AudioObjectCategory* category) {
            if (self)
                self->HandleMuted(category);
        });
        volumeChangedToken = AudioManager::OnVolumeChanged.Subscribe([self](AudioObjectCategory* category) {
            if (self)
                self->HandleVolumeChanged(category);
        });
        registeredAudioManagerEvents = true;
    }
}

void AudioObjectComponent::HandleMuted(AudioObjectCategory* category)
{
    // Categories are matched by identity, not by name. An inactive player skips the event; the
    // next Play reads the mute flag afresh.
    if (!sceneObject()->activeInHierarchy() || !currentAudioObject || !category || category != cachedCategory.get())
        return;
    if (Engine::AudioSource* source = cachedAudio.Get())
        source->mute = category->IsMuted();
}

void AudioObjectComponent::HandleVolumeChanged(AudioObjectCategory* category)
{
    if (!sceneObject()->activeInHierarchy() || !currentAudioObject || !category || category != cachedCategory.get())
        return;
    UpdateVolume();
}

// The product of sound, entry, category and manager volume, or 1 while nothing is loaded. With
// 0.8, 0.5, 0.5 and 1 the result is 0.2. The category factor already includes its user volume,
// authored volume and ducking.
float AudioObjectComponent::FinalVolume() const
{
    const AudioObject* sound = currentAudioObject.Get();
    if (!sound || !currentAudioClip)
        return 1.0f;
    const float categoryVolume = cachedCategory ? cachedCategory->FinalVolume() : 1.0f;
    return sound->volume * currentAudioClip->volume * categoryVolume * AudioManager::Volume();
}

void AudioObjectComponent::UpdateVolume()
{
    // The random offset is added after the product and before the multiplier: 0.2 with an offset
    // of 0.1 and a multiplier of 2 gives 0.6. Clamping catches a negative offset or a large
    // multiplier.
    if (Engine::AudioSource* source = cachedAudio.Get())
        source->volume = Engine::Mathf::Clamp01((FinalVolume() + currentRandomVolume) * currentVolumeMultiplier);
}

void AudioObjectComponent::ModifyVolume(float multiplier)
{
    // Replaces the earlier multiplier rather than adding to it, so passing 0.5 twice still halves
    // the volume once. Play and the return to the pool set it back to 1.
    currentVolumeMultiplier = multiplier;
    UpdateVolume();
}

void AudioObjectComponent::SetCustomCurve(Engine::AudioSourceCurveType type, const Engine::AnimationCurve& curve)
{
    if (Engine::AudioSource* source = cachedAudio.Get())
        source->SetCustomCurve(type, curve);
}

AudioObjectHandle AudioObjectComponent::Play(AudioObject* audioObject,
                                             std::function<void(AudioObjectComponent*)> onCompleted)
{
    Engine::AudioSource* source = cachedAudio.Get();
    // Nothing has been changed yet, so a failed call leaves a running playback alone. Its
    // completion callback is not called.
    if (!Engine::IsAlive(audioObject) || !source)
        return {};
    if (playbackCoroutine) {
        playbackCoroutine->KillCoroutine();
        playbackCoroutine.reset();
    }
    // From here on the handles and fade callbacks of the previous playback are stale.
    ++use;
    const AudioObjectHandle handle(this, use);
    currentAudioObject = audioObject;
    currentVolumeMultiplier = 1.0f;
    // Kept for the whole playback, because the event handlers compare against this object. Without
    // a category the sound plays unmuted with a category factor of 1.
    cachedCategory = AudioManager::Instance()->GetCategory(audioObject->Category());

    source->SetEnabled(true);
    source->loop = audioObject->loopType == LoopType::Clip;
    source->mute = cachedCategory && cachedCategory->IsMuted();
    source->minDistance = audioObject->minDistance;
    source->maxDistance = audioObject->maxDistance;
    source->rolloffMode = audioObject->rolloffMode;
    source->priority = audioObject->priority;
    source->bypassEffects = audioObject->bypassEffects;
    source->bypassListenerEffects = audioObject->bypassListenerEffects;
    source->bypassReverbZones = audioObject->bypassReverbZones;
    source->dopplerLevel = audioObject->dopplerLevel;
    source->ignoreListenerPause = audioObject->ignoreListenerPause;
    source->ignoreListenerVolume = audioObject->ignoreListenerVolume;
    source->spread = audioObject->Spread();
    source->velocityUpdateMode = audioObject->velocityUpdateMode;
    source->spatialBlend = audioObject->SpatialBlend();
    source->reverbZoneMix = audioObject->ReverbZoneMix();
    source->outputAudioMixerGroup = audioObject->outputAudioMixerGroup;
    if (source->rolloffMode == Engine::AudioRolloffMode::Custom)
        source->SetCustomCurve(Engine::AudioSourceCurveType::CustomRolloff, audioObject->rolloffCustomCurve);
    // Spread, spatial blend and reverb mix were set above to their value at time 0; the full
    // curves are handed over here. The rolloff curve is needed only in Custom mode.
    source->SetCustomCurve(Engine::AudioSourceCurveType::ReverbZoneMix, audioObject->reverbZoneMixCustomCurve);
    source->SetCustomCurve(Engine::AudioSourceCurveType::SpatialBlend, audioObject->panLevelCustomCurve);
    source->SetCustomCurve(Engine::AudioSourceCurveType::Spread, audioObject->spreadCustomCurve);

    isRunning = true;
    Engine::Routine body;
    switch (audioObject->loopType) {
    case LoopType::Clip:
        // With picking disabled the source itself loops entry 0. With a pick type PlayRandom
        // chooses anew after each entry, so the source must not loop. An empty list gives an empty
        // entry, and the body ends at once.
        if (audioObject->pickClipType == PickType::Disabled)
            body = PlayClip(audioObject->audioClips.empty() ? std::nullopt : std::optional(audioObject->audioClips[0]),
                            true, true, true);
        else
            body = PlayRandom();
        break;
    case LoopType::Sequence: body = PlaySequence(false, false, true); break;
    case LoopType::SequenceLoopLast: body = PlaySequence(true, false, true); break;
    case LoopType::SequenceRandomOrder: body = PlaySequence(false, true, true); break;
    case LoopType::SequenceOnce: body = PlaySequence(false, false, false); break;
    default: { // None, and any value that is no loop type
        // An index of -1 means the sound has no entries.
        const int index = GetRandomClip(*audioObject);
        body = PlayClip(index < 0 ? std::nullopt : std::optional(audioObject->audioClips[static_cast<std::size_t>(index)]),
                        false, true, true);
        break;
    }
    }

    const std::shared_ptr<Coroutine> job = Coroutine::Create(std::move(body), false);
    // A job killed for a newer use of this player reports its end to nobody.
    job->OnJobComplete.Add([self = Engine::Handle<AudioObjectComponent>(this), thisUse = use,
                            done = std::move(onCompleted)](bool) {
        AudioObjectComponent* player = self.Get();
        if (!player || player->use != thisUse)
            return;
        // Cleared before the callback runs: the callback may call Play on this player, and a reset
        // afterwards would drop the new job.
        player->playbackCoroutine.reset();
        if (done)
            done(player);
    });
    // Stored before the start, so that a body which ends without yielding can have its job cleared
    // by the completion handler instead of leaving a finished one here.
    playbackCoroutine = job;
    job->Start();
    return handle;
}

// Returns an index into the entries, or -1 when there are none. Callers must test for -1 before
// indexing.
int AudioObjectComponent::GetRandomClip(const AudioObject& audioObject)
{
    const int count = static_cast<int>(audioObject.audioClips.size());
    if (count == 0)
        return -1;
    switch (audioObject.pickClipType) {
    case PickType::Disabled: return 0;
    case PickType::Sequence: {
        // The position belongs to the player, not to the sound, and survives between playbacks.
        // The modulo fits it to the current list: a saved 4 with 3 entries returns 1 and saves 2.
        const int index = lastSequenceIndex % count;
        lastSequenceIndex = (index + 1) % count;
        return index;
    }
    case PickType::Random: {
        // The weights are not normalized: a draw at or above their sum falls to a uniform pick.
        const float r = Engine::Random::value();
        float sum = 0.0f;
        for (int i = 0; i < count; ++i) {
            sum += audioObject.audioClips[i].probability;
            if (r < sum)
                return i;
        }
        break;
    }
    case PickType::RandomNotTwice:
        Engine::Log::Warning("The audio clip pick type is not implemented yet: RandomNotTwice", this);
        break;
    case PickType::LoopStartingWithFirst:
        Engine::Log::Warning("The audio clip pick type is not implemented yet: LoopStartingWithFirst", this);
        break;
    }
    // Also serves the pick types that only log a warning above, and any value that is no pick
    // type.
    return Engine::Random::Range(0, count);
}

// Picks the starting entry of a sequence by weight. Unlike GetRandomClip, it scales down weights
// that sum to more than 1, and a draw beyond the total gives entry 0 instead of a uniform pick.
int AudioObjectComponent::GetRandomClipIndex(const AudioObject& audioObject) const
{
    const float r = Engine::Random::value();
    float sum = 0.0f;
    for (const AudioObjectClip& entry : audioObject.audioClips)
        sum += entry.probability;
    // Weights 1, 1 and 2 are divided by 4, giving running totals of 0.25, 0.5 and 1, so a draw of
    // 0.6 picks index 2. Weights 0.2 and 0.3 stay as they are, and a draw of 0.8 falls through to
    // 0. The minimum of 1 also avoids dividing by zero.
    const float scale = Engine::Mathf::Max(sum, 1.0f);
    float total = 0.0f;
    for (std::size_t i = 0; i < audioObject.audioClips.size(); ++i) {
        total += audioObject.audioClips[i].probability / scale;
        if (r < total)
            return static_cast<int>(i);
    }
    return 0;
}

// Each call draws a new random part, so one start must take the value once and share it.
float AudioObjectComponent::GetDelay(const AudioObjectClip& entry) const
{
    const AudioObject* sound = currentAudioObject.Get();
    return entry.delay + (sound ? sound->delay : 0.0f) + entry.randomDelay.RandomRange();
}

float AudioObjectComponent::GetPitch(const AudioObjectClip& entry) const
{
    return entry.pitch + entry.randomPitch.RandomRange();
}

// A missing source counts as silent, which lets the waiting loops of the routines end.
bool AudioObjectComponent::SourcePlaying() const
{
    const Engine::AudioSource* source = cachedAudio.Get();
    return source && source->isPlaying();
}

// Loads one entry into the source and starts it. The result is the source's own playing state
// after the start, and the routines treat false as an entry that could not be played.
bool AudioObjectComponent::StartClip(const AudioObjectClip& entry, bool loop, bool fadeIn, bool randomStart)
{
    Engine::AudioSource* source = cachedAudio.Get();
    if (!source)
        return false;
    // A copy, set before UpdateVolume because FinalVolume reads the entry's volume from it. Later
    // fades and volume changes use it too, independent of edits to the sound's list.
    currentAudioClip = entry;
    source->clip = entry.clip;
    source->SetTimeSamples(0);
    source->pitch = GetPitch(entry);
    source->panStereo = entry.pan;
    source->loop = loop;
    // Drawn once for each start and kept, so that later volume updates do not make the level jump.
    currentRandomVolume = entry.randomVolume.RandomRange();
    UpdateVolume();
    if (randomStart)
        if (const AudioObject* sound = currentAudioObject.Get())
            source->SetTime(ClipLength(entry) * sound->randomStartSample.RandomRange());
    const float delay = GetDelay(entry);
    if (delay > 0.0f)
        source->PlayDelayed(delay);
    else
        source->Play();
    // Must follow UpdateVolume, since the fade takes the source's current volume as its target. It
    // gets the same delay as the clip, so both begin together.
    if (fadeIn)
        FadeIn(delay);
    return source->isPlaying();
}

// Notes a failed entry and tells whether every entry has now failed. Callers clear the list when
// an entry starts, so only an unbroken run of failures counts. With 3 entries, failures at 0, 2, 0
// and 1 give true on the fourth call. The index must be below count.
bool AudioObjectComponent::AllEntriesFailed(std::vector<bool>& failed, int index, int count) const
{
    // Resizing keeps the marks already set and adds new entries as not failed.
    failed.resize(static_cast<std::size_t>(count));
    failed[static_cast<std::size_t>(index)] = true;
    if (std::find(failed.begin(), failed.end(), false) != failed.end())
        return false;
    const AudioObject* sound = currentAudioObject.Get();
    Engine::Log::Warning("AudioObjectComponent: no clip of '" + (sound ? sound->name() : std::string()) +
                             "' could be started; the playback stops",
                         this);
    return true;
}

// The entry is taken by value because the routine outlives the call that made it. With loop set,
// the body goes on until the source stops or the job is killed.
Engine::Routine AudioObjectComponent::PlayClip(std::optional<AudioObjectClip> entry, bool loop, bool fadeIn,
                                               bool randomStart)
{
    if (!entry || !StartClip(*entry, loop, fadeIn, randomStart))
        co_return;
    while (SourcePlaying())
        co_yield nullptr;
}

// Entries run inside this body rather than as nested routines, so that pausing or killing
// the job holds them too. An entry that cannot start waits a frame, so that a loop over
// failing entries never spins within one frame.
Engine::Routine AudioObjectComponent::PlayRandom()
{
    std::vector<bool> failed;
    for (bool first = true;; first = false) {
        // Fetched again each round, because the sound may have gone away while the routine was
        // waiting.
        const AudioObject* sound = currentAudioObject.Get();
        const int index = sound ? GetRandomClip(*sound) : -1;
        if (index < 0)
            co_return;
        const int count = static_cast<int>(sound->audioClips.size());
        const AudioObjectClip entry = sound->audioClips[static_cast<std::size_t>(index)];
        // Fade-in and random start apply to the first round only, even if that round's entry fails
        // to start.
        if (StartClip(entry, false, first, first)) {
            failed.clear();
            while (SourcePlaying())
                co_yield nullptr;
            // Goes to the next pick without a yield, so no extra frame passes between two entries.
            continue;
        }
        if (AllEntriesFailed(failed, index, count))
            co_return;
        co_yield nullptr;
    }
}

// Plays entries in order, or by random steps, until the mode ends it. The three flags make the
// four sequence loop types: hold the last entry, step at random, and wrap around at the end.
Engine::Routine AudioObjectComponent::PlaySequence(bool loopLast, bool random, bool loopSequence)
{
    const AudioObject* sound = currentAudioObject.Get();
    const int count = sound ? static_cast<int>(sound->audioClips.size()) : 0;
    if (count == 0)
        co_return;
    // Only these modes could go round forever over entries that fail, so only they count failures
    // and wait a frame. The others move forward to an end and skip a failed entry at once.
    const bool endless = loopSequence && !loopLast;
    int index = sound->pickClipType == PickType::Random ? GetRandomClipIndex(*sound) : 0;
    std::vector<bool> failed;
    for (;;) {
        sound = currentAudioObject.Get();
        // The sound may have gone or its list may have shrunk during the wait.
        if (!sound || index >= static_cast<int>(sound->audioClips.size()))
            co_return;
        const AudioObjectClip entry = sound->audioClips[static_cast<std::size_t>(index)];
        // Tied to entry 0 rather than to the first round: each time the sequence comes back to
        // entry 0 it fades in and draws a start position again, while a sequence that begins
        // elsewhere does neither.
        if (StartClip(entry, false, index == 0, index == 0)) {
            failed.clear();
            while (SourcePlaying())
                co_yield nullptr;
        } else if (endless) {
            if (AllEntriesFailed(failed, index, count))
                co_return;
            co_yield nullptr;
        }

        // A random step is taken from the current entry and wrapped below. With 4 entries, index 3
        // and a step of 2 give 5, which becomes 1. A step of 0 repeats the entry.
        const int next = index + (random ? Engine::Random::Range(0, count) : 1);
        // From the entry before the last on, the last entry plays and loops.
        if (loopLast && next >= count - 2) {
            sound = currentAudioObject.Get();
            // The count dates from the start of the routine, so the last index must be checked
            // against the list as it is now.
            if (!sound || count > static_cast<int>(sound->audioClips.size()))
                co_return;
            const AudioObjectClip last = sound->audioClips[static_cast<std::size_t>(count - 1)];
            if (StartClip(last, true, false, false))
                while (SourcePlaying())
                    co_yield nullptr;
            co_return;
        }
        // Ends the play-once mode after its last entry; the wrapping modes go on to the modulo.
        if (!loopSequence && next >= count)
            co_return;
        index = next % count;
    }
}

void AudioObjectComponent::FadeIn(float delay)
{
    Engine::AudioSource* source = cachedAudio.Get();
    if (!source || !currentAudioClip || !(currentAudioClip->fadeIn > 0.0f))
        return;
    // An older fade on this source would keep writing the volume against the new one.
    Engine::FloatTween::KillAll(source);
    const float target = source->volume;
    // Silent from now on, including during the delay before the clip is heard.
    source->volume = 0.0f;
    // The fade is never longer than the clip: 2 seconds on a half-second clip become 0.5.
    TweenVolume(source, target, Engine::Mathf::Min(ClipLength(*currentAudioClip), currentAudioClip->fadeIn))
        ->SetDelay(delay);
}

// The callback must not be empty, since it is called unchecked when there is nothing to fade. In
// that case it runs before this method returns.
void AudioObjectComponent::FadeOut(std::function<void()> onCompleted)
{
    Engine::AudioSource* source = cachedAudio.Get();
    if (!source || !currentAudioClip || !(currentAudioClip->fadeOut > 0.0f)) {
        onCompleted();
        return;
    }
    Engine::FloatTween::KillAll(source);
    TweenVolume(source, 0.0f, Engine::Mathf::Min(ClipLength(*currentAudioClip), currentAudioClip->fadeOut))
        ->OnComplete(std::move(onCompleted));
}

bool AudioObjectComponent::Stop(bool immediately, std::function<void()> onCompleted)
{
    // A second Stop on the same playback returns false, so it neither raises OnStopped again nor
    // starts another fade.
    if (!isRunning)
        return false;
    isRunning = false;
    // During shutdown the flag is cleared, but no event is raised and no callback runs.
    if (IsApplicationShuttingDown())
        return false;
    // Raised when the stop is requested; with a fade-out the source is still audible at this
    // point.
    OnStopped.Invoke(this);
    if (immediately) {
        StopInternal();
        if (onCompleted)
            onCompleted();
        return true;
    }
    // The fade may end after the player was recycled; it then stops nothing.
    FadeOut([self = Engine::Handle<AudioObjectComponent>(this), thisUse = use, done = std::move(onCompleted)] {
        if (AudioObjectComponent* player = self.Get(); player && player->use == thisUse)
            player->StopInternal();
        // Called even if the player has moved on, so the requester still learns that the fade has
        // ended.
        if (done)
            done();
    });
    return true;
}

void AudioObjectComponent::StopInternal()
{
    if (Engine::AudioSource* source = cachedAudio.Get())
        source->Stop();
    // Without this a sequence would take the silent source for a finished entry and start the next
    // one.
    if (playbackCoroutine) {
        playbackCoroutine->KillCoroutine();
        playbackCoroutine.reset();
    }
}

bool AudioObjectComponent::Pause()
{
    if (isPaused)
        return false;
    // The routine is held along with the source; left running, it could take the paused source for
    // a finished clip and move on.
    if (playbackCoroutine)
        playbackCoroutine->Pause();
    if (Engine::AudioSource* source = cachedAudio.Get())
        source->Pause();
    isPaused = true;
    return true;
}

bool AudioObjectComponent::Continue()
{
    // Keeps a stray call from restarting a source that was not paused, since resuming goes through
    // Play.
    if (!isPaused)
        return false;
    if (playbackCoroutine)
        playbackCoroutine->Continue();
    if (Engine::AudioSource* source = cachedAudio.Get())
        source->Play();
    isPaused = false;
    return true;
}

// Suspends the playback with the application and brings it back at the same sample. A playback
// that was already paused is left alone both ways, so returning to the application does not resume
// it.
void AudioObjectComponent::OnApplicationPause(bool paused)
{
    Engine::AudioSource* source = cachedAudio.Get();
    if (!source)
        return;
    if (!paused) {
        if (prePausePlaying) {
            // The position is restored first, because Continue starts the source.
            source->SetTimeSamples(prePauseTimeSamples);
            Continue();
        }
        return;
    }
    if (!playbackCoroutine) {
        prePausePlaying = false;
        return;
    }
    prePausePlaying = !playbackCoroutine->IsPaused();
    if (prePausePlaying) {
        // Read before the source is stopped, while the position is still that of the running clip.
        prePauseTimeSamples = source->timeSamples();
        source->Stop();
        Pause();
    }
}

void AudioObjectComponent::Update()
{
    // Follows the target by copying its pose each frame. Without a target, or once it is gone, the
    // player stays where it is.
    if (const Engine::Transform* target = parent.Get())
        cachedTransform()->SetPositionAndRotation(target->position(), target->rotation());
}

void AudioObjectComponent::OnReturnedToPool()
{
    // Cleared first, so a Stop called from an OnRecycled subscriber finds nothing to stop.
    isRunning = false;
    if (playbackCoroutine) {
        playbackCoroutine->KillCoroutine();
        playbackCoroutine.reset();
    }
    parent.Reset();
    // Subscribers run while the sound, the category and the handles of the ending use are still in
    // place. The events are emptied afterwards, so they hear nothing of the next use.
    OnRecycled.Invoke(this);
    OnRecycled.Clear();
    OnStopped.Clear();
    OnDestroyed.Clear();
    // Handles and callbacks of the ended use go stale from here on.
    ++use;
    if (Engine::AudioSource* source = cachedAudio.Get()) {
        source->Stop();
        source->clip = nullptr;
        source->SetTime(0.0f);
        // A fade left running would change the volume of the next sound played here.
        Engine::FloatTween::KillAll(source);
    }
    cachedCategory.reset();
    isPaused = false;
    currentAudioClip.reset();
    // Without a sound the volume and mute handlers ignore manager events until the next Play.
    currentAudioObject.Reset();
    prePausePlaying = false;
    currentVolumeMultiplier = 1.0f;
}

void AudioObjectComponent::OnDestroy()
{
    if (playbackCoroutine) {
        playbackCoroutine->KillCoroutine();
        playbackCoroutine.reset();
    }
    // Subscribers are not told during shutdown, when the objects they would reach may be going
    // away too.
    if (!IsApplicationShuttingDown())
        OnDestroyed.Invoke(this);
    // Gives up the subscriptions taken in Awake.
    mutedToken.Reset();
    volumeChangedToken.Reset();
}

} // namespace Qor::Audio
