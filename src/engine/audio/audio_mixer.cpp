/*
 * Mixes voices, keyed by an integer id, into a stereo scratch buffer and converts that to the
 * output's channel count and sample format. Play, Set and Stop edit the voice map under the mutex
 * that both Render overloads hold for a whole block, so a change takes effect between blocks. Mix
 * walks the map, MixVoice adds one voice and moves its position, and a voice that has ended is
 * erased during the walk.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Engine {

namespace {

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

} // namespace

AudioMixer::AudioMixer(int frequency, int channels)
    : frequency_(frequency > 0 ? frequency : 44100), channels_(channels > 0 ? channels : 2)
{
}

bool AudioMixer::Play(int voice, std::shared_ptr<const AudioSampleBuffer> samples, double startFrame,
                      const AudioVoiceSettings& settings)
{
    if (!samples || samples->channels <= 0 || samples->frequency <= 0)
        return false;
    std::lock_guard lock(mutex_);
    // Replacing the entry restarts a voice whose id is already in use, with the new position and
    // settings.
    voices_.insert_or_assign(voice, Voice{std::move(samples), std::isfinite(startFrame) ? startFrame : 0.0, settings});
    return true;
}

void AudioMixer::Set(int voice, const AudioVoiceSettings& settings)
{
    std::lock_guard lock(mutex_);
    if (auto found = voices_.find(voice); found != voices_.end())
        found->second.settings = settings;
}

void AudioMixer::Stop(int voice)
{
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void AudioMixer::StopAll()
{
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool AudioMixer::IsSounding(int voice) const
{
    std::lock_guard lock(mutex_);
    return voices_.contains(voice);
}

double AudioMixer::Position(int voice) const
{
    std::lock_guard lock(mutex_);
    const auto found = voices_.find(voice);
    return found == voices_.end() ? 0.0 : found->second.position;
}

std::size_t AudioMixer::voiceCount() const
{
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::Render(std::span<float> output)
{
    std::lock_guard lock(mutex_);
    Mix(output);
}

// The caller must hold mutex_. It is not recursive, so calling a public method from here would
// deadlock.
void AudioMixer::Mix(std::span<float> output)
{
    const auto outChannels = static_cast<std::size_t>(channels_);
    const std::size_t frames = output.size() / outChannels;
    stereo_.assign(frames * 2, 0.0f);
    for (auto voice = voices_.begin(); voice != voices_.end();)
        voice = MixVoice(voice->second, frames) ? std::next(voice) : voices_.erase(voice);

    // Clears the channels beyond the first two and any tail too short for a whole frame: 5 samples
    // in stereo make 2 frames and one silent sample.
    std::fill(output.begin(), output.end(), 0.0f);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Clamping follows the summing of all voices, so loud voices can still cancel each other
        // out before the limit applies.
        const float left = std::clamp(stereo_[frame * 2], -1.0f, 1.0f);
        const float right = std::clamp(stereo_[frame * 2 + 1], -1.0f, 1.0f);
        float* out = output.data() + frame * outChannels;
        if (outChannels == 1) {
            out[0] = 0.5f * (left + right);
        } else {
            out[0] = left;
            out[1] = right;
        }
    }
}

void AudioMixer::Render(std::span<std::int16_t> output)
{
    std::lock_guard lock(mutex_);
    scratch_.resize(output.size());
    Mix(std::span<float>(scratch_));
    // Full scale maps symmetrically, 1 to 32767 and -1 to -32767.
    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] = static_cast<std::int16_t>(std::lround(scratch_[i] * 32767.0f));
}

bool AudioMixer::MixVoice(Voice& voice, std::size_t frames)
{
    const AudioSampleBuffer& buffer = *voice.samples;
    const std::size_t length = buffer.frames();
    if (length == 0)
        return false;
    const AudioVoiceSettings& settings = voice.settings;
    // A paused voice stays in the map and keeps its position.
    if (settings.paused)
        return true;

    const double end = static_cast<double>(length);
    // A 22050 Hz clip at pitch 1 in a 44100 Hz output advances 0.5 frames per output frame. A
    // negative pitch reads backwards.
    const double step = static_cast<double>(Finite(settings.pitch, 0.0f)) * buffer.frequency / frequency_;
    const float gain = std::max(Finite(settings.gain, 0.0f), 0.0f);
    const float pan = std::clamp(Finite(settings.pan, 0.0f), -1.0f, 1.0f);
    // With pan 0.5 the left side is halved and the right side keeps the full gain.
    const float leftGain = gain * (pan > 0.0f ? 1.0f - pan : 1.0f);
    const float rightGain = gain * (pan < 0.0f ? 1.0f + pan : 1.0f);
    const auto channels = static_cast<std::size_t>(buffer.channels);
    const std::size_t second = channels > 1 ? 1 : 0;

    for (std::size_t frame = 0; frame < frames; ++frame) {
        double& position = voice.position;
        if (position < 0.0 || position >= end) {
            if (!settings.loop)
                return false;
            // Floor wraps in both directions: in a clip of 100 frames, 250 becomes 50 and -0.25
            // becomes 99.75.
            position -= std::floor(position / end) * end;
            // A tiny negative position plus the length can round to the length itself, which would
            // index past the last frame.
            if (position >= end) // a rounding step below zero
                position = 0.0;
        }
        const auto index = static_cast<std::size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        // Past the last frame a looping voice blends into its first, another holds its last.
        const std::size_t next = index + 1 < length ? index + 1 : (settings.loop ? 0 : index);
        const float* a = buffer.samples.data() + index * channels;
        const float* b = buffer.samples.data() + next * channels;
        const float left = a[0] + (b[0] - a[0]) * fraction;
        const float right = a[second] + (b[second] - a[second]) * fraction;
        stereo_[frame * 2] += left * leftGain;
        stereo_[frame * 2 + 1] += right * rightGain;
        position += step;
    }
    // Checking again after the block reports a voice that has just run out as ended now, without
    // waiting for another render.
    return settings.loop || (voice.position >= 0.0 && voice.position < end);
}

} // namespace Engine
