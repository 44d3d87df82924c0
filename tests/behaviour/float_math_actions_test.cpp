/*
 * Checks float math actions in two ways. Most tests create an action on its own, fill its fields
 * with constants, call OnEnter directly and read the result from its store. The tests that depend
 * on frames append actions to the fixture's graph, call Start and then Step, and look at the
 * running copy's parameters and actions. A store has to be in place before an action is entered,
 * since the tests read results from nowhere else.
 */
#include "value_action_fixture.h"

#include "behaviour/actions/float_math_actions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;
using StateMachine::FloatParameter;
using StateMachine::IntParameter;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Unary and Binary fit actions whose inputs are called f or value, or first and second. Actions
// with other input fields are filled by hand in the tests.
class FloatMathActionsTest : public ValueActionTest {
protected:
    // Runs a one-input action on constants and returns what it stored.
    template <class A, class In = FloatParameter, class V>
    auto Unary(V input)
    {
        auto* action = Engine::DataAsset::Create<A>();
        using Store = typename decltype(action->store)::element_type;
        // The field is chosen at compile time and the other branch is discarded, so an action
        // needs to have only one of the two names.
        if constexpr (requires { action->f; })
            action->f = Constant<In>(input);
        else
            action->value = Constant<In>(input);
        // The store's type is taken from the action's own field, so the same helper returns an int
        // for RoundToInt and a float for Abs.
        action->store = Constant<Store>();
        action->OnEnter();
        EXPECT_TRUE(action->finished);
        return action->store->Value();
    }
    // Operand order matters: 1.5 and 2 give -0.5 for Subtract. Unlike Unary, this does not check
    // that the action finished.
    template <class A>
    float Binary(float first, float second)
    {
        auto* action = Engine::DataAsset::Create<A>();
        action->first = Constant<FloatParameter>(first);
        action->second = Constant<FloatParameter>(second);
        action->store = Constant<FloatParameter>();
        action->OnEnter();
        return action->store->Value();
    }
};

TEST_F(FloatMathActionsTest, ConversionsToIntRoundHalvesToEvenAndSaturate)
{
    struct Case {
        float input;
        int round, floor, ceil;
    };
    // The halves tell rounding to even from rounding away from zero: 2.5 gives 2 while 3.5 gives
    // 4. Converting NaN or a value beyond int with a plain cast is undefined in C++, so NaN must
    // give 0 and 3e9, above INT_MAX, must stop at INT_MAX.
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-2.5f, -2, -3, -2},
        {-1.2f, -1, -2, -1},
        {kNaN, 0, 0, 0},
        {kInf, INT_MAX, INT_MAX, INT_MAX},
        {-kInf, INT_MIN, INT_MIN, INT_MIN},
        {3e9f, INT_MAX, INT_MAX, INT_MAX},
        {-1e10f, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unary<Math::RoundToInt>(c.input), c.round) << c.input;
        EXPECT_EQ(Unary<Math::FloorToInt>(c.input), c.floor) << c.input;
        EXPECT_EQ(Unary<Math::CeilToInt>(c.input), c.ceil) << c.input;
    }
    EXPECT_FALSE(log_.Contains(Engine::LogType::Exception, ""));
}

TEST_F(FloatMathActionsTest, FunctionsAndOperations)
{
    // Results that are exact in float are compared with EXPECT_EQ; those that depend on a rounded
    // PI or a library function mostly use EXPECT_FLOAT_EQ, which tolerates 4 units in the last
    // place.
    EXPECT_EQ(Unary<Math::Abs>(-2.5f), 2.5f);
    EXPECT_FLOAT_EQ(Unary<Math::Sin>(Engine::Mathf::PI / 2), 1.0f);
    EXPECT_FLOAT_EQ(Unary<Math::Cos>(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Unary<Math::Tan>(Engine::Mathf::PI / 4), 1.0f);
    EXPECT_FLOAT_EQ(Unary<Math::Asin>(1.0f), Engine::Mathf::PI / 2);
    EXPECT_FLOAT_EQ(Unary<Math::Acos>(-1.0f), Engine::Mathf::PI);
    EXPECT_FLOAT_EQ(Unary<Math::Atan>(1.0f), Engine::Mathf::PI / 4);
    // NaN compares unequal even to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(Unary<Math::Asin>(2.0f)));
    EXPECT_EQ(Unary<Math::Ceil>(1.2f), 2.0f);
    EXPECT_EQ(Unary<Math::Floor>(-1.2f), -2.0f);
    EXPECT_EQ(Unary<Math::Sqrt>(9.0f), 3.0f);
    EXPECT_TRUE(std::isnan(Unary<Math::Sqrt>(-1.0f)));
    EXPECT_EQ(Binary<Math::Sum>(1.5f, 2.0f), 3.5f);
    EXPECT_EQ(Binary<Math::Subtract>(1.5f, 2.0f), -0.5f);
    EXPECT_EQ(Binary<Math::Multiply>(1.5f, 2.0f), 3.0f);
    EXPECT_EQ(Binary<Math::Divide>(3.0f, 2.0f), 1.5f);
    // A zero divisor is not refused: the floating-point result, infinity or NaN, reaches the
    // store.
    EXPECT_EQ(Binary<Math::Divide>(1.0f, 0.0f), kInf);
    EXPECT_TRUE(std::isnan(Binary<Math::Divide>(0.0f, 0.0f)));
    // The power of two nearest, the larger on a tie.
    EXPECT_EQ((Unary<Math::ClosestPowerOfTwo, IntParameter>(5)), 4);
    // 6 is 2 away from both 4 and 8, so it takes the 8. The extra parentheses stop the macro from
    // splitting its arguments at the template's comma.
    EXPECT_EQ((Unary<Math::ClosestPowerOfTwo, IntParameter>(6)), 8);

    // The point (-1, 1) lies in the second quadrant, so the angle is 135 degrees. An arctangent of
    // y / x alone would give -45, as would swapped fields.
    auto* atan2 = Engine::DataAsset::Create<Math::Atan2>();
    atan2->y = Constant<FloatParameter>(1.0f);
    atan2->x = Constant<FloatParameter>(-1.0f);
    atan2->store = Constant<FloatParameter>();
    atan2->OnEnter();
    EXPECT_FLOAT_EQ(atan2->store->Value(), 3 * Engine::Mathf::PI / 4);
    auto* pow = Engine::DataAsset::Create<Math::Pow>();
    pow->f = Constant<FloatParameter>(2.0f);
    pow->p = Constant<FloatParameter>(10.0f);
    pow->store = Constant<FloatParameter>();
    pow->OnEnter();
    EXPECT_EQ(pow->store->Value(), 1024.0f);
    auto* exp = Engine::DataAsset::Create<Math::Exp>();
    exp->power = Constant<FloatParameter>(1.0f);
    exp->store = Constant<FloatParameter>();
    exp->OnEnter();
    EXPECT_FLOAT_EQ(exp->store->Value(), 2.7182817f);
    auto* clamp = Engine::DataAsset::Create<Math::Clamp>();
    clamp->value = Constant<FloatParameter>(7.0f);
    clamp->min = Constant<FloatParameter>(-1.0f);
    clamp->max = Constant<FloatParameter>(2.0f);
    clamp->store = Constant<FloatParameter>();
    clamp->OnEnter();
    EXPECT_EQ(clamp->store->Value(), 2.0f);
}

TEST_F(FloatMathActionsTest, DeltaAngleIsTheShortestSignedTurn)
{
    struct Case {
        float current, target, expected;
    };
    // The difference is brought into the half turn either way: 10 - 350 = -340 becomes 20, and 540
    // becomes 180. An exact half turn comes out as +180, not -180.
    const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-90, 90, 180}, {30, 30, 0}};
    for (const Case& c : cases) {
        auto* action = Engine::DataAsset::Create<Math::DeltaAngle>();
        action->current = Constant<FloatParameter>(c.current);
        action->target = Constant<FloatParameter>(c.target);
        action->store = Constant<FloatParameter>();
        action->OnEnter();
        EXPECT_FLOAT_EQ(action->store->Value(), c.expected) << c.current << " -> " << c.target;
    }
}

TEST_F(FloatMathActionsTest, ApproximatelyAllowsAMillionthOfTheMagnitude)
{
    struct Case {
        float a, b;
        bool expected;
    };
    // At 1e6 the allowance is about 1, so a gap of 0.5 passes; at 1 it is 0.000001, so a gap of
    // 0.00001 fails. Against zero a tiny allowance remains, enough for Epsilon but not for 1e-40.
    const Case cases[] = {
        {1.0f, 1.0000001f, true},       {1.0f, 1.00001f, false},      {1e6f, 1e6f + 0.5f, true},
        {0.0f, Engine::Mathf::Epsilon, true}, {0.0f, 1e-40f, false},  {kNaN, kNaN, false},
    };
    for (const Case& c : cases) {
        auto* action = Engine::DataAsset::Create<Math::Approximately>();
        action->a = Constant<FloatParameter>(c.a);
        action->b = Constant<FloatParameter>(c.b);
        // The store starts with the opposite answer, so an action that writes nothing fails the
        // case.
        action->store = Constant<StateMachine::BoolParameter>(!c.expected);
        action->OnEnter();
        EXPECT_EQ(action->store->Value(), c.expected) << c.a << " ~ " << c.b;
    }
}

TEST_F(FloatMathActionsTest, ConstantsAreWrittenOnEntryAndLeaveTheActionUnfinished)
{
    // All three start at 0, which none of the constants equals, so each check proves a write.
    Param<FloatParameter>("pi", 0.0f);
    Param<FloatParameter>("epsilon", 0.0f);
    Param<FloatParameter>("low", 0.0f);
    Append<Math::PI>()->store = Ref<FloatParameter>("pi");
    Append<Math::Epsilon>()->store = Ref<FloatParameter>("epsilon");
    Append<Math::NegativeInfinity>()->store = Ref<FloatParameter>("low");
    Start();
    Step();
    EXPECT_EQ(Running<FloatParameter>("pi")->Value(), 3.1415927f);
    EXPECT_EQ(Running<FloatParameter>("epsilon")->Value(), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Running<FloatParameter>("low")->Value(), -kInf);
    EXPECT_FALSE(RunningAction<Math::PI>()->finished);
    // None of the three actions finishes, so the state holding them must not count as finished
    // either.
    EXPECT_FALSE(runner->currentState->IsFinished());
}

TEST_F(FloatMathActionsTest, PerSecondWritesOnEntryAndEveryFrameWhateverEveryFrameSays)
{
    Param<FloatParameter>("rate", 0.0f);
    auto* perSecond = Append<PerSecond>();
    // Turned off on purpose: the second Step must still write a new value.
    perSecond->everyFrame = false;
    perSecond->value = Constant<FloatParameter>(2.0f);
    perSecond->store = Ref<FloatParameter>("rate");
    Start();
    Step(0.25f);
    // The value is multiplied by the frame's duration: 2 × 0.25 = 0.5 here, then 2 × 0.125 = 0.25.
    EXPECT_EQ(Running<FloatParameter>("rate")->Value(), 0.5f);
    Step(0.125f);
    EXPECT_EQ(Running<FloatParameter>("rate")->Value(), 0.25f);
    EXPECT_FALSE(RunningAction<PerSecond>()->finished);
}

TEST_F(FloatMathActionsTest, LerpMovesByTheFrameTimesTheSpeedFromTheFirstUpdate)
{
    struct Case {
        const char* name;
        bool withSpeed;
        float speed, expected;
    };
    const Case cases[] = {
        {"speed 2", true, 2.0f, 2.0f},         // t = 0.1 × 2
        {"speed 50 clamps", true, 50.0f, 10.0f}, // t = 5, limited to 1
        {"no speed parameter", false, 0.0f, 1.0f}, // t = the frame duration
    };
    for (const Case& c : cases) {
        // The test framework runs SetUp once per test, so it is repeated here to give each case a
        // fresh start.
        SetUp();
        // -1 lies outside the range 0 to 10, so it can only mean that Lerp has not written yet.
        Param<FloatParameter>("value", -1.0f);
        auto* lerp = Append<Math::Lerp>();
        lerp->from = Constant<FloatParameter>(0.0f);
        lerp->to = Constant<FloatParameter>(10.0f);
        // The last case also gets a speed here, 0, which is removed from the copy after Start.
        // Left in place it would make t 0 and the result 0 instead of 1.
        lerp->speed = Constant<FloatParameter>(c.speed);
        lerp->store = Ref<FloatParameter>("value");
        Start();
        // The copy fills every empty field, so only a field emptied in the copy holds nothing.
        if (!c.withSpeed)
            RunningAction<Math::Lerp>()->speed.Reset();
        Step(0.1f);
        EXPECT_EQ(Running<FloatParameter>("value")->Value(), -1.0f) << c.name; // entry does nothing
        Step(0.1f);
        EXPECT_FLOAT_EQ(Running<FloatParameter>("value")->Value(), c.expected) << c.name;
        // Holds for the clamped case too: reaching the end value does not finish the action.
        EXPECT_FALSE(RunningAction<Math::Lerp>()->finished);
    }
}

} // namespace
