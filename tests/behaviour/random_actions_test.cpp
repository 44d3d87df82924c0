/*
 * Checks the actions that draw random numbers and the one that plays a curve into a float
 * parameter. The random actions are entered directly and compared with a second source given the
 * same seed. AnimateFloat runs inside a graph: Animate adds it to the state, Start and Step drive
 * it, and Value and Finished read the running copy. The time scale and the shared random source
 * are global, so tests set the state they depend on.
 */
#include "value_action_fixture.h"

#include "behaviour/actions/random_actions.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;
using StateMachine::FloatParameter;

class RandomActionsTest : public ValueActionTest {
protected:
    // A test that fails halfway could leave time stopped, so the scale is reset here as well.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    // An AnimateFloat in Idle writing the machine's "value".
    AnimateFloat* Animate(Engine::AnimationCurve curve, bool realTime = false)
    {
        // The starting -1 lies outside the curves used here, so it shows whether anything has been
        // written.
        Param<FloatParameter>("value", -1.0f);
        auto* animate = Append<AnimateFloat>();
        animate->curve = std::move(curve);
        animate->realTime = Constant<StateMachine::BoolParameter>(realTime);
        animate->store = Ref<FloatParameter>("value");
        return animate;
    }
    float Value() const { return Running<FloatParameter>("value")->Value(); }
    bool Finished() const { return RunningAction<AnimateFloat>()->finished; }
};

TEST_F(RandomActionsTest, RandomValuesComeFromTheSharedSource)
{
    auto* range = Engine::DataAsset::Create<Range>();
    range->min = Constant<FloatParameter>(5.0f);
    range->max = Constant<FloatParameter>(6.0f);
    range->store = Constant<FloatParameter>();
    auto* unit = Engine::DataAsset::Create<UnitValue>();
    unit->store = Constant<FloatParameter>();
    auto* circle = Engine::DataAsset::Create<InsideUnitCircle>();
    circle->radius = Constant<FloatParameter>(3.0f);
    circle->store = Constant<StateMachine::Vector2Parameter>();

    // Both sources start from seed 11 and must be drawn from in the same order: range, unit,
    // circle. Swapping two calls on one side would shift the numbers and break the comparison.
    Engine::Random::InitState(11);
    range->OnEnter();
    unit->OnEnter();
    circle->OnEnter();
    Engine::RandomSource expected(11);
    EXPECT_EQ(range->store->Value(), expected.Range(5.0f, 6.0f));
    EXPECT_EQ(unit->store->Value(), expected.Value());
    EXPECT_EQ(circle->store->Value(), expected.InsideUnitCircle() * 3.0f);
    EXPECT_GE(range->store->Value(), 5.0f);
    EXPECT_LE(range->store->Value(), 6.0f);
    EXPECT_LE(circle->store->Value().Magnitude(), 3.0f);
}

TEST_F(RandomActionsTest, AnimateFloatFinishesInTheFirstFrameAtOrPastTheLastKey)
{
    struct Case {
        float delta;
        int updates;     // the updates until it finishes
        float lastValue; // the curve at the first time at or past 2 s
    };
    // A line from (0, 0) to (2, 10) that repeats, so that the value past its end shows the time read.
    const Case cases[] = {{0.25f, 8, 10.0f}, {0.3f, 7, 0.5f}};
    // Eight updates of 0.25 s end exactly at 2 s, giving 10. Seven of 0.3 s reach 2.1 s, which
    // loops round to 0.1 s and gives 0.5, so the time is not clamped to the last key.
    for (const Case& c : cases) {
        // Gives each case its own graph, without the previous round's action and parameter.
        SetUp();
        Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 2, 10);
        curve.postWrapMode = Engine::WrapMode::Loop;
        Animate(curve);
        Start();
        Step(c.delta);
        EXPECT_EQ(Value(), 0.0f); // the curve at 0, written on entry
        EXPECT_EQ(RunningAction<AnimateFloat>()->endTime, 2.0f);
        for (int update = 1; update < c.updates; ++update) {
            Step(c.delta);
            EXPECT_FALSE(Finished()) << c.delta << " update " << update;
            // The line rises by 5 per second: with 0.3 s the second update is at 0.6 s and gives
            // 3. The tolerance covers the summed rounding of the steps.
            EXPECT_NEAR(Value(), 5.0f * c.delta * static_cast<float>(update), 1e-4f);
        }
        Step(c.delta);
        EXPECT_TRUE(Finished()) << c.delta;
        EXPECT_NEAR(Value(), c.lastValue, 1e-4f) << c.delta;
        Step(c.delta);
        EXPECT_NEAR(Value(), c.lastValue, 1e-4f) << "no update once finished";
    }
}

TEST_F(RandomActionsTest, AnimateFloatOnRealTimeIgnoresTheTimeScale)
{
    for (bool realTime : {false, true}) {
        SetUp();
        Animate(Engine::AnimationCurve::Linear(0, 0, 1, 1), realTime);
        Start();
        Step(0.25f);
        // Stopped only after the entry step, so the next step has 0.25 s of real time and no
        // scaled time.
        Engine::Time::SetTimeScale(0.0f);
        Step(0.25f);
        EXPECT_FLOAT_EQ(Value(), realTime ? 0.25f : 0.0f) << realTime;
        EXPECT_FLOAT_EQ(RunningAction<AnimateFloat>()->currentTime, realTime ? 0.25f : 0.0f);
        // The next round has to enter its state with time running normally.
        Engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(RandomActionsTest, AnimateFloatWithoutKeysFinishesOnEntryAndWritesNothing)
{
    Animate(Engine::AnimationCurve());
    Start();
    Step();
    EXPECT_TRUE(Finished());
    // The marker is still there, so an empty curve leaves the store alone instead of writing 0.
    EXPECT_EQ(Value(), -1.0f);
}

} // namespace
