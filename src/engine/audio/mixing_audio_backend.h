#pragma once

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_mixer.h"

#include <unordered_map>
#include <vector>

namespace Engine {

// An output that sounds: each source's voice and its one-shots are voices of a mixer, whose
// settings follow the source every frame (volume limited to 0..1, times its mixer group's
// volume, silenced while muted; pitch; stereo pan; loop). Something else pulls the mix out of
// `mixer()`, on whatever thread it likes: a sound device, or a test.
//
// A clip without samples starts as silence that the source's clock ends, as it would on the
// silent backend, so the game runs the same with and without sound files.
class MixingAudioBackend : public AudioBackend {
public:
    MixingAudioBackend(int frequency, int channels);

    AudioMixer& mixer() { return mixer_; }

    bool Start(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void Resume(const AudioSource& source) override;
    bool Update(const AudioSource& source) override;
    bool PlayOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;

private:
    static constexpr int kNoVoice = -1;
    struct OneShot {
        int voice;
        float volumeScale;
    };
    struct SourceVoices {
        int voice = kNoVoice; // the source's own clip; none when the clip has no samples
        std::vector<OneShot> oneShots;
        bool paused = false;
    };

    static AudioVoiceSettings Settings(const AudioSource& source, float volumeScale, bool loop, bool paused);
    // Applies the source's current settings to all its voices and forgets the ended one-shots.
    void Apply(const AudioSource& source, SourceVoices& voices);

    AudioMixer mixer_;
    int nextVoice_ = 0;
    std::unordered_map<int, SourceVoices> sources_; // by source instance id
};

} // namespace Engine
