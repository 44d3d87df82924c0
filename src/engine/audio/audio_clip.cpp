/*
 * Derives a clip's sample count from its length and rate, and replaces the authored format with
 * that of the decoded file when the clip is enabled.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_clip_decoder.h"
#include "engine/core/log.h"

#include <cmath>
#include <limits>

namespace Engine {

int AudioClip::samples() const
{
    const double count = std::floor(static_cast<double>(length) * frequency);
    // Written as a negated comparison so that NaN also gives 0.
    if (!(count > 0.0))
        return 0;
    return count >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(count);
}

void AudioClip::SetSampleData(std::shared_ptr<const AudioSampleBuffer> data)
{
    sampleData_ = std::move(data);
    // Null or unusable data leaves the authored length and format in place.
    if (!sampleData_ || sampleData_->frequency <= 0 || sampleData_->channels <= 0)
        return;
    frequency = sampleData_->frequency;
    channels = sampleData_->channels;
    // For example, 66150 frames at 44100 Hz give 1.5 seconds.
    length = static_cast<float>(static_cast<double>(sampleData_->frames()) / sampleData_->frequency);
}

void AudioClip::OnEnable()
{
    if (file.empty())
        return;
    std::string error;
    if (auto data = AudioClipDecoder::DecodeContentFile(file, error))
        SetSampleData(std::move(data));
    else
        Log::Error("AudioClip '" + name() + "': " + error + "; it stays silent", this);
}

} // namespace Engine
