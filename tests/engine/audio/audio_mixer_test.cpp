/*
 * Checks the mixer's arithmetic sample by sample, using a ramp clip whose values tell which frame
 * was read. A voice is added under a number chosen by the caller, with a start frame and settings;
 * rendering then fills an interleaved buffer, moves the voices on and drops those that have
 * reached their end. The table plays one voice under varying settings, while the single tests
 * cover what lies between calls or between voices: continued positions, differing rates, summing,
 * limiting and refused input.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Shared by the clips and most of the mixers, so that at pitch 1 one output frame reads exactly
// one clip frame.
constexpr int kRate = 1000;

// Eight mono frames 0.1, 0.2 ... 0.8: every output sample tells which clip frame it came from.
std::shared_ptr<const AudioSampleBuffer> Ramp(int channels = 1)
{
    auto buffer = std::make_shared<AudioSampleBuffer>();
    buffer->frequency = kRate;
    buffer->channels = channels;
    // Samples are interleaved by frame. A second channel carries the ramp negated, so swapped or
    // merged sides would show in the sign.
    for (int frame = 0; frame < 8; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            buffer->samples.push_back(0.1f * static_cast<float>(frame + 1) * (channel == 0 ? 1.0f : -1.0f));
    return buffer;
}

struct Stereo {
    std::vector<float> left, right;
};

Stereo RenderStereo(AudioMixer& mixer, std::size_t frames)
{
    std::vector<float> out(frames * 2, 99.0f); // rendering overwrites, it does not add
    mixer.Render(std::span<float>(out));
    Stereo result;
    // Needs a mixer with two output channels: the left side sits at even indices and the right at
    // odd ones.
    for (std::size_t i = 0; i < frames; ++i) {
        result.left.push_back(out[i * 2]);
        result.right.push_back(out[i * 2 + 1]);
    }
    return result;
}

void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected, const std::string& side)
{
    // A fatal failure leaves only this helper, which keeps the loop from reading past a shorter
    // result; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << side;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << side << " sample " << i;
}

struct MixCase {
    const char* name;
    // The cases fill this by position: volume, pitch, pan, loop, paused. Whatever is left out
    // keeps its default.
    AudioVoiceSettings settings;
    double startFrame;
    // Its length also sets how many frames are rendered, so the right side has to be just as long.
    std::vector<float> left;
    std::vector<float> right;
    bool soundingAfter;
};

class AudioMixerCaseTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(AudioMixerCaseTest, RendersTheRampAsExpected)
{
    const MixCase& c = GetParam();
    AudioMixer mixer(kRate, 2);
    ASSERT_TRUE(mixer.Play(1, Ramp(), c.startFrame, c.settings));
    const Stereo out = RenderStereo(mixer, c.left.size());
    ExpectSamples(out.left, c.left, "left");
    ExpectSamples(out.right, c.right, "right");
    EXPECT_EQ(mixer.IsSounding(1), c.soundingAfter);
}

// Used for both sides of the unity case, which expects the voice to be over right after the eighth
// frame, without a further render.
const std::vector<float> kWhole = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};

// Some cases traced: pitchHalf reads positions 0, 0.5, 1 and 1.5, and at 0.5 the blend of 0.1 and
// 0.2 gives 0.15. reverseLoop starts at frame 1 and reads frames 1, 0, 7, 6. panHalfRight keeps
// the right side whole and scales the left by 1 - 0.5. A pitch of NaN stays on start frame 2 and
// repeats 0.3, while a gain of NaN is silent but keeps the voice alive.
INSTANTIATE_TEST_SUITE_P(
    Voices, AudioMixerCaseTest,
    ::testing::Values(
        MixCase{"unity", {}, 0.0, kWhole, kWhole, false},
        MixCase{"halfVolume", {0.5f}, 0.0, {0.05f, 0.1f, 0.15f, 0.2f}, {0.05f, 0.1f, 0.15f, 0.2f}, true},
        // Double speed reads every other frame, and the clip is over after four.
        MixCase{"pitchTwo", {1.0f, 2.0f}, 0.0, {0.1f, 0.3f, 0.5f, 0.7f, 0.0f, 0.0f}, {0.1f, 0.3f, 0.5f, 0.7f, 0.0f, 0.0f}, false},
        // Half speed lands between frames: the neighbours blend.
        MixCase{"pitchHalf", {1.0f, 0.5f}, 0.0, {0.1f, 0.15f, 0.2f, 0.25f}, {0.1f, 0.15f, 0.2f, 0.25f}, true},
        MixCase{"panLeft", {1.0f, 1.0f, -1.0f}, 0.0, {0.1f, 0.2f}, {0.0f, 0.0f}, true},
        MixCase{"panHalfRight", {1.0f, 1.0f, 0.5f}, 0.0, {0.05f, 0.1f}, {0.1f, 0.2f}, true},
        MixCase{"panOutOfRangeIsLimited", {1.0f, 1.0f, 7.0f}, 0.0, {0.0f, 0.0f}, {0.1f, 0.2f}, true},
        // The loop wraps from the last frame to the first without a gap.
        MixCase{"loopWraps", {1.0f, 1.0f, 0.0f, true}, 6.0, {0.7f, 0.8f, 0.1f, 0.2f, 0.3f}, {0.7f, 0.8f, 0.1f, 0.2f, 0.3f}, true},
        MixCase{"loopWrapsAtDoubleSpeed", {1.0f, 2.0f, 0.0f, true}, 4.0, {0.5f, 0.7f, 0.1f, 0.3f}, {0.5f, 0.7f, 0.1f, 0.3f}, true},
        // Played backwards from the end, a looping voice wraps to the end again.
        MixCase{"reverseLoop", {1.0f, -1.0f, 0.0f, true}, 1.0, {0.2f, 0.1f, 0.8f, 0.7f}, {0.2f, 0.1f, 0.8f, 0.7f}, true},
        MixCase{"startsMidway", {}, 6.0, {0.7f, 0.8f, 0.0f}, {0.7f, 0.8f, 0.0f}, false},
        MixCase{"startPastTheEndEndsAtOnce", {}, 8.0, {0.0f, 0.0f}, {0.0f, 0.0f}, false},
        MixCase{"pausedHoldsSilent", {1.0f, 1.0f, 0.0f, false, true}, 0.0, {0.0f, 0.0f}, {0.0f, 0.0f}, true},
        MixCase{"pitchThatIsNoNumberHolds", {1.0f, std::nanf("")}, 2.0, {0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}, true},
        MixCase{"gainThatIsNoNumberIsSilent", {std::nanf("")}, 0.0, {0.0f, 0.0f}, {0.0f, 0.0f}, true}),
    [](const ::testing::TestParamInfo<MixCase>& param) { return std::string(param.param.name); });

TEST(AudioMixerTest, AVoiceGoesOnWhereTheLastBufferLeftIt)
{
    AudioMixer mixer(kRate, 2);
    mixer.Play(1, Ramp(), 0.0, {1.0f, 1.0f, 0.0f, true});
    RenderStereo(mixer, 3);
    EXPECT_DOUBLE_EQ(mixer.Position(1), 3.0);
    // Goes on at frame 3 with 0.4, plays five samples up to 0.8 and wraps for the last two.
    ExpectSamples(RenderStereo(mixer, 7).left, {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.1f, 0.2f}, "left");
}

TEST(AudioMixerTest, TheClipRateAgainstTheOutputRateSetsTheStep)
{
    AudioMixer mixer(kRate * 2, 2); // output twice as fast: each clip frame lasts two output frames
    mixer.Play(1, Ramp(), 0.0, {});
    // The step is 1000 / 2000 = 0.5 clip frames, the same as half pitch at equal rates.
    ExpectSamples(RenderStereo(mixer, 4).left, {0.1f, 0.15f, 0.2f, 0.25f}, "left");
}

TEST(AudioMixerTest, AStereoClipKeepsItsSidesAndPanBalancesThem)
{
    AudioMixer mixer(kRate, 2);
    mixer.Play(1, Ramp(2), 0.0, {1.0f, 1.0f, -0.5f});
    const Stereo out = RenderStereo(mixer, 2);
    // A pan to the left leaves the left side whole and scales the right by 0.5: -0.1 becomes
    // -0.05, and the sign shows that it came from the second channel.
    ExpectSamples(out.left, {0.1f, 0.2f}, "left");
    ExpectSamples(out.right, {-0.05f, -0.1f}, "right");
}

TEST(AudioMixerTest, VoicesAddUpAndTheSumIsLimited)
{
    AudioMixer mixer(kRate, 2);
    mixer.Play(1, Ramp(), 0.0, {});
    mixer.Play(2, Ramp(), 0.0, {0.5f});
    // 0.1 + 0.1 * 0.5 = 0.15, then 0.2 + 0.2 * 0.5 = 0.3.
    ExpectSamples(RenderStereo(mixer, 2).left, {0.15f, 0.3f}, "left");
    mixer.Play(3, Ramp(), 7.0, {4.0f}); // 0.8 * 4: past full scale
    // Voices 1 and 2 are still sounding at their third frame, so the sum is 0.3 + 0.15 + 3.2 =
    // 3.65 before it is limited to 1.
    EXPECT_FLOAT_EQ(RenderStereo(mixer, 1).left[0], 1.0f);
}

TEST(AudioMixerTest, SettingsAndStopsReachOnlyTheirVoice)
{
    AudioMixer mixer(kRate, 2);
    mixer.Play(1, Ramp(), 0.0, {});
    mixer.Play(2, Ramp(), 0.0, {});
    // Volume 0 makes voice 2 silent without ending it, which is why it still counts as sounding
    // below.
    mixer.Set(2, {0.0f});
    mixer.Set(9, {5.0f}); // unknown: ignored
    ExpectSamples(RenderStereo(mixer, 1).left, {0.1f}, "left");
    mixer.Stop(1);
    EXPECT_FALSE(mixer.IsSounding(1));
    EXPECT_TRUE(mixer.IsSounding(2));
    ExpectSamples(RenderStereo(mixer, 1).left, {0.0f}, "left");
}

TEST(AudioMixerTest, MonoOutputAveragesTheSidesAndSixteenBitScalesToFullRange)
{
    AudioMixer mono(kRate, 1);
    mono.Play(1, Ramp(), 0.0, {1.0f, 1.0f, 1.0f});
    std::vector<float> out(2);
    mono.Render(std::span<float>(out));
    // (0 + 0.1) / 2 = 0.05.
    EXPECT_NEAR(out[0], 0.05f, 1e-6f) << "panned fully right, the left half is silent";

    AudioMixer mixer(kRate, 2);
    mixer.Play(1, Ramp(), 7.0, {1.25f}); // 0.8 * 1.25: exactly full scale
    mixer.Play(2, Ramp(), 7.0, {-1.25f}); // a negative gain counts as silence
    std::vector<std::int16_t> pcm(2);
    mixer.Render(std::span<std::int16_t>(pcm));
    // Had the gain of -1.25 been applied, the second voice would have cancelled the first and left
    // 0 here.
    EXPECT_EQ(pcm[0], 32767);
    EXPECT_EQ(pcm[1], 32767);
}

TEST(AudioMixerTest, SamplesWithoutFramesOrFormatAreRefused)
{
    AudioMixer mixer(kRate, 2);
    EXPECT_FALSE(mixer.Play(1, nullptr, 0.0, {}));
    auto broken = std::make_shared<AudioSampleBuffer>();
    broken->channels = 0;
    EXPECT_FALSE(mixer.Play(2, broken, 0.0, {}));
    // A buffer with a usable format but no frames is accepted, unlike one without channels, and
    // ends later.
    EXPECT_TRUE(mixer.Play(3, std::make_shared<AudioSampleBuffer>(), 0.0, {}));
    RenderStereo(mixer, 1);
    EXPECT_FALSE(mixer.IsSounding(3)) << "an empty clip ends at its first render";
}

} // namespace
