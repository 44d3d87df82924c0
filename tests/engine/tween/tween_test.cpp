/*
 * Takes single tweens through delay, start, loops, reversing, jumps, completion and killing, one
 * simulated quarter-second frame at a time. The fixture's float runs linearly from 0 to 10, so a
 * frame of a one-second tween is worth 2.5 and expected values follow from the number of frames.
 * Handler counts are checked beside the values, because a tween can show its end value without
 * having completed. Tables of cases cover the ways a tween ends, the loop types, and the clock and
 * frame phase of each update mode.
 */
#include "tween_fixture.h"

#include "engine/tween/tween_engine.h"

#include <stdexcept>
#include <string>

using namespace Engine;
using TweenTests::TweenTest;

namespace {

TEST_F(TweenTest, ReversingTurnsTheTweenRoundWhereItStands)
{
    auto tween = ValueTween(1.0f);
    Run(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween->Reverse();
    Run(1);
    EXPECT_FLOAT_EQ(value, 2.5f) << "back from the half-way point, not from an end";
    EXPECT_EQ(completions, 0);
    Run(1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1) << "a reversed tween completes at its start";
    // Turning round stays within the same iteration, so the start handler does not run a second
    // time.
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, GoToShowsATimeAtOnceAndNeitherStartsNorPauses)
{
    auto paused = ValueTween(2.0f, {.paused = true});
    // Over two seconds the value gains 5 a second, so half a second shows 2.5.
    paused->GoTo(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f) << "applied inside the call";
    Run(4);
    EXPECT_FLOAT_EQ(value, 2.5f) << "a paused tween does not move";
    paused->GoTo(2.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    Run(4);
    EXPECT_EQ(paused->state(), TweenState::Paused);
    EXPECT_EQ(completions, 0) << "nor does it complete, even at its end";

    // Both tweens write the same float, so the first is killed before the second is built, and the
    // value goes back to 0 to give the second a known start.
    paused->Kill();
    value = 0.0f;
    auto running = ValueTween(2.0f);
    running->GoTo(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // One frame takes the tween from 1.0 to 1.25 of its two seconds, and 1.25 * 5 = 6.25.
    Run(1);
    EXPECT_FLOAT_EQ(value, 6.25f) << "a running tween runs on from where it was put";
}

TEST_F(TweenTest, StartValuesAreKeptAcrossPlaysUntilReadAgain)
{
    target->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Both tweens are played again after completing, so they must be kept.
    auto absolute = Tween::Create(target, 1.0f, {.ease = TweenEaseType::Linear, .keepAfterCompletion = true});
    absolute->Add(TweenProperties::LocalPosition({9.0f, 0.0f, 0.0f}));
    auto relative = Tween::Create(target, 1.0f, {.ease = TweenEaseType::Linear, .keepAfterCompletion = true});
    relative->Add(TweenProperties::LocalScale({1.0f, 1.0f, 1.0f}, true));
    // The absolute tween goes from 1 to its end at 9. The relative one adds 1 to the scale of 1
    // that it finds and ends at 2.
    Run(4);
    EXPECT_FLOAT_EQ(target->transform()->localPosition().x, 9.0f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 2.0f);

    // Moved elsewhere, then played back: the tweens return to the starts read first.
    target->transform()->SetLocalPosition({4.0f, 0.0f, 0.0f});
    target->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    absolute->PlayBackward();
    relative->PlayBackward();
    // The values set by hand, 4 and 3, play no part here: the tweens run back to the remembered 1
    // and 1.
    Run(4);
    EXPECT_FLOAT_EQ(target->transform()->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1.0f);

    // Read again: the new start, and a relative end worked out from it.
    target->transform()->SetLocalPosition({4.0f, 0.0f, 0.0f});
    target->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    absolute->ReadStartValues();
    relative->ReadStartValues();
    // Half way from the new start 4 to the unchanged end 9 is 6.5. The relative end is worked out
    // afresh as 3 + 1 = 4. Both show at once, without a frame.
    absolute->GoToFraction(0.5f);
    relative->GoToFraction(1.0f);
    EXPECT_FLOAT_EQ(target->transform()->localPosition().x, 6.5f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 4.0f);
}

TEST_F(TweenTest, EveryPlayWaitsTheDelayAgainUnlessAJumpSkipsIt)
{
    auto tween = ValueTween(1.0f, {.delay = 0.5f, .keepAfterCompletion = true});
    Run(2);
    EXPECT_FLOAT_EQ(value, 0.0f) << "in the delay";
    Run(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween->Pause();
    // Playing after a pause keeps the position but starts the delay over: the value holds at 5 for
    // two frames and then goes on from there.
    tween->Play();
    Run(2);
    EXPECT_FLOAT_EQ(value, 5.0f) << "the delay again";
    Run(1);
    EXPECT_FLOAT_EQ(value, 7.5f);

    tween->SetDelay(-1.0f); // ignored
    // The value is still 0 after two more frames, so the half-second delay is in force and the
    // negative one did not replace it.
    tween->GoTo(0.0f, false);
    Run(2);
    EXPECT_FLOAT_EQ(value, 0.0f) << "a jump that keeps the delay waits it";
    tween->Restart(true);
    Run(1);
    EXPECT_FLOAT_EQ(value, 2.5f) << "a restart that skips it moves at once";
    EXPECT_EQ(starts, 3);
}

// Three ways to leave a tween at its end before the next step: built with no duration, played
// again where it finished, or moved there by a jump.
enum class CompletingCall { Built, PlayedAtItsEnd, JumpedToItsEnd };

class TweenCompletionTest : public TweenTest, public ::testing::WithParamInterface<CompletingCall> {};

TEST_P(TweenCompletionTest, CompletionComesFromTheNextStepNeverFromTheCall)
{
    std::shared_ptr<Tween> tween;
    switch (GetParam()) {
    case CompletingCall::Built:
        tween = ValueTween(0.0f);
        break;
    case CompletingCall::PlayedAtItsEnd:
        tween = ValueTween(0.0f, {.keepAfterCompletion = true});
        Run(1);
        ASSERT_EQ(completions, 1);
        // The first completion belongs to the preparation. Clearing the count leaves the one
        // caused by playing again to be seen alone.
        completions = 0;
        tween->Play();
        break;
    case CompletingCall::JumpedToItsEnd:
        tween = ValueTween(1.0f);
        tween->GoTo(1.0f);
        EXPECT_FLOAT_EQ(value, 10.0f);
        break;
    }
    // Since completion waits for a step, a handler attached after a zero-length tween is built
    // still hears of it. ValueTween relies on this, as it adds its handlers last.
    EXPECT_EQ(completions, 0);
    Step(kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // A second of further frames shows that the completion is not repeated.
    Run(4);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Calls, TweenCompletionTest,
                         ::testing::Values(CompletingCall::Built, CompletingCall::PlayedAtItsEnd,
                                           CompletingCall::JumpedToItsEnd));

enum class Ending { Kill, KillAllOnTarget, TargetDestroyedAtOnce, TargetDestroyedLater };

struct EndingCase {
    const char* name;
    Ending ending;
    float value; // where the value stays
};

// A destroy requested in a frame lets the object live, and its tween step, until the pass.
const EndingCase kEndings[] = {
    {"Kill", Ending::Kill, 2.5f},
    {"KillAllOnTarget", Ending::KillAllOnTarget, 2.5f},
    {"TargetDestroyedAtOnce", Ending::TargetDestroyedAtOnce, 2.5f},
    {"TargetDestroyedLater", Ending::TargetDestroyedLater, 5.0f},
};

class TweenEndingTest : public TweenTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(TweenEndingTest, RunsNoCompletion)
{
    auto tween = ValueTween(1.0f);
    // One frame leaves the value at 2.5, where three of the endings freeze it; the deferred
    // destroy allows one more step and so 5.
    Run(1);
    ASSERT_TRUE(TweenEngine::Current()->IsTweening(target));
    switch (GetParam().ending) {
    case Ending::Kill: tween->Kill(); break;
    case Ending::KillAllOnTarget: TweenEngine::Current()->KillAll(target); break;
    case Ending::TargetDestroyedAtOnce: Object::DestroyImmediate(target); break;
    case Ending::TargetDestroyedLater: Object::Destroy(target); break;
    }
    // Two seconds are twice the duration, so a tween that survived its ending would complete in
    // this time.
    Run(8);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(value, GetParam().value);
    EXPECT_FALSE(TweenEngine::Current()->IsTweening(target));
    // The shared pointer held here keeps the state readable after the engine has let go of the
    // tween.
    EXPECT_EQ(tween->state(), TweenState::Killed);
}

INSTANTIATE_TEST_SUITE_P(Endings, TweenEndingTest, ::testing::ValuesIn(kEndings),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TweenTest, ATweenBuiltOnADeadTargetDoesNothing)
{
    SceneObject* gone = SceneObject::Create("Gone");
    Object::DestroyImmediate(gone);
    // With zero duration a tween on a living target would set 10 and complete at its first step,
    // so an unchanged value and two zero counts show that it never ran.
    auto tween = ValueTween(0.0f, {}, gone);
    tween->GoTo(0.0f);
    tween->Restart();
    tween->Play();
    Run(4);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(starts + completions, 0);
}

TEST_F(TweenTest, ASetterThatThrowsEndsItsOwnTweenOnly)
{
    auto faulty = Tween::Create(target, 1.0f);
    faulty->Add(TweenProperties::Accessor<float>([] { return 0.0f; },
                                                 [](const float&) { throw std::runtime_error("no such light"); }, 1.0f));
    faulty->OnComplete([this] { ++completions; });
    ValueTween(1.0f);
    Run(4);
    EXPECT_TRUE(log_.Contains(LogType::Exception, "no such light"));
    EXPECT_EQ(faulty->state(), TweenState::Killed);
    EXPECT_FLOAT_EQ(value, 10.0f) << "the other tween ran on";
    // Two completion handlers are attached, and the one that ran belongs to the tween that
    // finished.
    EXPECT_EQ(completions, 1);
}

struct LoopCase {
    const char* name;
    int iterations;
    TweenLoopType loop;
    bool backward;
    int frames;
    float valueAfterFiveFrames; // a quarter into the second iteration
    float finalValue;
    int iterationStarts;
    int completions;
};

// Five frames are 1.25 iterations. A restart is then at 2.5 again, while a ping-pong is on its way
// back at 7.5, or at 2.5 when it began backward from 10. An even count of ping-pongs ends where it
// began, an odd one at the other end. The endless row stops at 38 frames, 9.5 iterations, so its
// tenth has started and stands at 5.
const LoopCase kLoops[] = {
    {"Restart3", 3, TweenLoopType::Restart, false, 12, 2.5f, 10.0f, 3, 1},
    {"PingPong3", 3, TweenLoopType::PingPong, false, 12, 7.5f, 10.0f, 3, 1},
    {"PingPong2", 2, TweenLoopType::PingPong, false, 8, 7.5f, 0.0f, 2, 1},
    {"PingPong3Backward", 3, TweenLoopType::PingPong, true, 12, 2.5f, 0.0f, 3, 1},
    {"EndlessForTenIterations", -1, TweenLoopType::Restart, false, 38, 2.5f, 5.0f, 10, 0},
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, RunsOneIterationStartPerIteration)
{
    const LoopCase& c = GetParam();
    // Built paused, so that position and direction are settled before anything moves.
    auto tween = ValueTween(1.0f, {.iterations = c.iterations, .loopType = c.loop, .paused = true});
    if (c.backward)
        tween->GoToFraction(1.0f);
    c.backward ? tween->PlayBackward() : tween->PlayForward();
    Run(5);
    EXPECT_FLOAT_EQ(value, c.valueAfterFiveFrames);
    Run(c.frames - 5);
    EXPECT_FLOAT_EQ(value, c.finalValue);
    EXPECT_EQ(starts, c.iterationStarts);
    EXPECT_EQ(completions, c.completions);
    // Ten more iterations' worth of frames, enough to expose a loop that starts again or completes
    // twice.
    Run(40);
    EXPECT_EQ(completions, c.completions) << (c.iterations < 0 ? "an endless loop never completes" : "once only");
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest, ::testing::ValuesIn(kLoops),
                         [](const auto& c) { return std::string(c.param.name); });

struct ClockCase {
    const char* name;
    TweenUpdateMode mode;
    float timeScale;
    float value; // after two quarter-second frames of a one-second tween
};

// A value of 5 means that both frames counted in full, 0 that none did. At half scale a scaled
// clock would reach 2.5, so the 5 in the last row shows that the scale is ignored.
const ClockCase kClocks[] = {
    {"FrameAtScale1", TweenUpdateMode::Frame, 1.0f, 5.0f},
    {"FrameAtScale0", TweenUpdateMode::Frame, 0.0f, 0.0f},
    {"LateAtScale0", TweenUpdateMode::Late, 0.0f, 0.0f},
    {"PhysicsAtScale1", TweenUpdateMode::Physics, 1.0f, 5.0f},
    {"PhysicsAtScale0", TweenUpdateMode::Physics, 0.0f, 0.0f},
    {"IndependentAtScale0", TweenUpdateMode::TimeScaleIndependent, 0.0f, 5.0f},
    {"IndependentAtHalfScale", TweenUpdateMode::TimeScaleIndependent, 0.5f, 5.0f},
};

class TweenClockTest : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClockTest, EachModeRunsOnItsClock)
{
    // With the fixed step as long as a frame, each frame at scale 1 holds one physics step, so the
    // physics mode can be checked with the same numbers.
    Time::SetFixedDeltaTime(kFrame);
    Time::SetTimeScale(GetParam().timeScale);
    ValueTween(1.0f, {.updateMode = GetParam().mode});
    Run(2);
    EXPECT_FLOAT_EQ(value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Modes, TweenClockTest, ::testing::ValuesIn(kClocks),
                         [](const auto& c) { return std::string(c.param.name); });

struct PhaseCase {
    const char* name;
    TweenUpdateMode mode;
    bool movedByUpdate;   // seen after the fixed steps and Update
    bool movedByRoutines; // seen after the tween phase
};

// The pair of flags places each mode: Physics moves before the first look, Frame and Independent
// between the two, Late after both.
const PhaseCase kPhases[] = {
    {"Physics", TweenUpdateMode::Physics, true, true},
    {"Frame", TweenUpdateMode::Frame, false, true},
    {"Independent", TweenUpdateMode::TimeScaleIndependent, false, true},
    {"Late", TweenUpdateMode::Late, false, false},
};

class TweenPhaseTest : public TweenTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(TweenPhaseTest, EachModeStepsInItsPhaseOfTheFrame)
{
    Time::SetFixedDeltaTime(kFrame);
    ValueTween(1.0f, {.updateMode = GetParam().mode});
    float atUpdate = -1.0f;
    float atRoutines = -1.0f;
    // The hooks note the value while the frame is under way, because once it is over all four
    // modes show the same 2.5.
    runtime().AddPhaseHook(FramePhase::Update, [&] { atUpdate = value; });
    runtime().AddPhaseHook(FramePhase::Routines, [&] { atRoutines = value; });
    Run(1);
    EXPECT_EQ(atUpdate > 0.0f, GetParam().movedByUpdate);
    EXPECT_EQ(atRoutines > 0.0f, GetParam().movedByRoutines);
    EXPECT_FLOAT_EQ(value, 2.5f) << "moved by the end of the frame";
}

INSTANTIATE_TEST_SUITE_P(Modes, TweenPhaseTest, ::testing::ValuesIn(kPhases),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
