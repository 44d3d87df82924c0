/*
 * Drives a MixingAudioBackend by hand and compares its output with computed samples. Render pulls
 * frames from the mixer and so moves the voices on, while Step runs engine frames, which hand
 * changed settings to the voices and notice those that have ended. The two clocks are independent,
 * so a test can play a whole clip while engine time hardly moves. Since the samples of the test
 * clip rise steadily, one output value shows both the position and the gain of a voice.
 */
#include "engine/audio/mixing_audio_backend.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"

#include <cmath>
#include <memory>

using namespace Engine;

namespace {

constexpr int kRate = 1000;
// Frames of exactly a quarter second: 250 clip frames each.
constexpr float kFrame = 0.25f;

// A clip of one second whose frame i sounds (i + 1) / 2000: a sample tells where the voice is.
std::shared_ptr<const AudioSampleBuffer> Ramp()
{
    auto buffer = std::make_shared<AudioSampleBuffer>();
    buffer->frequency = kRate;
    // Counting from frame + 1 keeps each sample above zero, so an output of 0.0f means silence and
    // not the clip's first frame.
    for (int frame = 0; frame < kRate; ++frame)
        buffer->samples.push_back(static_cast<float>(frame + 1) / 2000.0f);
    return buffer;
}

// The value Ramp stores at a frame, for example 501 / 2000 = 0.2505 at frame 500.
float Sample(int frame) { return static_cast<float>(frame + 1) / 2000.0f; }

class MixingAudioBackendTest : public TestSupport::EngineTest {
protected:
    MixingAudioBackendTest()
    {
        auto owned = std::make_unique<MixingAudioBackend>(kRate, 2);
        // Taken before the move below, which leaves owned empty and hands the backend to Audio.
        backend = owned.get();
        Audio::SetBackend(std::move(owned));
        clip = DataAsset::Create<AudioClip>();
        clip->SetName("Purr");
        clip->SetSampleData(Ramp());
        source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
    }

    // The next `frames` output frames, left and right.
    std::vector<float> Render(std::size_t frames)
    {
        // The output is interleaved stereo: frame n has its left sample at n * 2 and its right one
        // at n * 2 + 1.
        std::vector<float> out(frames * 2);
        backend->mixer().Render(std::span<float>(out));
        return out;
    }
    // Moves the voices on by all the frames asked for but returns only the last one's left sample:
    // Left(100) reads index 198.
    float Left(std::size_t frames = 1) { return Render(frames)[(frames - 1) * 2]; }

    MixingAudioBackend* backend = nullptr;
    AudioClip* clip = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(MixingAudioBackendTest, TheClipTakesItsFormatAndLengthFromItsSamples)
{
    EXPECT_EQ(clip->frequency, kRate);
    EXPECT_EQ(clip->channels, 1);
    // 1000 samples on one channel at 1000 per second last one second.
    EXPECT_FLOAT_EQ(clip->length, 1.0f);
}

// One mix of source and group settings; groupVolume counts only when grouped is set.
struct VolumeCase {
    const char* name;
    float volume;
    bool mute;
    bool grouped;
    float groupVolume;
    float expected; // factor on the clip's sample
};

class MixingAudioBackendVolumeTest : public MixingAudioBackendTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(MixingAudioBackendVolumeTest, TheSourceAndItsGroupScaleTheVoice)
{
    const VolumeCase& c = GetParam();
    source->volume = c.volume;
    source->mute = c.mute;
    if (c.grouped) {
        auto* group = DataAsset::Create<AudioMixerGroup>();
        group->volume = c.groupVolume;
        source->outputAudioMixerGroup = group;
    }
    source->Play();
    const std::vector<float> out = Render(1);
    EXPECT_NEAR(out[0], c.expected * Sample(0), 1e-7f);
    EXPECT_NEAR(out[1], c.expected * Sample(0), 1e-7f);
}

// The source's volume is limited to the range 0 to 1 before the group scales it, so 3.0 gives 1.0,
// and 0.5 in a group of 0.5 gives 0.25. NaN, which fails ordinary range comparisons, has to end as
// silence.
INSTANTIATE_TEST_SUITE_P(
    Volumes, MixingAudioBackendVolumeTest,
    ::testing::Values(VolumeCase{"full", 1.0f, false, false, 1.0f, 1.0f},
                      VolumeCase{"half", 0.5f, false, false, 1.0f, 0.5f},
                      VolumeCase{"aboveOneIsLimited", 3.0f, false, false, 1.0f, 1.0f},
                      VolumeCase{"belowZeroIsSilent", -1.0f, false, false, 1.0f, 0.0f},
                      VolumeCase{"noNumberIsSilent", std::nanf(""), false, false, 1.0f, 0.0f},
                      VolumeCase{"muted", 1.0f, true, false, 1.0f, 0.0f},
                      VolumeCase{"groupHalvesTheSourcesHalf", 0.5f, false, true, 0.5f, 0.25f},
                      VolumeCase{"silentGroup", 1.0f, false, true, 0.0f, 0.0f}),
    [](const ::testing::TestParamInfo<VolumeCase>& param) { return std::string(param.param.name); });

TEST_F(MixingAudioBackendTest, SettingsChangedDuringPlayReachTheVoiceAtTheNextFrame)
{
    source->Play();
    Render(1);
    source->volume = 0.5f;
    source->panStereo = -1.0f;
    source->pitch = 2.0f;
    // No Step has run since the changes, so the second clip frame still sounds at full volume,
    // centred and at normal speed.
    EXPECT_NEAR(Left(), Sample(1), 1e-7f) << "not before the frame";
    Step(kFrame);
    const std::vector<float> out = Render(2);
    EXPECT_NEAR(out[0], 0.5f * Sample(2), 1e-7f);
    EXPECT_EQ(out[1], 0.0f) << "panned fully left";
    // At pitch 2 the voice goes from clip frame 2 straight to 4; out[2] is the left sample of the
    // second output frame.
    EXPECT_NEAR(out[2], 0.5f * Sample(4), 1e-7f) << "double speed skips a frame";
}

TEST_F(MixingAudioBackendTest, AMutedVoiceGoesOnSilently)
{
    source->mute = true;
    source->Play();
    // The silent frames still use up clip frames 0 to 99, so the voice is heard again at frame
    // 100.
    EXPECT_EQ(Left(100), 0.0f);
    source->mute = false;
    Step(kFrame);
    EXPECT_NEAR(Left(), Sample(100), 1e-7f);
}

TEST_F(MixingAudioBackendTest, PlayStartsAtTheSourcesTime)
{
    source->SetTime(0.5f);
    source->Play();
    // 0.5 seconds at 1000 frames per second is clip frame 500.
    EXPECT_NEAR(Left(), Sample(500), 1e-7f);
}

TEST_F(MixingAudioBackendTest, ADelayedStartIsSilentUntilTheDelayIsOver)
{
    // Two steps of 0.25 seconds make up the delay; the 20 frames rendered meanwhile must not use
    // up any of the clip.
    source->PlayDelayed(0.5f);
    EXPECT_EQ(Left(10), 0.0f);
    Step(kFrame);
    EXPECT_EQ(Left(10), 0.0f);
    Step(kFrame);
    EXPECT_NEAR(Left(), Sample(0), 1e-7f) << "the clip sounds from its start";
}

TEST_F(MixingAudioBackendTest, PauseHoldsTheVoiceAndUnPauseGoesOn)
{
    source->Play();
    Render(10);
    source->Pause();
    // These five frames leave the position at clip frame 10, and both Pause and UnPause work
    // without a Step.
    EXPECT_EQ(Left(5), 0.0f);
    source->UnPause();
    EXPECT_NEAR(Left(), Sample(10), 1e-7f);
}

TEST_F(MixingAudioBackendTest, ALoopingSourceWrapsAroundTheClip)
{
    source->loop = true;
    source->SetTime(0.998f);
    source->Play();
    // From 0.998 seconds the voice plays clip frames 998, 999, 0 and 1, so the wrap shows at
    // out[4], the left sample of the third output frame.
    const std::vector<float> out = Render(4);
    EXPECT_NEAR(out[0], Sample(998), 1e-6f);
    EXPECT_NEAR(out[4], Sample(0), 1e-6f);
    EXPECT_NEAR(out[6], Sample(1), 1e-6f);
}

TEST_F(MixingAudioBackendTest, OneShotsSoundBesideTheVoiceAndStopWithTheSource)
{
    source->Play();
    AudioClip* blip = DataAsset::Create<AudioClip>();
    blip->SetSampleData(Ramp());
    source->PlayOneShot(blip, 0.5f);
    // Both voices are at clip frame 0, the source at full volume and the one-shot at half, which
    // adds up to 1.5.
    EXPECT_NEAR(Left(), 1.5f * Sample(0), 1e-7f);
    EXPECT_EQ(backend->mixer().voiceCount(), 2u);
    source->Stop();
    EXPECT_EQ(Left(), 0.0f);
    EXPECT_EQ(backend->mixer().voiceCount(), 0u);
}

TEST_F(MixingAudioBackendTest, AVoiceThatEndsOnItsOwnStopsItsSource)
{
    source->Play();
    Step(0.01f);
    EXPECT_TRUE(source->isPlaying());
    Render(static_cast<std::size_t>(kRate)); // the device has played the whole clip
    // Engine time is only at 0.02 seconds here, so the source can learn of the end only from its
    // voice.
    Step(0.01f);
    EXPECT_FALSE(source->isPlaying()) << "though its own clock is far from the end";
}

TEST_F(MixingAudioBackendTest, AClipWithoutSamplesIsSilenceThatTheClockEnds)
{
    auto* silent = DataAsset::Create<AudioClip>();
    silent->SetName("Authored only");
    // Without samples the length has to be set by hand; two steps of 0.25 seconds use it up.
    silent->length = 0.5f;
    source->clip = silent;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Left(10), 0.0f);
    Step(kFrame);
    EXPECT_TRUE(source->isPlaying());
    Step(kFrame);
    EXPECT_FALSE(source->isPlaying()) << "its half second is over";
    EXPECT_FALSE(log_.Contains(LogType::Warning, "could not be started"));
}

} // namespace
