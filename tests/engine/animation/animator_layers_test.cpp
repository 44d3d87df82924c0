/*
 * Tests how an animator moves through its states over time: layers and their weights, normalised
 * time, transitions and fades, exit times, direct play, and recording with playback. Tests set
 * parameters or ask for a state, advance by chosen frame times, and read back the current and next
 * state. Frame times are picked so that checks fall clearly before or after a threshold, not on
 * it.
 */
#include "animator_fixture.h"

#include "engine/core/time.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace AnimatorTests {

TEST_F(AnimatorTest, LayersStartInTheirDefaultStatesWithTheirWeights)
{
    ASSERT_EQ(animator_->layerCount(), 2);
    EXPECT_EQ(Current(0), "Idle");
    EXPECT_EQ(Current(1), "Look");
    EXPECT_EQ(animator_->GetLayerName(1), "Head");
    EXPECT_EQ(animator_->GetLayerIndex("Head"), 1);
    EXPECT_FLOAT_EQ(animator_->GetLayerWeight(1), 0.5f);
    animator_->SetLayerWeight(1, 0.25f);
    EXPECT_FLOAT_EQ(animator_->GetLayerWeight(1), 0.25f);

    const AnimatorStateInfo idle = animator_->GetCurrentAnimatorStateInfo(0);
    // A state can be found by its short name or by its path, and the info carries a hash of each.
    EXPECT_EQ(idle.nameHash, NameHash("Idle"));
    EXPECT_EQ(idle.fullPathHash, NameHash("Base.Idle"));
    EXPECT_TRUE(idle.IsName("Base.Idle"));
    EXPECT_FLOAT_EQ(idle.length, 2.0f);

    // A layer index out of range gives a neutral answer and a warning, not a failure.
    EXPECT_FLOAT_EQ(animator_->GetLayerWeight(5), 0.0f);
    EXPECT_FALSE(animator_->IsInTransition(-1));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "there is no layer 5"));
}

TEST_F(AnimatorTest, NormalizedTimeRunsByLengthAndStateSpeedAndStopsAtControllerSpeedZero)
{
    Frames(60);
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f) << "1 s of a 2 s state";

    animator_->speed = 0.0f;
    Frames(30);
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f) << "speed 0 pauses";
    // The value stays set, so the waiting transition is taken in the first step after the speed
    // returns.
    animator_->SetFloat("Forward", 1.0f);
    Frames(30);
    EXPECT_EQ(Current(), "Idle") << "no transition is taken while paused";
    EXPECT_EQ(animator_->deltaPosition(), Vector3::zero);

    animator_->speed = 2.0f;
    Step(0.1f);
    EXPECT_TRUE(animator_->IsInTransition(0));
    // Three frames of 0.05 s at speed 2 give 0.3 s, past the 0.2 s fade. At speed 1 they would
    // give 0.15 s and the fade would still be running.
    Frames(3, 0.05f);
    EXPECT_EQ(Current(), "Walk") << "the 0.2 s cross-fade runs at double speed";
}

TEST_F(AnimatorTest, TransitionCrossFadesWithNextStateThenArrives)
{
    animator_->SetFloat("Forward", 1.0f);
    // This step only takes the transition. The fade and Walk's time start counting with the next
    // one, which is why the three frames below read 0.15 and not 0.2.
    Step(0.05f);
    EXPECT_TRUE(animator_->IsInTransition(0));
    EXPECT_EQ(Current(), "Idle") << "the state faded from stays current during the fade";
    EXPECT_EQ(Next(), "Walk");
    EXPECT_FALSE(animator_->IsInTransition(1));

    Frames(3, 0.05f); // 0.15 s of the 0.2 s fade
    EXPECT_TRUE(animator_->IsInTransition(0));
    EXPECT_NEAR(animator_->GetNextAnimatorStateInfo(0).normalizedTime, 0.15f, 1e-5f);
    // 0.15 + 0.06 = 0.21 s passes the end of the fade. Walk is 1 s long, so its seconds and its
    // normalised time are the same number.
    Step(0.06f);
    EXPECT_FALSE(animator_->IsInTransition(0));
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(Next(), "");
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.21f, 1e-5f) << "keeps its time from the fade";
}

TEST_F(AnimatorTest, ExitTimeOfALoopWaitsForTheNextPassOfThatPoint)
{
    // "Sleep" is false by default, so the wake-up condition holds from the start and the exit time
    // alone holds the state. Starting at 0.6 skips the first 0.5; the time then runs to 0.7, 1.4
    // and 1.55, which crosses 1.5.
    animator_->Play("Sleep", 0, 0.6f);
    EXPECT_EQ(Current(), "Sleep");
    Step(0.1f);
    EXPECT_EQ(Current(), "Sleep") << "the condition holds but 0.5 lies behind";
    Frames(7, 0.1f); // 1.4
    EXPECT_EQ(Current(), "Sleep");
    Step(0.15f); // passes 1.5
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, CrossFadeByNameLastsAFractionOfTheStatesLength)
{
    // The fraction is taken of the state faded to. Measured on the 2 s Idle it would last 1 s, and
    // the fade would still be running after the 0.55 s below.
    animator_->CrossFade("Sleep", 0.5f, 0); // Sleep is 1 s long: a 0.5 s fade
    EXPECT_TRUE(animator_->IsInTransition(0));
    EXPECT_EQ(Next(), "Sleep");
    Frames(4, 0.1f);
    EXPECT_TRUE(animator_->IsInTransition(0));
    Step(0.15f);
    EXPECT_FALSE(animator_->IsInTransition(0));
    EXPECT_EQ(Current(), "Sleep");

    // Play cuts at once, here by hash on the first layer that has the state.
    animator_->Play(NameHash("Walk"), -1, 0.25f);
    EXPECT_EQ(Current(), "Walk");
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_TRUE(animator_->HasState(0, NameHash("Walk")));
    EXPECT_FALSE(animator_->HasState(1, NameHash("Walk")));

    animator_->Play("Run");
    // Look exists, but on layer 1, so asking for it on layer 0 counts as unknown.
    animator_->CrossFade("Look", 0.1f, 0);
    EXPECT_EQ(Current(), "Walk");
    EXPECT_EQ(log_.Count(LogType::Warning), 2) << "unknown states are warned and play nothing";
}

TEST_F(AnimatorTest, RecordingKeepsItsLastFramesAndPlaybackShowsThem)
{
    EXPECT_FLOAT_EQ(animator_->recorderStartTime(), -1.0f);
    // Room for three frames. The five recorded are stamped 0, 0.1, 0.2, 0.3 and 0.4, and the first
    // two are dropped, so the recording starts at 0.2.
    animator_->StartRecording(3);
    EXPECT_EQ(animator_->recorderMode(), AnimatorRecorderMode::Record);
    Frames(5, 0.1f);
    animator_->StopRecording();
    EXPECT_EQ(animator_->recorderMode(), AnimatorRecorderMode::Offline);
    EXPECT_NEAR(animator_->recorderStartTime(), 0.2f, 1e-5f) << "the oldest frames went";
    EXPECT_NEAR(animator_->recorderStopTime(), 0.4f, 1e-5f);

    Frames(10, 0.1f);
    animator_->StartPlayback();
    // The first frame is stamped 0 but already holds 0.1 s of play, so the one stamped 0.3 shows
    // Idle at 0.4 s.
    animator_->SetPlaybackTime(0.3f);
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f) << "frame 4: 0.4 s of 2";
    Frames(5, 0.1f);
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
    // Going back to live restores the time from before playback: 15 frames of 0.1 s are 1.5 s of
    // 2, or 0.75. The five frames run during playback do not count.
    animator_->StopPlayback();
    EXPECT_NEAR(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f)
        << "live playback held still meanwhile";

    Animator* fresh = SceneObject::Create("Fresh")->AddComponent<Animator>();
    fresh->StartPlayback();
    EXPECT_EQ(fresh->recorderMode(), AnimatorRecorderMode::Offline);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "nothing is recorded"));
}

} // namespace AnimatorTests
