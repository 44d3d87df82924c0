/*
 * Exercises the animator's parameter store: values go in through the setters by name or by hash,
 * come back through the getters, and the fixture's log shows which accesses were turned down. The
 * damping test writes the same target frame after frame, because each damped write moves the
 * stored value only part of the way. The trigger test also has to step the state machine, since a
 * trigger is cleared by the transition that tests it and not by being read.
 */
#include "animator_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace AnimatorTests {

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndAreReachedByNameOrHash)
{
    EXPECT_FLOAT_EQ(animator_->GetFloat("Lazy"), 0.5f);
    EXPECT_EQ(animator_->GetInteger("Mood"), 2);
    EXPECT_FALSE(animator_->GetBool("Sleep"));
    EXPECT_EQ(animator_->parameterCount(), 6);

    animator_->SetFloat(Animator::StringToHash("Forward"), 2.5f);
    animator_->SetInteger("Mood", -4);
    animator_->SetBool(NameHash("Sleep"), true);
    EXPECT_FLOAT_EQ(animator_->GetFloat(NameHash("Forward")), 2.5f);
    EXPECT_EQ(animator_->GetInteger(NameHash("Mood")), -4);
    EXPECT_TRUE(animator_->GetBool("Sleep"));
    EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterIsWarnedOnceReadsTheDefaultAndIsNotWritten)
{
    animator_->SetFloat("Speed", 3.0f);
    EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(log_.Count(LogType::Warning), 1) << "one warning per animator and name";
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Animator 'Cat'"));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "the controller has no parameter 'Speed'"));
    // A hash cannot be turned back into a name, so the warning can only give the number.
    animator_->GetBool(NameHash("Hungry"));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "no parameter of hash " + std::to_string(NameHash("Hungry"))));

    // A parameter of another type: the float write does nothing to the int.
    animator_->SetFloat("Mood", 7.0f);
    EXPECT_EQ(animator_->GetInteger("Mood"), 2);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "the parameter 'Mood' is no float"));
    EXPECT_FALSE(animator_->GetBool("Forward"));
    EXPECT_EQ(animator_->GetInteger("Sleep"), 0);

    // Without a controller every name is unknown.
    Animator* bare = SceneObject::Create("Bare")->AddComponent<Animator>();
    bare->SetBool("Sleep", true);
    EXPECT_FALSE(bare->GetBool("Sleep"));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Animator 'Bare'"));
}

TEST_F(AnimatorTest, DampedWritesApproachOverFramesAndSettleWhileNoDampingJumps)
{
    const float dt = 1.0f / 60.0f;
    float previous = 0.0f;
    int frames = 0;
    // One step is 1/60 s, about a sixth of the 0.1 s damping time, so the first write must fall
    // well short of the target.
    animator_->SetFloat("Forward", 1.0f, 0.1f, dt);
    const float first = animator_->GetFloat("Forward");
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.5f) << "one frame covers only part of the way";
    // The exact comparison is intended, as the damped value has to land on the target and not just
    // near it. The cap of 600 frames (10 s) ends the loop if it never does.
    while (animator_->GetFloat("Forward") != 1.0f && frames < 600) {
        const float value = animator_->GetFloat("Forward");
        EXPECT_GE(value, previous) << "never turns back";
        EXPECT_LE(value, 1.0f) << "never overshoots";
        previous = value;
        animator_->SetFloat("Forward", 1.0f, 0.1f, dt);
        ++frames;
    }
    EXPECT_EQ(animator_->GetFloat("Forward"), 1.0f) << "settles exactly on the value";
    EXPECT_GT(frames, 5);

    // Two damping times cover most of the way.
    animator_->SetFloat("Angle", 0.0f);
    // 12 writes of 1/60 s make 0.2 s, twice the damping time.
    for (int i = 0; i < 12; ++i)
        animator_->SetFloat("Angle", 1.0f, 0.1f, dt);
    EXPECT_GT(animator_->GetFloat("Angle"), 0.85f);

    animator_->SetFloat("Angle", -2.0f, 0.0f, dt);
    EXPECT_EQ(animator_->GetFloat("Angle"), -2.0f) << "no damping time jumps";
    animator_->SetFloat("Angle", 5.0f, 0.1f, 0.0f);
    EXPECT_EQ(animator_->GetFloat("Angle"), 5.0f) << "no time step jumps too";
}

TEST_F(AnimatorTest, TriggerStaysSetUntilTheTransitionThatTestsItIsTaken)
{
    animator_->SetTrigger("Jump");
    EXPECT_TRUE(animator_->GetBool("Jump"));
    // Reset before the step, so that no transition gets to see the trigger set.
    animator_->ResetTrigger("Jump");
    Step();
    EXPECT_EQ(Current(), "Idle") << "a reset trigger takes nothing";

    animator_->SetTrigger("Jump");
    Step();
    EXPECT_EQ(Current(), "Jump");
    EXPECT_FALSE(animator_->GetBool("Jump")) << "consumed by the transition";

    // The one-shot leaves at its end (0.5 s) through its exit time.
    Frames(20);
    // At 60 frames a second, 20 frames are 0.33 s, still inside the clip; the 12 that follow bring
    // it to 0.53 s, just past its end.
    EXPECT_EQ(Current(), "Jump");
    Frames(12);
    EXPECT_EQ(Current(), "Idle");
}

} // namespace AnimatorTests
