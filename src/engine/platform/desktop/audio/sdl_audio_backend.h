#pragma once

#include "engine/audio/mixing_audio_backend.h"

#include <cstdint>
#include <memory>

namespace Engine::Desktop {

// The mixing output on the default SDL2 audio device: SDL's audio thread pulls each buffer
// straight out of the mixer (48 kHz stereo float; SDL converts for the device).
class SdlAudioBackend final : public MixingAudioBackend {
public:
    static constexpr int kFrequency = 48000;
    static constexpr int kChannels = 2;

    // Opens the device and starts it; null, with a warning naming SDL's reason, when there is
    // no device to open (the caller keeps the silent backend).
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

private:
    SdlAudioBackend();
    static void Fill(void* backend, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
};

// The backend the desktop build starts with: the SDL device when one opens, else null.
std::unique_ptr<AudioBackend> CreateAudioBackend();

} // namespace Engine::Desktop
