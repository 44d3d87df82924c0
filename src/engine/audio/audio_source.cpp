/*
 * Runs each source as a small state machine, stopped, delayed or playing, with pausing as a
 * separate flag, and keeps a playback clock beside the backend's voice. Play and PlayDelayed
 * register the source with the runtime's AudioClock, which advances it once per frame; a delay
 * that runs out starts the voice there. Reaching the end, losing the clip or hearing from the
 * backend that the voice has ended leads to Stop, and the clock then drops the source.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {

// Advances the clocks of the runtime's sounding sources once a frame, with the
// animation phase, on unscaled time.
struct AudioClock {
    AudioClock()
    {
        // The hook captures this, so the clock must keep its address for as long as the hook can
        // run.
        Runtime::Current().AddPhaseHook(FramePhase::Animation, [this] { Tick(Time::unscaledDeltaTime()); });
    }

    static AudioClock& Current() { return Runtime::Current().Service<AudioClock>(); }

    void Track(AudioSource* source)
    {
        for (const auto& tracked : sources)
            if (tracked == source)
                return;
        sources.emplace_back(source);
    }

    void Tick(float deltaTime)
    {
        // Iterating over a copy keeps the loop valid if Track appends to sources meanwhile; a
        // source added that way waits for the next tick.
        const std::vector<Handle<AudioSource>> snapshot = sources;
        for (const auto& source : snapshot) {
            if (!source)
                continue;
            source->Advance(deltaTime);
            // The handle is tested again because the source may have gone away during Advance.
            if (source)
                source->RemoveIfDone();
        }
        std::erase_if(sources, [](const Handle<AudioSource>& s) { return !s || s->state_ == AudioSource::State::Stopped; });
    }

    std::vector<Handle<AudioSource>> sources;
};

void AudioSource::SetCustomCurve(AudioSourceCurveType type, AnimationCurve curve)
{
    const auto index = static_cast<std::size_t>(type);
    if (index < customCurves_.size())
        customCurves_[index] = std::move(curve);
}

const AnimationCurve& AudioSource::GetCustomCurve(AudioSourceCurveType type) const
{
    // Gives an out-of-range type an empty curve that outlives the call, since a reference is
    // returned.
    static const AnimationCurve none;
    const auto index = static_cast<std::size_t>(type);
    return index < customCurves_.size() ? customCurves_[index] : none;
}

void AudioSource::SetTime(float seconds)
{
    // NaN would pass through the clamp and stay in position_.
    if (std::isnan(seconds))
        return;
    const AudioClip* current = clip.Get();
    position_ = current ? std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(current->length)) : 0.0;
}

int AudioSource::timeSamples() const
{
    const AudioClip* current = clip.Get();
    if (!current)
        return 0;
    // At 44100 Hz, 1.5 seconds give sample 66150.
    const double samples = std::floor(position_ * current->frequency);
    if (!(samples > 0.0))
        return 0;
    return samples >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(samples);
}

void AudioSource::SetTimeSamples(int samples)
{
    const AudioClip* current = clip.Get();
    if (current && current->frequency > 0)
        SetTime(static_cast<float>(static_cast<double>(samples) / current->frequency));
}

bool AudioSource::CanPlay()
{
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", this);
        return false;
    }
    return clip.Get() != nullptr;
}

void AudioSource::Play()
{
    if (!CanPlay())
        return;
    // Only a pause of the same clip is resumed; if the clip was changed meanwhile, the old voice
    // is stopped and a new one started.
    if (paused_ && state_ != State::Stopped && voiceClip_ == clip.Get()) {
        UnPause();
        return;
    }
    if (state_ == State::Playing)
        Audio::backend().Stop(*this);
    // Set before StartVoice, whose failure path calls Stop: the backend is then not asked twice to
    // stop the old voice.
    state_ = State::Stopped;
    paused_ = false;
    StartVoice();
}

void AudioSource::PlayDelayed(float delay)
{
    // Zero, negative and NaN delays all start at once.
    if (!(delay > 0.0f)) {
        Play();
        return;
    }
    if (!CanPlay())
        return;
    if (state_ == State::Playing)
        Audio::backend().Stop(*this);
    state_ = State::Delayed;
    paused_ = false;
    delayLeft_ = delay;
    voiceClip_ = clip;
    startFrame_ = Time::frameCount();
    AudioClock::Current().Track(this);
}

// Reads clip afresh, so a delayed start uses the clip assigned when the wait ends. A missing clip
// or a refusal by the backend resets the source through Stop.
bool AudioSource::StartVoice()
{
    AudioClip* current = clip.Get();
    if (!current) {
        Stop();
        return false;
    }
    // A position set earlier may lie beyond this clip: 8 seconds in a 5-second clip becomes 5.
    position_ = std::clamp(position_, 0.0, static_cast<double>(current->length));
    voiceClip_ = current;
    if (!Audio::backend().Start(*this)) {
        Log::Warning("AudioSource: the clip '" + current->name() + "' could not be started", this);
        Stop();
        return false;
    }
    state_ = State::Playing;
    startFrame_ = Time::frameCount();
    AudioClock::Current().Track(this);
    return true;
}

void AudioSource::Stop()
{
    // A delayed source has no backend voice yet, so only a playing one is reported.
    if (state_ == State::Playing)
        Audio::backend().Stop(*this);
    state_ = State::Stopped;
    paused_ = false;
    position_ = 0.0;
    voiceClip_.Reset();
}

void AudioSource::Pause()
{
    if (state_ == State::Stopped || paused_)
        return;
    // For a delayed source the flag alone is enough, because Advance returns early and the
    // remaining delay stands still.
    paused_ = true;
    if (state_ == State::Playing)
        Audio::backend().Pause(*this);
}

void AudioSource::UnPause()
{
    if (!paused_)
        return;
    paused_ = false;
    if (state_ == State::Playing)
        Audio::backend().Resume(*this);
}

// Leaves the source's own state, position and clock untouched.
void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale)
{
    if (!Engine::IsAlive(oneShot)) {
        Log::Warning("PlayOneShot was called with a null audio clip", this);
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", this);
        return;
    }
    if (!Audio::backend().PlayOneShot(*this, *oneShot, volumeScale))
        Log::Warning("AudioSource: the clip '" + oneShot->name() + "' could not be started", this);
}

AudioSource* AudioSource::PlayClipAtPoint(AudioClip* clip, const Vector3& position, float volume)
{
    if (!Engine::IsAlive(clip)) {
        Log::Warning("PlayClipAtPoint was called with a null audio clip");
        return nullptr;
    }
    SceneObject* object = SceneObject::Create("Clip at point");
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->spatialBlend = 1.0f;
    source->removeWhenDone_ = true;
    source->Play();
    // A voice that failed to start may never have been tracked, so the clock would not remove its
    // object; this call does.
    source->RemoveIfDone();
    return source;
}

void AudioSource::RemoveIfDone()
{
    if (removeWhenDone_ && state_ == State::Stopped)
        Object::Destroy(sceneObject());
}

void AudioSource::OnEnable()
{
    if (playOnAwake && clip)
        Play();
}

void AudioSource::Advance(float deltaTime)
{
    // The frame's delta covers time before a voice started in this frame, so counting begins with
    // the next one.
    if (state_ == State::Stopped || paused_ || Time::frameCount() <= startFrame_)
        return;
    double elapsed = deltaTime;
    if (state_ == State::Delayed) {
        delayLeft_ -= elapsed;
        if (delayLeft_ > 0.0)
            return;
        // Carries the overshoot into playback: with 0.010 seconds left and a delta of 0.016, the
        // clip advances by 0.006.
        elapsed = -delayLeft_;
        if (!StartVoice())
            return;
    }
    const AudioClip* current = voiceClip_.Get();
    if (!current) {
        Stop();
        return;
    }
    const double length = current->length;
    position_ += elapsed * (std::isfinite(pitch) ? pitch : 0.0f);
    if (loop && length > 0.0) {
        // In a 3-second loop, 3.2 becomes 0.2 and, with negative pitch, -0.5 becomes 2.5. A clip
        // of zero length takes the other branch and stops even when looping.
        position_ -= std::floor(position_ / length) * length;
    } else if (position_ >= length || position_ < 0.0) {
        Stop();
        return;
    }
    if (!Audio::backend().Update(*this))
        Stop();
}

} // namespace Engine
