#include "engine/platform/desktop/audio/sdl_audio_backend.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace Engine;

namespace {

// SDL's dummy driver plays to nowhere at the device's pace, so the test needs no sound card.
class SdlAudioBackendTest : public TestSupport::EngineTest {
protected:
    SdlAudioBackendTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioBackendTest, TheDevicesThreadPlaysTheVoiceToItsEnd)
{
    std::unique_ptr<AudioBackend> backend = Desktop::CreateAudioBackend();
    if (!backend)
        GTEST_SKIP() << "SDL could not open its dummy audio device";
    Audio::SetBackend(std::move(backend));

    auto samples = std::make_shared<AudioSampleBuffer>();
    samples->frequency = Desktop::SdlAudioBackend::kFrequency;
    samples->samples.assign(2400, 0.25f); // 50 ms
    auto* clip = DataAsset::Create<AudioClip>();
    clip->SetSampleData(samples);
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();

    // The source's own clock hardly moves: only the audio thread's mixing can end the voice.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source->isPlaying() && std::chrono::steady_clock::now() < giveUp) {
        Step(1e-6f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(source->isPlaying());
    Audio::SetBackend(nullptr); // closes the device
}

} // namespace
