#pragma once

#include "engine/audio/audio_sample_buffer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

// How one voice sounds; the backend derives it from its source each frame.
struct AudioVoiceSettings {
    float gain = 1.0f;  // every volume factor multiplied; 0 when muted
    float pitch = 1.0f; // playback rate; a rate that is no number holds the voice
    float pan = 0.0f;   // -1 left .. 1 right
    bool loop = false;
    bool paused = false;
};

// Mixes the sounding voices into an interleaved output buffer. The main thread starts,
// changes and stops voices while the audio thread renders: every call takes the mixer's
// lock, and the samples are shared read-only, so neither side sees a half-made change.
//
// Each voice reads its samples at its own position, advanced per output frame by the pitch
// times the clip's rate over the output's, with linear interpolation between neighbours.
// A mono clip feeds both sides; a clip of more channels gives its first two. The pan is a
// balance: it lowers the far side linearly and leaves the near one whole. A voice that does
// not loop ends when its position leaves the clip; one that loops wraps around.
class AudioMixer {
public:
    // Channels of the output: 1 (both sides averaged) or more (left and right first, the
    // rest silent). Rates and channel counts that make no sense fall back to 44100 Hz stereo.
    AudioMixer(int frequency, int channels);

    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    // Starts (or restarts) the voice at the frame of the samples; null samples are refused.
    bool Play(int voice, std::shared_ptr<const AudioSampleBuffer> samples, double startFrame, const AudioVoiceSettings& settings);
    // Changes a voice's settings; an unknown or ended voice is left alone.
    void Set(int voice, const AudioVoiceSettings& settings);
    void Stop(int voice);
    void StopAll();
    // Started and not yet ended or stopped.
    bool IsSounding(int voice) const;
    // The voice's position in frames of its samples; 0 for an unknown voice.
    double Position(int voice) const;
    std::size_t voiceCount() const;

    // Fills the buffer (whole frames of `channels()` samples) with the mix, clamped to -1..1.
    void Render(std::span<float> output);
    // The same mix as signed 16-bit samples.
    void Render(std::span<std::int16_t> output);

private:
    struct Voice {
        std::shared_ptr<const AudioSampleBuffer> samples;
        double position = 0.0;
        AudioVoiceSettings settings;
    };

    // Render's work, under the lock.
    void Mix(std::span<float> output);
    // Adds the voice into the stereo scratch; false once it has ended.
    bool MixVoice(Voice& voice, std::size_t frames);

    int frequency_;
    int channels_;
    mutable std::mutex mutex_;
    std::map<int, Voice> voices_;
    std::vector<float> stereo_; // left, right per output frame
    std::vector<float> scratch_; // float output behind the 16-bit render
};

} // namespace Engine
