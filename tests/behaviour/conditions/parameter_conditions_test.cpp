/*
 * Exercises the float and integer comparison functions through tables of operands, then the
 * parameter conditions that compare floats, integers, booleans and object references. Most
 * conditions are built by hand, given constant inputs and asked directly through Validate(), with
 * no state machine involved. The last test puts one on a transition instead and lets a runner
 * evaluate it, with its left operand looked up by name in the machine's own parameters.
 */
#include "condition_fixture.h"

#include "behaviour/conditions/float_comparer.h"
#include "behaviour/conditions/parameter_conditions.h"
#include "behaviour/conditions/scene_object_conditions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Condition;
using StateMachine::BoolParameter;
using StateMachine::FloatParameter;
using StateMachine::IntParameter;
using StateMachine::ObjectParameter;
using C = FloatComparer;

TEST(FloatComparerTest, FullAndRangeComparisons)
{
    // The same operands go to both comparison forms; `full` and `range` are what each must answer
    // for them.
    struct Case {
        float left;
        C comparer;
        float right;
        bool full;
        bool range;
    };
    const float nearOne = 1.0000001f; // the next float after 1: approximately equal to it
    // Only Equal and NotEqual take a tolerance. The full form finds 1 and nearOne Equal and Less
    // at once, while 1.00001 is already too far away to be equal. The range form holds here only
    // for a strict Less or Greater, so its Equal is false even where the full form's is true. The
    // last row casts 9 to a comparer, which both forms answer with false.
    const Case cases[] = {
        {1.0f, C::Equal, nearOne, true, false},
        {1.0f, C::NotEqual, nearOne, false, false},
        {1.0f, C::Less, nearOne, true, true},
        {1.0f, C::Greater, nearOne, false, false},
        {1.0f, C::Equal, 1.00001f, false, false},
        {1.0f, C::NotEqual, 1.00001f, true, false},
        // Near zero the denormal floor decides: 8 epsilons apart is no longer equal.
        {0.0f, C::Equal, 7 * std::numeric_limits<float>::denorm_min(), true, false},
        {0.0f, C::Equal, 8 * std::numeric_limits<float>::denorm_min(), false, false},
        // The range form knows no inclusive comparers, even for equal operands.
        {2.0f, C::LessOrEqual, 2.0f, true, false},
        {2.0f, C::GreaterOrEqual, 2.0f, true, false},
        {1.0f, C::LessOrEqual, 2.0f, true, false},
        {3.0f, C::GreaterOrEqual, 2.0f, true, false},
        {3.0f, C::Greater, 2.0f, true, true},
        {1.0f, static_cast<C>(9), 1.0f, false, false},
    };
    for (const Case& c : cases) {
        // The trace labels both expectations of a row. std::to_string writes six decimals, so
        // nearOne appears as 1.000000 and the denormals as 0.000000.
        SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(static_cast<int>(c.comparer)) + " " +
                     std::to_string(c.right));
        EXPECT_EQ(FullComparison(c.left, c.comparer, c.right), c.full);
        EXPECT_EQ(RangeComparison(c.left, c.comparer, c.right), c.range);
    }
}

TEST(FloatComparerTest, IntegersCompareExactly)
{
    // With int32_t operands there is no tolerance: 3 and 4 differ, and only identical values are
    // equal.
    struct Case {
        std::int32_t left;
        C comparer;
        std::int32_t right;
        bool expected;
    };
    // Equal operands pass the inclusive comparers and fail the strict ones. The cast -1 is false
    // even for 3 against 3, so an unknown comparer doesn't fall back to equality.
    const Case cases[] = {
        {3, C::NotEqual, 3, false}, {3, C::NotEqual, 4, true},       {3, C::Equal, 3, true},
        {3, C::LessOrEqual, 3, true}, {4, C::GreaterOrEqual, 3, true}, {3, C::Less, 3, false},
        {3, static_cast<C>(-1), 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FullComparison(c.left, c.comparer, c.right), c.expected)
            << c.left << " " << static_cast<int>(c.comparer) << " " << c.right;
}

using ParameterConditionTest = ConditionTest;

TEST_F(ParameterConditionTest, ComparisonsReadTheirParameters)
{
    // The operands are one float step apart, so NotEqual being false shows that the condition
    // applies the tolerance of the full comparison rather than a plain !=.
    auto compareFloat = Make<CompareFloat>();
    compareFloat->parameter = Constant<FloatParameter>(1.0f);
    compareFloat->value = Constant<FloatParameter>(1.0000001f);
    compareFloat->comparer = C::NotEqual;
    EXPECT_FALSE(compareFloat->Validate());
    // Only the comparer changes between the two calls; Validate() reads its fields anew each time,
    // so no new condition is needed.
    compareFloat->comparer = C::Equal;
    EXPECT_TRUE(compareFloat->Validate());
    auto getFloat = Make<GetFloat>();
    // GetFloat is given the inputs of CompareFloat, which holds the two classes to the same
    // answer.
    getFloat->parameter = compareFloat->parameter;
    getFloat->value = compareFloat->value;
    getFloat->comparer = C::Equal;
    EXPECT_TRUE(getFloat->Validate());

    auto compareInt = Make<CompareInt>();
    compareInt->parameter = Constant<IntParameter>(3);
    compareInt->value = Constant<IntParameter>(4);
    compareInt->comparer = C::NotEqual;
    EXPECT_TRUE(compareInt->Validate());
    auto getInt = Make<GetInt>();
    getInt->parameter = compareInt->parameter;
    // Both inputs are the parameter holding 3, so NotEqual has to be false here, whereas
    // CompareInt above compares 3 with 4.
    getInt->value = compareInt->parameter;
    getInt->comparer = C::NotEqual;
    EXPECT_FALSE(getInt->Validate());

    // All four pairs are tried. False against false must be true: the test is whether the two
    // values agree, not whether the parameter is set.
    for (const bool value : {false, true})
        for (const bool equals : {false, true}) {
            auto compareBool = Make<CompareBool>();
            compareBool->parameter = Constant<BoolParameter>(value);
            compareBool->equals = Constant<BoolParameter>(equals);
            auto getBool = Make<GetBool>();
            getBool->parameter = compareBool->parameter;
            getBool->equals = compareBool->equals;
            EXPECT_EQ(compareBool->Validate(), value == equals);
            EXPECT_EQ(getBool->Validate(), value == equals);
        }
}

TEST_F(ParameterConditionTest, CompareObjectNeedsBothObjects)
{
    Engine::SceneObject* cat = Engine::SceneObject::Create("Cat");
    Engine::SceneObject* bowl = Engine::SceneObject::Create("Bowl");
    // With both objects present the answer is whether (first == second) matches `equals`. A
    // missing object on either side gives false whatever `equals` says.
    struct Case {
        const char* name;
        Engine::Object* first;
        Engine::Object* second;
        bool equals;
        bool expected;
    };
    const Case cases[] = {
        {"same, equals true", cat, cat, true, true},
        {"same, equals false", cat, cat, false, false},
        {"other, equals false", cat, bowl, false, true},
        {"other, equals true", cat, bowl, true, false},
        {"first empty, equals false", nullptr, cat, false, false},
        {"second empty, equals false", cat, nullptr, false, false},
        {"both empty, equals true", nullptr, nullptr, true, false},
    };
    // A cat against nothing with equals false shows the rule: the two do differ, yet the answer is
    // false because one side is empty. Two empty sides don't count as the same object either.
    for (const Case& c : cases) {
        auto* condition = Make<CompareObject>();
        condition->parameter = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(c.first));
        condition->value = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(c.second));
        condition->equals = Constant<BoolParameter>(c.equals);
        EXPECT_EQ(condition->Validate(), c.expected) << c.name;
    }
}

TEST_F(ParameterConditionTest, IsNullHoldsForNothingAndForDestroyedObjects)
{
    Engine::SceneObject* gone = Engine::SceneObject::Create("Gone");
    Engine::SceneObject* later = Engine::SceneObject::Create("Later");
    Engine::SceneObject* live = Engine::SceneObject::Create("Live");
    // Returns the condition rather than its answer, so that one condition can be asked again after
    // its object has been destroyed.
    auto isNull = [&](Engine::Object* object, bool equals) {
        auto* condition = Make<IsNull>();
        condition->target = Constant<ObjectParameter>(Engine::Handle<Engine::Object>(object));
        condition->equals = Constant<BoolParameter>(equals);
        return condition;
    };
    // Both conditions are built while their objects are alive. Their later change of answer
    // therefore comes from the object's destruction, not from a new input.
    IsNull* goneTest = isNull(gone, true);
    IsNull* laterTest = isNull(later, true);
    EXPECT_FALSE(goneTest->Validate());
    EXPECT_TRUE(isNull(nullptr, true)->Validate());
    EXPECT_FALSE(isNull(nullptr, false)->Validate());
    // For a live object IsNull finds nothing missing, which agrees with equals false and so
    // answers true.
    EXPECT_TRUE(isNull(live, false)->Validate());

    // DestroyImmediate counts at once: the next Validate() already sees the object as null, with
    // no frame in between.
    Engine::Object::DestroyImmediate(gone);
    EXPECT_TRUE(goneTest->Validate());
    // A deferred destroy counts once it has been carried out at the end of the frame.
    Engine::Object::Destroy(later);
    EXPECT_FALSE(laterTest->Validate());
    Step();
    EXPECT_TRUE(laterTest->Validate());
}

TEST_F(ParameterConditionTest, AComparisonOnAMachineParameterSwitchesTheRunner)
{
    StateMachine::StateMachine* graph = Graph("CatBox");
    AddAny(graph);
    StateMachine::State* idle = AddState(graph, "Idle", true);
    StateMachine::State* sleep = AddState(graph, "Sleep");
    // 100 is well above the limit of 20 set below, so the machine must stay in Idle until the
    // value is lowered.
    AddParameter<FloatParameter>(graph, "Energy")->value = 100.0f;
    auto* tired = Attach(AddTransition(idle, sleep), Make<CompareFloat>());
    // The constant 0 would satisfy Less than 20 at once. With isConstant off and a reference set,
    // the value comes from the machine's Energy parameter instead, so staying in Idle proves that
    // the constant is ignored.
    tired->parameter = Constant<FloatParameter>(0.0f);
    tired->parameter->isConstant = false;
    tired->parameter->reference = "Energy";
    tired->comparer = C::Less;
    tired->value = Constant<FloatParameter>(20.0f);

    StateMachine::StateMachineBehaviour* runner = Run(graph);
    // Several frames pass at 100, so the condition is evaluated repeatedly and has to hold the
    // transition back each time.
    Frames(3);
    EXPECT_EQ(runner->currentState->name(), "Idle");
    // The new value goes to the machine the runner executes, not to `graph`. The variant holds a
    // float, as the parameter does; 19.5 is below 20, so a single step is enough to reach Sleep.
    runner->executingStateMachine->SetParameter("Energy", rttr::variant(19.5f));
    Step();
    EXPECT_EQ(runner->currentState->name(), "Sleep");
}

} // namespace
