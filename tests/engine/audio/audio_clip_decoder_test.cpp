/*
 * Checks that audio files become float samples and that files which cannot be used are turned down
 * with a reason. The first tests hand the decoder a path relative to the content folder and look
 * at the returned buffer or at the error text. The later ones load clips through Resources, where
 * a clip takes its format, length and samples from its file, or keeps its authored length and has
 * no samples if the file fails.
 */
#include "engine/audio/audio_clip_decoder.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/content.h"
#include "support/engine_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace Engine;

namespace {

float Peak(const AudioSampleBuffer& buffer)
{
    // Starts at 0, which is also the result for an empty buffer; the samples of all channels are
    // compared together.
    float peak = 0.0f;
    for (float sample : buffer.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(AudioClipDecoderTest, DecodesTheShippedWavAndOggTones)
{
    std::string error;
    const auto click = AudioClipDecoder::DecodeContentFile("audio/click.wav", error);
    ASSERT_TRUE(click) << error;
    EXPECT_EQ(click->frequency, 44100);
    EXPECT_EQ(click->channels, 1);
    EXPECT_EQ(click->frames(), 1764u) << "40 ms";
    EXPECT_NEAR(Peak(*click), 0.6f, 0.01f) << "16-bit samples scaled to -1..1";

    const auto loop = AudioClipDecoder::DecodeContentFile("audio/menu_loop.ogg", error);
    ASSERT_TRUE(loop) << error;
    EXPECT_EQ(loop->frequency, 44100);
    // The tolerance of 0.01 s is 441 frames at this rate.
    EXPECT_NEAR(static_cast<double>(loop->frames()) / loop->frequency, 4.0, 0.01);
    EXPECT_GT(Peak(*loop), 0.2f);
    EXPECT_LE(Peak(*loop), 1.0f);
}

struct RefusedPath {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Owns its text, because the absolute path is put together at run time.
    std::string file;
};

class AudioClipDecoderPathTest : public ::testing::TestWithParam<RefusedPath> {};

// Each names a file that exists, by a way that leaves the content folder.
TEST_P(AudioClipDecoderPathTest, AFileOutsideTheContentFolderIsRefused)
{
    std::string error;
    EXPECT_FALSE(AudioClipDecoder::DecodeContentFile(GetParam().file, error));
    EXPECT_NE(error.find("is not inside the content folder"), std::string::npos) << error;
}

// The absolute path leads into the content folder and is refused all the same, so the form of the
// path counts and not only its target. The root is read when the tests are registered, before a
// fixture points it elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Paths, AudioClipDecoderPathTest,
    ::testing::Values(RefusedPath{"up", "../content/audio/click.wav"},
                      RefusedPath{"upFromInside", "audio/../../content/audio/click.wav"},
                      RefusedPath{"absolute", (Content::Root() / "audio/click.wav").string()},
                      RefusedPath{"empty", ""}),
    [](const ::testing::TestParamInfo<RefusedPath>& param) { return std::string(param.param.name); });

TEST(AudioClipDecoderTest, AStepThatStaysInsideIsFineAndAMissingFileSaysSo)
{
    std::string error;
    // "sub/.." cancels out and leaves audio/click.wav, so a parent step is accepted as long as the
    // path does not climb out of the folder.
    EXPECT_TRUE(AudioClipDecoder::DecodeContentFile("audio/./sub/../click.wav", error)) << error;
    EXPECT_FALSE(AudioClipDecoder::DecodeContentFile("audio/none.wav", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

class AudioClipFileTest : public TestSupport::EngineTest {};

TEST_F(AudioClipFileTest, ALoadedClipTakesTheFormatAndLengthOfItsFile)
{
    auto* clip = Resources::Load<AudioClip>("audio/MenuLoop");
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->sampleData());
    EXPECT_EQ(clip->frequency, 44100);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_NEAR(clip->length, 4.0f, 0.01f);
    for (const char* name : {"audio/Click", "audio/Chime", "audio/Meow"})
        EXPECT_TRUE(Resources::Load<AudioClip>(name) && Resources::Load<AudioClip>(name)->sampleData()) << name;
    EXPECT_FALSE(log_.Contains(LogType::Error, "AudioClip"));
}

class AudioClipBadFileTest : public TestSupport::EngineTest {
protected:
    // The root is changed for the lifetime of the fixture object. The destructor runs even after
    // an ASSERT has ended the test, so later tests get the default folder back.
    AudioClipBadFileTest() { Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/audio"); }
    ~AudioClipBadFileTest() override { Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(AudioClipBadFileTest, AClipWhoseFileCannotBeReadKeepsItsAuthoredLengthAsSilence)
{
    // The two authored lengths differ, which shows that each clip keeps its own and does not fall
    // back to a common value.
    const std::pair<const char*, float> clips[] = {{"Outside", 2.0f}, {"Missing", 3.0f}};
    for (const auto& [name, length] : clips) {
        auto* clip = Resources::Load<AudioClip>(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_FALSE(clip->sampleData()) << name;
        EXPECT_FLOAT_EQ(clip->length, length) << name;
    }
    EXPECT_TRUE(log_.Contains(LogType::Error, "the file '../outside.wav' is not inside the content folder; it stays silent"));
    EXPECT_TRUE(log_.Contains(LogType::Error, "missing.ogg"));
}

} // namespace
