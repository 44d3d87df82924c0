/*
 * Turns the state of audio sources into mixer voices. A source's instance id keys an entry with
 * one voice for its own clip, a list of one-shot voices and a pause flag. Start and PlayOneShot
 * fill that entry, and Update, called repeatedly, sends the source's present settings to the mixer
 * through Apply and tells when the clip's voice has ended. Voice numbers come from one counter
 * shared by clips and one-shots, so the two cannot collide in the mixer.
 */
#include "engine/audio/mixing_audio_backend.h"

#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Engine {

namespace {

// The finite test comes first because std::clamp would hand a NaN through. Factor(1.5, 1) gives 1,
// Factor(-0.2, 1) gives 0. With HUGE_VALF as the upper bound just the lower limit counts.
float Factor(float value, float high)
{
    return std::isfinite(value) ? std::clamp(value, 0.0f, high) : 0.0f;
}

} // namespace

MixingAudioBackend::MixingAudioBackend(int frequency, int channels) : mixer_(frequency, channels) {}

AudioVoiceSettings MixingAudioBackend::Settings(const AudioSource& source, float volumeScale, bool loop, bool paused)
{
    // The source's volume stops at 1 but the scale and the group do not: volume 0.5, scale 3 and
    // group 0.8 give a gain of 1.2.
    float gain = source.mute ? 0.0f : Factor(source.volume, 1.0f) * Factor(volumeScale, HUGE_VALF);
    if (const AudioMixerGroup* group = source.outputAudioMixerGroup.Get())
        gain *= Factor(group->volume, HUGE_VALF);
    return {gain, source.pitch, source.panStereo, loop, paused};
}

bool MixingAudioBackend::Start(const AudioSource& source)
{
    const AudioClip* clip = source.clip.Get();
    if (!clip)
        return false;
    SourceVoices& voices = sources_[source.GetInstanceID()];
    // A restart replaces the clip's own voice and leaves the one-shots sounding.
    if (voices.voice != kNoVoice)
        mixer_.Stop(voices.voice);
    voices.voice = kNoVoice;
    voices.paused = false;
    if (const auto& samples = clip->sampleData()) {
        const int voice = nextVoice_++;
        // Seconds become a sample position: 1.5 s at 44100 Hz starts at 66150.
        const double start = static_cast<double>(source.time()) * samples->frequency;
        if (mixer_.Play(voice, samples, start, Settings(source, 1.0f, source.loop, false)))
            voices.voice = voice;
    }
    return true;
}

void MixingAudioBackend::Stop(const AudioSource& source)
{
    const auto found = sources_.find(source.GetInstanceID());
    if (found == sources_.end())
        return;
    mixer_.Stop(found->second.voice);
    for (const OneShot& oneShot : found->second.oneShots)
        mixer_.Stop(oneShot.voice);
    sources_.erase(found);
}

void MixingAudioBackend::Pause(const AudioSource& source)
{
    if (const auto found = sources_.find(source.GetInstanceID()); found != sources_.end()) {
        found->second.paused = true;
        Apply(source, found->second);
    }
}

void MixingAudioBackend::Resume(const AudioSource& source)
{
    if (const auto found = sources_.find(source.GetInstanceID()); found != sources_.end()) {
        found->second.paused = false;
        Apply(source, found->second);
    }
}

bool MixingAudioBackend::Update(const AudioSource& source)
{
    const auto found = sources_.find(source.GetInstanceID());
    if (found == sources_.end())
        return true;
    SourceVoices& voices = found->second;
    Apply(source, voices);
    if (voices.voice == kNoVoice || mixer_.IsSounding(voices.voice))
        return true;
    // Forgetting the voice makes the end reported once; the next Update answers true.
    voices.voice = kNoVoice;
    return false;
}

bool MixingAudioBackend::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale)
{
    const auto& samples = clip.sampleData();
    if (!samples)
        return true; // silence; nothing to keep
    // Sources that only ever played one-shots are never stopped here: forget those gone quiet.
    for (auto entry = sources_.begin(); entry != sources_.end();) {
        // The sweep runs before this source's entry is looked up below, since it may erase that
        // very entry and a reference taken earlier would dangle.
        SourceVoices& other = entry->second;
        std::erase_if(other.oneShots, [this](const OneShot& oneShot) { return !mixer_.IsSounding(oneShot.voice); });
        entry = other.voice == kNoVoice && other.oneShots.empty() ? sources_.erase(entry) : std::next(entry);
    }
    SourceVoices& voices = sources_[source.GetInstanceID()];
    const int voice = nextVoice_++;
    // A one-shot begun on a paused source starts paused too.
    if (!mixer_.Play(voice, samples, 0.0, Settings(source, volumeScale, false, voices.paused)))
        return false;
    voices.oneShots.push_back({voice, volumeScale});
    Apply(source, voices);
    return true;
}

void MixingAudioBackend::Apply(const AudioSource& source, SourceVoices& voices)
{
    if (voices.voice != kNoVoice)
        mixer_.Set(voices.voice, Settings(source, 1.0f, source.loop, voices.paused));
    std::erase_if(voices.oneShots, [&](const OneShot& oneShot) { return !mixer_.IsSounding(oneShot.voice); });
    for (const OneShot& oneShot : voices.oneShots)
        mixer_.Set(oneShot.voice, Settings(source, oneShot.volumeScale, false, voices.paused));
}

} // namespace Engine
