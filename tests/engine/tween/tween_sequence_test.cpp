/*
 * Plays several tweens as members of a sequence, which behaves like one tween with its own
 * timeline, handlers and direction. The helpers build one-second linear members on two separate
 * floats, so members that overlap in time can be followed apart. One test runs the timeline
 * forward and back, the other shows that a member stays still while its sequence is paused.
 */
#include "tween_fixture.h"

#include "engine/tween/tween_engine.h"
#include "engine/tween/tween_sequence.h"

namespace {

using namespace Engine;
using TweenTests::TweenTest;

class TweenSequenceTest : public TweenTest {
protected:
    std::shared_ptr<Tween> Linear(std::unique_ptr<TweenProperty> property)
    {
        auto tween = Tween::Create(target, 1.0f, {.ease = TweenEaseType::Linear});
        tween->Add(std::move(property));
        return tween;
    }

    std::unique_ptr<TweenProperty> Value(float end, bool relative)
    {
        return TweenProperties::Accessor<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                                relative);
    }
    std::unique_ptr<TweenProperty> Other(float end)
    {
        return TweenProperties::Accessor<float>([this] { return other; }, [this](const float& v) { other = v; }, end);
    }

    float other = 0.0f;
};

TEST_F(TweenSequenceTest, RunsAppendedTweensInTurnAndInsertedOnesTogether)
{
    // Kept after completion because it is played backward later.
    auto sequence = TweenSequence::Create(nullptr, {.keepAfterCompletion = true});
    sequence->Append(Linear(Value(10.0f, false)));
    sequence->Append(Linear(Value(10.0f, true))); // reads its start after the first has run
    sequence->Insert(0.5f, Linear(Other(4.0f)));
    Count(*sequence);
    // The inserted member runs from 0.5 to 1.5 seconds, inside the two appended ones, and so adds
    // no length.
    EXPECT_FLOAT_EQ(sequence->duration(), 2.0f);

    Run(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    // At 1.5 seconds the first member has ended on 10, the second is half way through its further
    // 10, and the inserted one has just finished.
    Run(4);
    EXPECT_FLOAT_EQ(value, 15.0f);
    EXPECT_FLOAT_EQ(other, 4.0f);
    EXPECT_EQ(completions, 0);
    Run(2);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(completions, 1);

    // Back as one tween, to the starts each member read.
    sequence->PlayBackward();
    // Three frames back is 1.25 seconds on the timeline: 10 + 0.25 * 10 = 12.5, and 0.75 * 4 = 3
    // for the inserted member.
    Run(3);
    EXPECT_FLOAT_EQ(value, 12.5f);
    EXPECT_FLOAT_EQ(other, 3.0f);
    Run(5);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenSequenceTest, ItsMembersLeaveTheEngineAndDoNotStepThemselves)
{
    auto member = Linear(Value(10.0f, false));
    Count(*member);
    auto sequence = TweenSequence::Create(target, {.paused = true});
    sequence->Append(member);
    // Asking the member itself to play must not make it step outside its sequence.
    member->Play();
    Run(4);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(starts + completions, 0);
    EXPECT_FALSE(TweenEngine::Current()->IsTweening(target)) << "a paused sequence, a member that is not its own";
}

} // namespace
