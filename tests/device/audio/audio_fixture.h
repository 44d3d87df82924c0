/*
 * Gives the audio tests a manager, access to the silent backend, and short builders for clips and
 * sounds. Sound makes one clip per name through Clip, and the static helpers read back what a
 * playing handle or a sound holds. The manager pointer is fetched once, at construction, so a test
 * that replaces the runtime has to fetch it again.
 */
#pragma once

#include "support/engine_fixture.h"

#include "device/audio/audio_manager.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/random.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace AudioTests {

// Frames of exactly a quarter second keep the audio clocks and fades exact.
constexpr float kFrame = 0.25f;

class AudioTest : public TestSupport::EngineTest {
protected:
    // A fixed seed makes random choices repeat from run to run.
    AudioTest() { Engine::Random::InitState(11); }

    static Engine::SilentAudioBackend& backend()
    {
        // Throws std::bad_cast, failing the test, if another backend is in use.
        return dynamic_cast<Engine::SilentAudioBackend&>(Engine::Audio::backend());
    }

    // A clip of `frames` frames.
    Engine::AudioClip* Clip(const std::string& name, int frames = 1)
    {
        auto* clip = Engine::DataAsset::Create<Engine::AudioClip>();
        clip->SetName(name);
        clip->length = kFrame * static_cast<float>(frames);
        return clip;
    }

    Qor::Audio::AudioObject* Sound(const std::string& name, std::initializer_list<const char*> clips,
                                   Qor::Audio::LoopType loop = Qor::Audio::LoopType::None,
                                   Qor::Audio::CategoryType category = Qor::Audio::CategoryType::Sfx, int frames = 1)
    {
        auto* sound = Engine::DataAsset::Create<Qor::Audio::AudioObject>();
        sound->SetName(name);
        sound->loopType = loop;
        sound->categoryType = category;
        for (const char* clip : clips) {
            Qor::Audio::AudioObjectClip entry;
            entry.name = clip;
            entry.clip = Clip(clip, frames);
            sound->audioClips.push_back(entry);
        }
        return sound;
    }

    static Engine::AudioClip* ClipOf(const Qor::Audio::AudioObject* sound, int index)
    {
        // The index is not checked and must be below the number of clips.
        return sound->audioClips[static_cast<std::size_t>(index)].clip.Get();
    }

    static float SourceVolume(const Qor::Audio::AudioObjectHandle& player)
    {
        // An ended player gives -1, which no expected volume equals.
        return player ? player.Get()->audioSource()->volume : -1.0f;
    }

    Qor::Audio::AudioManager* manager = Qor::Audio::AudioManager::Instance();
};

} // namespace AudioTests
