/*
 * Checks the playback clock of an audio source on a silent backend, so that positions follow from
 * the stepped frames and not from a sound device. The tests play the fixture's one-second clip,
 * step quarter seconds and compare the source's position, its playing state and the clips that the
 * backend was told to start. The backend can also be made to refuse a clip or to end a voice
 * early. Clips played at a point get an object of their own, which has to disappear with the
 * sound.
 */
#include "support/engine_fixture.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

using namespace Engine;

namespace {

// Frames of exactly 0.25 s, so that clock positions are exact.
constexpr float kFrame = 0.25f;

class AudioSourceClockTest : public TestSupport::EngineTest {
protected:
    AudioSourceClockTest()
    {
        clip = DataAsset::Create<AudioClip>();
        clip->SetName("Meow");
        clip->length = 1.0f;
        // At 1000 samples a second a sample position equals the time in milliseconds, so 0.5 s is
        // sample 500.
        clip->frequency = 1000;
        source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
    }

    // The cast to a reference throws if another kind of backend is active, instead of handing out
    // a null pointer.
    SilentAudioBackend& backend() { return dynamic_cast<SilentAudioBackend&>(Audio::backend()); }

    AudioClip* clip = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceClockTest, RunsFromTheNextFrameAndStopsAtTheEnd)
{
    source->pitch = 2.0f;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(backend().StartedClips(), std::vector<std::string>{"Meow"});

    Step(kFrame);
    EXPECT_FLOAT_EQ(source->time(), 0.5f) << "a quarter second at double speed";
    EXPECT_EQ(source->timeSamples(), 500);
    // The second frame brings the position to exactly 1.0 s, and reaching the length already
    // counts as the end.
    Step(kFrame);
    EXPECT_FALSE(source->isPlaying()) << "the end of a clip that does not loop stops it";
    EXPECT_EQ(source->time(), 0.0f) << "and rewinds it";
}

TEST_F(AudioSourceClockTest, LoopingWrapsUntilTheVoiceEnds)
{
    source->loop = true;
    source->Play();
    Frames(5, kFrame);
    EXPECT_TRUE(source->isPlaying());
    // 5 * 0.25 s = 1.25 s, which wraps to 0.25 s in a clip of one second.
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    // A looping clip has no end of its own, so here the stop has to come from the backend.
    backend().EndNow(source);
    Step(kFrame);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceClockTest, DelayedPlayCountsAsPlayingWhileItWaits)
{
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    Step(kFrame);
    EXPECT_TRUE(backend().StartedClips().empty());
    // This frame completes the 0.5 s delay and starts the voice, but the position stays at 0 until
    // the frame after it.
    Step(kFrame);
    EXPECT_EQ(backend().StartedClips().size(), 1u) << "the voice starts once the delay is over";
    EXPECT_EQ(source->time(), 0.0f);
    Step(kFrame);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSourceClockTest, AStartThatFailsLeavesTheSourceSilent)
{
    backend().SetFailsToStart(clip);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log_.Contains(LogType::Warning, "'Meow' could not be started"));

    // Unlike Play, a delayed start cannot report the failure at once; the single frame of 0.25 s
    // below uses up the delay.
    source->PlayDelayed(0.25f);
    EXPECT_TRUE(source->isPlaying()) << "the failure shows only when the delay is over";
    Step(kFrame);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceClockTest, PauseHoldsThePositionAndPlayResumes)
{
    source->Play();
    Step(kFrame);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(3, kFrame);
    // The three paused frames, 0.75 s in all, add nothing.
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(backend().StartedClips().size(), 1u) << "a paused source resumes instead of starting anew";
    Step(kFrame);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);

    source->Stop();
    EXPECT_EQ(source->time(), 0.0f);
    source->SetTimeSamples(750);
    EXPECT_FLOAT_EQ(source->time(), 0.75f) << "a stopped source starts where its position was set";
    source->SetTime(5.0f);
    EXPECT_FLOAT_EQ(source->time(), 1.0f) << "limited to the clip's length";
}

TEST_F(AudioSourceClockTest, AClipAtAPointSoundsOnItsOwnObjectUntilTheClipHasEnded)
{
    // At half speed the four frames below cover only 0.5 s of game time, so an object removed by
    // game time would still be there at the end of the test.
    Time::SetTimeScale(0.5f); // the sound's length is the clip's, whatever the game's speed
    AudioSource* atPoint = AudioSource::PlayClipAtPoint(clip, {1, 2, 3}, 0.4f);
    ASSERT_NE(atPoint, nullptr);
    EXPECT_NE(atPoint, source);
    // The handle turns false once the object is destroyed; a plain pointer could not be tested
    // after that.
    const Handle<SceneObject> object(atPoint->sceneObject());
    EXPECT_EQ(object->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(atPoint->clip.Get(), clip);
    EXPECT_FLOAT_EQ(atPoint->volume, 0.4f);
    EXPECT_FLOAT_EQ(atPoint->spatialBlend, 1.0f);
    EXPECT_TRUE(atPoint->isPlaying());
    EXPECT_FALSE(source->isPlaying()) << "the other sources are left alone";

    Frames(3, kFrame);
    EXPECT_TRUE(object) << "three quarters of the clip";
    Step(kFrame);
    EXPECT_FALSE(object) << "removed with the end of the clip";
}

TEST_F(AudioSourceClockTest, AClipAtAPointThatCannotStartLeavesNoObjectBehind)
{
    backend().SetFailsToStart(clip);
    AudioSource* failed = AudioSource::PlayClipAtPoint(clip, {}, 1.0f);
    // A start that fails still returns a source, unlike the null clip below, and its object is
    // gone after the next frame.
    ASSERT_NE(failed, nullptr);
    const Handle<SceneObject> object(failed->sceneObject());
    Step(kFrame);
    EXPECT_FALSE(object);

    // Counted before and after the call, because the null result alone would not show an object
    // left in the scene.
    const std::size_t objects = runtime().FindObjectsOfType<SceneObject>().size();
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, {}, 1.0f), nullptr);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "PlayClipAtPoint was called with a null audio clip"));
    EXPECT_EQ(runtime().FindObjectsOfType<SceneObject>().size(), objects);
}

} // namespace
