/*
 * Opens a sound file through libsndfile, checks its header and reads all of it into one
 * interleaved float buffer. Content files first pass a folder check and then take the same path; a
 * failure returns null with a message in error.
 */
#include "engine/audio/audio_clip_decoder.h"

#include "engine/core/content_path.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>

namespace Engine {

namespace {

// A bound on one clip's decoded size (half a gigabyte of floats), so a damaged header that
// claims a huge length cannot exhaust memory.
constexpr sf_count_t kMaxSamples = sf_count_t{1} << 27;

// Closes the handle on every return path of Decode.
struct SoundFile {
    SNDFILE* handle = nullptr;
    ~SoundFile()
    {
        if (handle)
            sf_close(handle);
    }
};

} // namespace

std::shared_ptr<const AudioSampleBuffer> AudioClipDecoder::Decode(const std::filesystem::path& path, std::string& error)
{
    // libsndfile expects a zeroed info structure when it opens a file for reading.
    SF_INFO info{};
    SoundFile file{sf_open(path.c_str(), SFM_READ, &info)};
    if (!file.handle) {
        error = "cannot read '" + path.string() + "': " + sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
        error = "'" + path.string() + "' has no usable format";
        return nullptr;
    }
    // Dividing the bound avoids overflow in frames times channels; stereo may hold up to 67108864
    // frames.
    if (info.frames > kMaxSamples / info.channels) {
        error = "'" + path.string() + "' is too long to be held in memory";
        return nullptr;
    }
    auto buffer = std::make_shared<AudioSampleBuffer>();
    buffer->frequency = info.samplerate;
    buffer->channels = info.channels;
    buffer->samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    // Integer formats come out scaled to -1..1.
    sf_command(file.handle, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    const sf_count_t read = info.frames > 0 ? sf_readf_float(file.handle, buffer->samples.data(), info.frames) : 0;
    // A file may deliver fewer frames than its header claims, so the buffer shrinks to what was
    // read and frames() stays truthful.
    buffer->samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0) * info.channels));
    return buffer;
}

std::shared_ptr<const AudioSampleBuffer> AudioClipDecoder::DecodeContentFile(const std::string& relative, std::string& error)
{
    const std::optional<std::filesystem::path> path = ContentFileInside(relative);
    if (!path) {
        error = "the file '" + relative + "' is not inside the content folder";
        return nullptr;
    }
    return Decode(*path, error);
}

} // namespace Engine
