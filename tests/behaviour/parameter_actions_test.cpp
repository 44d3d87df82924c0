/*
 * Checks the actions that copy, choose or parse parameter values. Simple cases create an action,
 * give it constant parameters and call OnEnter directly, with no machine running. Cases that
 * depend on frames build a graph with Param and Append, then call Start and Step and look at the
 * running copies through Running and RunningAction. The current culture is shared by the whole
 * process and affects how texts are parsed, so it is set again after each test.
 */
#include "value_action_fixture.h"

#include "behaviour/actions/parameter_actions.h"
#include "behaviour/state_machine_error.h"
#include "engine/text/culture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;
using StateMachine::FloatParameter;
using StateMachine::IntParameter;

class ParameterActionsTest : public ValueActionTest {
protected:
    // Some tests switch the culture, which is static and would otherwise carry over into the next
    // test.
    void TearDown() override { Engine::Culture::SetCurrent(""); }

    // Runs one setter on constants: the output holds the input afterwards.
    template <class A, class V>
    void ExpectSets(const V& value)
    {
        auto* action = Engine::DataAsset::Create<A>();
        // The parameter kind is taken from the action's own field, so one helper serves setters of
        // different kinds and a mismatched value fails to compile.
        action->value = Constant<typename decltype(action->value)::element_type>(value);
        action->parameter = Constant<typename decltype(action->parameter)::element_type>();
        // Works without a runner because both parameters are constants and need no lookup in a
        // machine.
        action->OnEnter();
        EXPECT_TRUE(action->parameter->Value() == value) << rttr::type::get(*action).get_name();
        EXPECT_TRUE(action->finished);
    }
    // BoolTo* with `value` true and false.
    template <class A, class V>
    void ExpectChooses(Engine::Handle<typename decltype(A::store)::element_type> A::*whenTrue,
                       Engine::Handle<typename decltype(A::store)::element_type> A::*whenFalse, const V& trueValue,
                       const V& falseValue)
    {
        using P = typename decltype(A::store)::element_type;
        // Both flags are needed: an action that ignored its flag would pass one of the two rounds.
        // For the same reason trueValue and falseValue must differ.
        for (bool flag : {true, false}) {
            auto* action = Engine::DataAsset::Create<A>();
            action->value = Constant<StateMachine::BoolParameter>(flag);
            // The inputs have different names in each action, such as trueInt and trueFloat, so
            // they are reached through member pointers.
            action->*whenTrue = Constant<P>(trueValue);
            action->*whenFalse = Constant<P>(falseValue);
            action->store = Constant<P>();
            action->OnEnter();
            EXPECT_TRUE(action->store->Value() == (flag ? trueValue : falseValue))
                << rttr::type::get(*action).get_name() << " with " << flag;
        }
    }
};

TEST_F(ParameterActionsTest, EachSetterCopiesItsValue)
{
    ExpectSets<SetBool>(true);
    ExpectSets<SetInt>(5);
    ExpectSets<SetFloat>(2.5f);
    ExpectSets<SetString>(std::string("Purr"));
    ExpectSets<SetVector2>(Engine::Vector2(1, 2));
    ExpectSets<SetVector3>(Engine::Vector3(1, 2, 3));
    ExpectSets<SetColor>(Engine::Color(0.5f, 0.25f, 0, 1));
    auto* target = Engine::DataAsset::Create<StateMachine::State>();
    auto* action = Engine::DataAsset::Create<SetObject>();
    action->value = Engine::DataAsset::Create<StateMachine::ObjectParameter>();
    // The object is stored straight into the parameter's field. The check compares identity: the
    // same object must arrive, not an equal one.
    action->value->value = target;
    action->parameter = Constant<StateMachine::ObjectParameter>();
    action->OnEnter();
    EXPECT_EQ(action->parameter->Value(), target);
}

TEST_F(ParameterActionsTest, EachBoolConversionPicksTheInputOfItsFlag)
{
    ExpectChooses<BoolToInt>(&BoolToInt::trueInt, &BoolToInt::falseInt, 5, 7);
    ExpectChooses<BoolToFloat>(&BoolToFloat::trueFloat, &BoolToFloat::falseFloat, 1.5f, -1.5f);
    ExpectChooses<BoolToString>(&BoolToString::trueString, &BoolToString::falseString, std::string("yes"),
                                std::string("no"));
    ExpectChooses<BoolToColor>(&BoolToColor::trueColor, &BoolToColor::falseColor, Engine::Color(1, 0, 0, 1),
                               Engine::Color(0, 0, 1, 1));
    ExpectChooses<BoolToVector2>(&BoolToVector2::trueVector, &BoolToVector2::falseVector, Engine::Vector2(1, 0),
                                 Engine::Vector2(0, 1));
    ExpectChooses<BoolToVector3>(&BoolToVector3::trueVector, &BoolToVector3::falseVector, Engine::Vector3(1, 0, 0),
                                 Engine::Vector3(0, 0, 1));
}

TEST_F(ParameterActionsTest, EveryFrameDecidesWhetherALaterChangeOfTheValueArrives)
{
    for (bool everyFrame : {false, true}) {
        // Called again on top of the framework's own call, so that each round starts from a fresh
        // graph and not from one that already has a SetFloat and both parameters.
        SetUp();
        Param<FloatParameter>("source", 1.0f);
        Param<FloatParameter>("target", 0.0f);
        auto* set = Append<SetFloat>();
        set->everyFrame = everyFrame;
        set->value = Ref<FloatParameter>("source");
        set->parameter = Ref<FloatParameter>("target");
        Start();
        Step();
        EXPECT_EQ(Running<FloatParameter>("target")->Value(), 1.0f);
        // Without everyFrame the action is finished after its first write, which is why the later
        // change of the source does not reach the target.
        EXPECT_EQ(RunningAction<SetFloat>()->finished, !everyFrame);
        // Changes the running copy. A change to the authored parameter would not be seen by the
        // machine already started.
        Running<FloatParameter>("source")->SetValue(2.0f);
        Step();
        EXPECT_EQ(Running<FloatParameter>("target")->Value(), everyFrame ? 2.0f : 1.0f) << everyFrame;
    }
}

TEST_F(ParameterActionsTest, TextsParseInTheCurrentCultureWithoutGroupSeparators)
{
    struct Case {
        const char* culture;
        const char* text;
        // An empty optional means that the text must be refused.
        std::optional<float> expected;
    };
    const Case cases[] = {
        {"en-US", "1.5", 1.5f},   {"en-US", " -2.25 ", -2.25f}, {"de-DE", "1,5", 1.5f},
        {"de-DE", "1.5", 1.5f},   {"en-US", "1,5", std::nullopt}, {"de-DE", "1.000,5", std::nullopt},
        {"en-US", "abc", std::nullopt}, {"en-US", "", std::nullopt}, {"en-US", "1e39", std::nullopt},
    };
    // The comma is a decimal sign in de-DE, where "1,5" is 1.5, but a group separator in en-US,
    // where it is refused rather than read as 15. The point is accepted in both. The text "1e39"
    // is well formed but exceeds the largest float, about 3.4e38.
    for (const Case& c : cases) {
        Engine::Culture::SetCurrent(c.culture);
        auto* action = Engine::DataAsset::Create<StringToFloat>();
        action->value = Constant<StateMachine::StringParameter>(std::string(c.text));
        // A marker that no text in the table parses to, so an unwanted write shows up.
        action->store = Constant<FloatParameter>(-7.0f);
        if (c.expected) {
            action->OnEnter();
            EXPECT_EQ(action->store->Value(), *c.expected) << c.culture << " " << c.text;
        } else {
            EXPECT_THROW(action->OnEnter(), StateMachine::StateMachineError) << c.culture << " " << c.text;
            EXPECT_EQ(action->store->Value(), -7.0f);
            // A refused text leaves the action unfinished, so it can be tried again.
            EXPECT_FALSE(action->finished);
        }
    }
}

TEST_F(ParameterActionsTest, IntegerTextsAreWholeNumbersOfThe32BitRange)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"42", 42}, {" -7 ", -7}, {"+3", 3}, {"2147483647", 2147483647}, {"2147483648", std::nullopt},
        {"4.2", std::nullopt}, {"1,000", std::nullopt}, {"cat", std::nullopt},
    };
    // 2147483647 is the largest 32-bit int and is accepted; one more is refused instead of
    // wrapping round. Outer spaces and a sign are allowed, a fraction or separator is not.
    for (const auto& [text, expected] : cases) {
        auto* action = Engine::DataAsset::Create<StringToInt>();
        action->value = Constant<StateMachine::StringParameter>(std::string(text));
        action->store = Constant<IntParameter>(-1);
        if (expected) {
            action->OnEnter();
            EXPECT_EQ(action->store->Value(), *expected) << text;
        } else {
            EXPECT_THROW(action->OnEnter(), StateMachine::StateMachineError) << text;
        }
    }
}

TEST_F(ParameterActionsTest, AnUnparsableTextEndsTheStepAtItsAction)
{
    Param<FloatParameter>("before", 0.0f);
    Param<FloatParameter>("number", 3.0f);
    Param<FloatParameter>("after", 0.0f);
    Param<StateMachine::StringParameter>("text", std::string("many"));
    auto* first = Append<SetFloat>();
    first->value = Constant<FloatParameter>(1.0f);
    first->parameter = Ref<FloatParameter>("before");
    auto* parse = Append<StringToFloat>();
    parse->value = Ref<StateMachine::StringParameter>("text");
    parse->store = Ref<FloatParameter>("number");
    auto* last = Append<SetFloat>();
    last->value = Constant<FloatParameter>(1.0f);
    last->parameter = Ref<FloatParameter>("after");
    // This transition is taken as soon as a step gets as far as testing it, so remaining in Idle
    // shows that the failed step ended earlier.
    AddTransition(idle, AddState(graph, "Done"));
    Start();
    Step();
    // The action before the failing one keeps its effect; nothing is rolled back. The store of the
    // failing action and the action behind it are untouched.
    EXPECT_EQ(Running<FloatParameter>("before")->Value(), 1.0f);
    EXPECT_EQ(Running<FloatParameter>("number")->Value(), 3.0f);
    EXPECT_EQ(Running<FloatParameter>("after")->Value(), 0.0f);
    EXPECT_EQ(runner->currentState->name(), "Idle"); // no transition test
    // The exception does not leave Step. It is logged with the action's type and the offending
    // text.
    EXPECT_TRUE(log_.Contains(Engine::LogType::Exception, "StateMachine.Action.StringToFloat: the text \"many\""));

    // Once the text is a number the state runs on as usual.
    Running<StateMachine::StringParameter>("text")->SetValue("2.5");
    // The parse was not finished, so it runs again in this step and now stores 2.5, after which
    // the transition is tested.
    Step();
    EXPECT_EQ(Running<FloatParameter>("number")->Value(), 2.5f);
    EXPECT_EQ(runner->currentState->name(), "Done");
}

} // namespace
