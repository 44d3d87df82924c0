#pragma once

#include "engine/audio/audio_sample_buffer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// Reads sound files (WAV, Ogg Vorbis and the other formats libsndfile knows) into samples.
class AudioClipDecoder {
public:
    // The whole file as float samples; null, with the reason in `error`, when it cannot be read.
    static std::shared_ptr<const AudioSampleBuffer> Decode(const std::filesystem::path& path, std::string& error);
    // A file named by content: it must stay inside the content folder (no absolute path, no
    // way up with ".."), else it is refused like an unreadable one.
    static std::shared_ptr<const AudioSampleBuffer> DecodeContentFile(const std::string& relative, std::string& error);
};

} // namespace Engine
