/*
 * Checks the vector actions in two ways. Those whose result is ready at entry are created alone,
 * given constant parameters and entered directly, without a machine. Those that depend on later
 * frames are put in a graph and stepped, and their inputs and results are machine parameters
 * reached by reference, which the test reads and changes on the running copy. Stores often start
 * at a value that differs from the expected one, so that a result that was not written is noticed.
 */
#include "value_action_fixture.h"

#include "behaviour/actions/vector_actions.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;
using Engine::Vector3;
using StateMachine::FloatParameter;
using StateMachine::Vector3Parameter;

class VectorActionsTest : public ValueActionTest {
protected:
    // Gives a new parameter at each call, so no two actions share a store.
    static Vector3Parameter* V(float x, float y, float z) { return Constant<Vector3Parameter>(Vector3(x, y, z)); }
    static FloatParameter* F(float f) { return Constant<FloatParameter>(f); }

    template <class A>
    static auto Stored(A* action)
    {
        // Calls the entry directly, so it suits actions that need no machine around them. The
        // return type follows the store: a vector or a float.
        action->OnEnter();
        return action->store->Value();
    }
};

TEST_F(VectorActionsTest, Arithmetic)
{
    auto* add = Engine::DataAsset::Create<Add>();
    add->a = V(1, 2, 3);
    add->b = V(1, 1, 1);
    add->store = V(0, 0, 0);
    EXPECT_EQ(Stored(add), Vector3(2, 3, 4));
    auto* subtract = Engine::DataAsset::Create<Subtract>();
    subtract->a = V(1, 2, 3);
    subtract->b = V(1, 1, 1);
    subtract->store = V(0, 0, 0);
    EXPECT_EQ(Stored(subtract), Vector3(0, 1, 2));
    auto* multiply = Engine::DataAsset::Create<Multiply>();
    multiply->vector = V(1, 2, 3);
    multiply->a = F(-2);
    multiply->store = V(0, 0, 0);
    EXPECT_EQ(Stored(multiply), Vector3(-2, -4, -6));
    auto* distance = Engine::DataAsset::Create<Distance>();
    distance->a = V(1, 1, 1);
    // The difference is (3, 4, 0), whose length is exactly 5, so an exact comparison holds.
    distance->b = V(4, 5, 1);
    distance->store = F(0);
    EXPECT_EQ(Stored(distance), 5.0f);
    auto* magnitude = Engine::DataAsset::Create<Magnitude>();
    magnitude->vector = V(0, 3, 4);
    magnitude->store = F(0);
    EXPECT_EQ(Stored(magnitude), 5.0f);
    auto* construct = Engine::DataAsset::Create<EngineVector3::Construct>();
    construct->x = F(1);
    construct->y = F(2);
    construct->z = F(3);
    construct->store = V(0, 0, 0);
    EXPECT_EQ(Stored(construct), Vector3(1, 2, 3));
    auto* components = Engine::DataAsset::Create<EngineVector3::GetComponent>();
    components->vector = V(7, 8, 9);
    components->x = F(0);
    components->y = F(0);
    components->z = F(0);
    // This action has three outputs and no store, so Stored does not fit it.
    components->OnEnter();
    EXPECT_EQ(components->x->Value(), 7.0f);
    EXPECT_EQ(components->y->Value(), 8.0f);
    EXPECT_EQ(components->z->Value(), 9.0f);
}

TEST_F(VectorActionsTest, NormalizeGivesZeroForAVectorWithoutDirection)
{
    // The second vector has length 5, giving 3/5 and 4/5. The last is not zero but so short, 1e-6,
    // that it counts as having no direction.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3(0, 0, 5), Vector3(0, 0, 1)}, {Vector3(3, 0, 4), Vector3(0.6f, 0, 0.8f)}, {Vector3(1e-6f, 0, 0), Vector3::zero}};
    for (const auto& [input, expected] : cases) {
        auto* normalize = Engine::DataAsset::Create<Normalize>();
        normalize->vector = Constant<Vector3Parameter>(input);
        // Starts at nines so that the zero result must have been written.
        normalize->store = V(9, 9, 9);
        EXPECT_EQ(Stored(normalize), expected);
    }
}

TEST_F(VectorActionsTest, AnglesInDegreesAndSignedAnglesInRadians)
{
    struct Case {
        Vector3 from, to, up;
        float angle, signAngle;
    };
    // The sign follows the cross product of from and to, measured against up: x cross z is (0, -1,
    // 0), which points against (0, 1, 0), so the first case is negative and the second, with z
    // reversed, positive.
    const Case cases[] = {
        {Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0), 90.0f, -1.5707963f},
        {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0, 1, 0), 90.0f, 1.5707963f},
        {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0), 180.0f, 3.1415927f}, // cross product zero: +
        {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(0, 1, 0), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        auto* angle = Engine::DataAsset::Create<EngineVector3::Angle>();
        angle->from = Constant<Vector3Parameter>(c.from);
        angle->to = Constant<Vector3Parameter>(c.to);
        angle->store = F(-1);
        EXPECT_NEAR(Stored(angle), c.angle, 1e-3f);
        auto* sign = Engine::DataAsset::Create<EngineVector3::SignAngle>();
        sign->from = Constant<Vector3Parameter>(c.from);
        sign->to = Constant<Vector3Parameter>(c.to);
        sign->up = Constant<Vector3Parameter>(c.up);
        sign->store = F(-1);
        EXPECT_NEAR(Stored(sign), c.signAngle, 1e-4f);
        // With a usable direction the action is done at entry; the next test has the other case.
        EXPECT_TRUE(sign->finished);
    }
}

TEST_F(VectorActionsTest, SignAngleToTheZeroVectorStoresZeroAndTriesAgain)
{
    Param<Vector3Parameter>("to", Vector3::zero);
    // Starts at 5, so the 0 expected after the first step is one the action stored.
    Param<FloatParameter>("angle", 5.0f);
    auto* sign = Append<EngineVector3::SignAngle>();
    sign->from = V(1, 0, 0);
    sign->to = Ref<Vector3Parameter>("to");
    sign->up = V(0, 1, 0);
    sign->store = Ref<FloatParameter>("angle");
    Start();
    Step();
    EXPECT_EQ(Running<FloatParameter>("angle")->Value(), 0.0f);
    // Left unfinished, the action runs again in the next step and can pick up a changed target.
    EXPECT_FALSE(RunningAction<EngineVector3::SignAngle>()->finished);
    // Written to the running copy, since the authored parameter is no longer the one the action
    // reads.
    Running<Vector3Parameter>("to")->SetValue(Vector3(0, 0, 1));
    Step();
    EXPECT_NEAR(Running<FloatParameter>("angle")->Value(), -1.5707963f, 1e-4f);
    EXPECT_TRUE(RunningAction<EngineVector3::SignAngle>()->finished);
}

TEST_F(VectorActionsTest, LerpMovesByTheFrameTimesSmoothFromTheFirstUpdate)
{
    // A value outside the path from (0, 0, 0) to (10, 20, 0), so any write would show.
    Param<Vector3Parameter>("position", Vector3(-1, -1, -1));
    auto* lerp = Append<UVector3::Lerp>();
    lerp->from = V(0, 0, 0);
    lerp->to = V(10, 20, 0);
    lerp->smooth = F(2);
    lerp->store = Ref<Vector3Parameter>("position");
    Start();
    // The first step just enters the action, so the store keeps its value.
    Step(0.1f);
    EXPECT_EQ(Running<Vector3Parameter>("position")->Value(), Vector3(-1, -1, -1));
    // The first update has t = 0.1 * 2 = 0.2, a fifth of the way to (10, 20, 0).
    Step(0.1f);
    EXPECT_EQ(Running<Vector3Parameter>("position")->Value(), Vector3(2, 4, 0));
    Running<Vector3Parameter>("position")->SetValue(Vector3::zero);
    // Now 0.1 * 20 gives 2, which unlimited would overshoot to (20, 40, 0).
    RunningAction<UVector3::Lerp>()->smooth->SetValue(20.0f);
    Step(0.1f); // t limited to 1
    EXPECT_EQ(Running<Vector3Parameter>("position")->Value(), Vector3(10, 20, 0));
}

TEST_F(VectorActionsTest, GetInRangeDrawsXThenYThenZFromTheSharedSource)
{
    // Without setY no number may be drawn for y, so z takes the second draw instead of the third;
    // a wasted draw would change z.
    for (bool setY : {false, true}) {
        auto* action = Engine::DataAsset::Create<GetInRange>();
        action->initialPosition = V(10, 20, 30);
        action->range = F(2);
        action->setY = Constant<StateMachine::BoolParameter>(setY);
        action->store = V(0, 0, 0);
        // Seeded right before the action runs, so that its draws are the first ones after the
        // seed.
        Engine::Random::InitState(42);
        const Vector3 point = Stored(action);

        // A separate source with the same seed repeats the sequence without touching the shared
        // one.
        Engine::RandomSource expected(42);
        const float x = 10 + expected.Range(-2.0f, 2.0f);
        const float y = setY ? 20 + expected.Range(-2.0f, 2.0f) : 20.0f;
        const float z = 30 + expected.Range(-2.0f, 2.0f);
        EXPECT_EQ(point.x, x) << setY;
        EXPECT_EQ(point.y, y) << setY;
        EXPECT_EQ(point.z, z) << setY;
    }
}

} // namespace
