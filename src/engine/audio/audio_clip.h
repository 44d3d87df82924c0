#pragma once

#include "engine/audio/audio_sample_buffer.h"
#include "engine/core/asset.h"

#include <memory>
#include <string>

namespace Engine {

// A sound asset. It knows its length and format; its samples come from a WAV or Ogg Vorbis
// file under the content folder when one is named. A clip without samples is silence of
// its authored length.
class AudioClip : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    float length = 0.0f;  // seconds
    int frequency = 44100; // samples per second
    int channels = 1;
    // Relative to the content folder; read when the clip is loaded. The file's format and
    // length replace the authored ones.
    std::string file;

    // The length in samples, saturating at the int range.
    int samples() const;

    // Null for a clip without samples.
    const std::shared_ptr<const AudioSampleBuffer>& sampleData() const { return sampleData_; }
    // Takes the samples and their format and length; null forgets them.
    void SetSampleData(std::shared_ptr<const AudioSampleBuffer> data);

protected:
    void OnEnable() override;

private:
    std::shared_ptr<const AudioSampleBuffer> sampleData_;
};

} // namespace Engine
