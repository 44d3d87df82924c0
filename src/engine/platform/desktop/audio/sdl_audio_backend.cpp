#include "engine/platform/desktop/audio/sdl_audio_backend.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <span>
#include <string>

namespace Engine::Desktop {

SdlAudioBackend::SdlAudioBackend() : MixingAudioBackend(kFrequency, kChannels) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound output, SDL audio could not start: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024; // about 21 ms: short enough for clicks, long enough not to starve
    wanted.callback = &SdlAudioBackend::Fill;
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device takes, so the mixer's format holds.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (backend->device_ == 0) {
        Log::Warning(std::string("Audio: no sound output, the audio device could not be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend()
{
    if (device_ == 0)
        return;
    // Closing waits for a running callback, so the mixer outlives the audio thread's use.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* backend, std::uint8_t* stream, int bytes)
{
    auto* self = static_cast<SdlAudioBackend*>(backend);
    const std::size_t count = bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof(float) : 0;
    self->mixer().Render(std::span<float>(reinterpret_cast<float*>(stream), count));
}

std::unique_ptr<AudioBackend> CreateAudioBackend() { return SdlAudioBackend::Open(); }

} // namespace Engine::Desktop
