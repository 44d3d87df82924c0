/*
 * Tests the component that plays a single clip: when it starts, how long it plays and what stops
 * it. Each test sets up the clip and the flags while the object is inactive, then activates it and
 * steps frames. playedClips() serves as the record of starts, by clip name.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace AnimationTests {

// An inactive object with a clip animation, so that each test decides when it is enabled.
class AnimationTest : public TestSupport::EngineTest {
protected:
    SceneObject* object_ = SceneObject::Create("Banner", nullptr, false);
    Animation* animation_ = object_->AddComponent<Animation>();

    // Builds a clip in memory, without an asset file. The name matters because playedClips()
    // reports it.
    AnimationClip* Clip(const char* name, float length, bool loop)
    {
        auto* clip = DataAsset::Create<AnimationClip>();
        clip->SetName(name);
        clip->length = length;
        clip->loop = loop;
        return clip;
    }
};

TEST_F(AnimationTest, WithoutAClipPlaysNothing)
{
    object_->SetActive(true);
    EXPECT_FALSE(animation_->Play());
    EXPECT_FALSE(animation_->isPlaying());
    EXPECT_THAT(animation_->playedClips(), IsEmpty());
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Animation has no clip to play"));
}

// A one-shot clip plays on scaled time until its length has passed; a looping one until
// stopped; neither moves while the game is paused.
TEST_F(AnimationTest, PlaysForTheClipsLengthUnlessItLoops)
{
    struct Case {
        bool loop;
        bool playingAfterLength;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.loop);
        // With automatic play off, the explicit Play() below is the one start in each round.
        animation_->playAutomatically = false;
        animation_->clip = Clip("Wave", 0.5f, c.loop);
        object_->SetActive(true);
        ASSERT_TRUE(animation_->Play());

        Time::SetTimeScale(0.0f);
        // 6 s of unscaled time is far beyond the clip's 0.5 s, so a clip that ignored the time
        // scale would show it.
        Frames(60, 0.1f);
        EXPECT_TRUE(animation_->isPlaying());
        EXPECT_FLOAT_EQ(animation_->time(), 0.0f);
        Time::SetTimeScale(1.0f);

        // 0.4 s is short of the 0.5 s length and two more frames make 0.6 s, so no check falls
        // exactly on the end.
        Frames(4, 0.1f);
        EXPECT_TRUE(animation_->isPlaying());
        Frames(2, 0.1f);
        EXPECT_EQ(animation_->isPlaying(), c.playingAfterLength);

        // Both cases share one component, so it is stopped and deactivated before the next clip is
        // assigned.
        animation_->Stop();
        EXPECT_FALSE(animation_->isPlaying());
        object_->SetActive(false);
    }
}

TEST_F(AnimationTest, PlaysAutomaticallyAtEveryEnableAndStopsWhenDisabled)
{
    animation_->clip = Clip("Pulse", 1.0f, true);
    object_->SetActive(true);
    EXPECT_TRUE(animation_->isPlaying());
    animation_->SetEnabled(false);
    EXPECT_FALSE(animation_->isPlaying());
    animation_->SetEnabled(true);
    EXPECT_TRUE(animation_->isPlaying());
    // One entry per enable: the activation and the component's own re-enable.
    EXPECT_THAT(animation_->playedClips(), ElementsAre("Pulse", "Pulse"));

    animation_->playAutomatically = false;
    object_->SetActive(false);
    object_->SetActive(true);
    EXPECT_FALSE(animation_->isPlaying());
    EXPECT_THAT(animation_->playedClips(), ElementsAre("Pulse", "Pulse"));
}

TEST_F(AnimationTest, StopsWhenItsClipIsDestroyedWhilePlaying)
{
    // A looping clip never ends by itself, so playback can stop here only because the clip is
    // gone.
    AnimationClip* clip = Clip("Wave", 5.0f, true);
    animation_->clip = clip;
    object_->SetActive(true);
    ASSERT_TRUE(animation_->isPlaying());
    Object::DestroyImmediate(clip);
    // The component is given one frame to notice the loss.
    Step();
    EXPECT_FALSE(animation_->isPlaying());
}

} // namespace AnimationTests
