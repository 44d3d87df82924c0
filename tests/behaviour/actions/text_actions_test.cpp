/*
 * Tests the actions that combine, replace, cut, trim, split and change the case of texts. Most
 * tests call a single action directly: a helper fills its inputs, enters it and returns what it
 * left in its store. The graph tests instead place a Substring between two journaling actions, so
 * that the journal shows how far a frame got when the action throws. Both kinds check that a
 * failed action leaves its store as it was.
 */
#include "behaviour/actions/action_test.h"

#include "behaviour/actions/text_actions.h"
#include "behaviour/state_machine_error.h"
#include "engine/text/culture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;
using Journal_t = std::vector<std::string>;
using Strings = std::vector<std::string>;

class TextActionsTest : public ActionTest {
protected:
    // The current culture is static and outlives the test, so it is set back here, where this also
    // happens after a failed assertion.
    void TearDown() override { Engine::Culture::SetCurrent(""); }

    static StringParameter* Text(const std::string& value) { return Constant<StringParameter>(value); }

    // The store of the action after its entry.
    template <class A>
    static std::string Entered(A* action)
    {
        // The marker tells an action that wrote nothing from one that stored an empty text.
        action->store = Text("untouched");
        action->OnEnter();
        return action->store->value;
    }
    static std::string Combine(const std::string& first, const std::string& second)
    {
        auto* action = Make<CombineStrings>();
        action->first = Text(first);
        action->second = Text(second);
        return Entered(action);
    }
    static std::string Replace(const std::string& value, const std::string& oldValue, const std::string& newValue)
    {
        auto* action = Make<ReplaceString>();
        action->value = Text(value);
        action->oldValue = Text(oldValue);
        action->newValue = Text(newValue);
        return Entered(action);
    }
    static std::string Tail(const std::string& value, int startIndex)
    {
        auto* action = Make<Substring>();
        action->value = Text(value);
        action->startIndex = Constant<IntParameter>(startIndex);
        return Entered(action);
    }
    // Serves the actions whose only input is a value, such as ToLower, ToUpper and Trim.
    template <class A>
    static std::string Of(const std::string& value)
    {
        auto* action = Make<A>();
        action->value = Text(value);
        return Entered(action);
    }
    static std::vector<std::string> Parts(const std::string& value, std::vector<std::string> separators,
                                          Engine::StringSplitOptions options)
    {
        auto* action = Make<Split>();
        action->value = Text(value);
        action->seperators = std::move(separators);
        action->options = options;
        // Split stores a list instead of a text, so it cannot go through Entered.
        action->store = Make<ListParameter>();
        action->OnEnter();
        std::vector<std::string> parts;
        // The list holds variants. get_value does not convert, so each part must really be a
        // std::string.
        for (const rttr::variant& part : *action->store->value)
            parts.push_back(part.get_value<std::string>());
        return parts;
    }
};

TEST_F(TextActionsTest, EachActionStoresItsText)
{
    struct Case {
        const char* what;
        std::function<std::string()> run;
        std::string expected;
    };
    // The less obvious cases: a start of 6 in the six letters of "Mewsly" is still valid and gives
    // an empty tail, the upper case of "ß" is two letters, and trimming also removes a no-break
    // space.
    const Case cases[] = {
        {"combined", [] { return Combine("Cat", "Box"); }, "CatBox"},
        {"combined with an absent text", [] { return Combine("", "Box"); }, "Box"},
        {"replaced, case-sensitive", [] { return Replace("Cat cat", "cat", "dog"); }, "Cat dog"},
        {"replaced by an absent text", [] { return Replace("a-b-c", "-", ""); }, "abc"},
        {"tail", [] { return Tail("Mewsly", 3); }, "sly"},
        {"tail from the end", [] { return Tail("Mewsly", 6); }, ""},
        {"lower case", [] { return Of<ToLower>("ÇA VA"); }, "ça va"},
        {"upper case", [] { return Of<ToUpper>("straße"); }, "STRASSE"},
        {"trimmed", [] { return Of<Trim>("\u00A0 cat box\t\n"); }, "cat box"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST_F(TextActionsTest, CaseFollowsTheCurrentCulture)
{
    Engine::Culture::SetCurrent("tr-TR");
    EXPECT_EQ(Of<ToUpper>("i"), "\u0130");
    EXPECT_EQ(Of<ToLower>("I"), "\u0131");
    // A second culture in the same test shows that the culture is looked up when the action runs,
    // not kept from the first use.
    Engine::Culture::SetCurrent("en-US");
    EXPECT_EQ(Of<ToUpper>("i"), "I");
}

TEST_F(TextActionsTest, SplitKeepsOrRemovesEmptyPartsAndReplacesTheWholeList)
{
    using Engine::StringSplitOptions;
    EXPECT_EQ(Parts("a,b,,c", {","}, StringSplitOptions::None), (Strings{"a", "b", "", "c"}));
    EXPECT_EQ(Parts("a,b,,c", {","}, StringSplitOptions::RemoveEmptyEntries), (Strings{"a", "b", "c"}));
    // Separators may have different lengths. "; " takes its blank along, so the second part is "b"
    // and not " b".
    EXPECT_EQ(Parts("a; b,c", {"; ", ","}, StringSplitOptions::None), (Strings{"a", "b", "c"}));

    auto* action = Make<Split>();
    action->value = Text("x y");
    action->seperators = {" "};
    action->store = Make<ListParameter>();
    action->everyFrame = true;
    action->OnEnter();
    // Holding the first list keeps it alive, so the new one cannot reuse its address. It also
    // shows that the update builds another list and leaves the old one with its two parts.
    const std::shared_ptr<ParameterList> first = action->store->value;
    action->OnUpdate();
    EXPECT_NE(action->store->value, first);
    EXPECT_EQ(first->size(), 2u);
    EXPECT_EQ(action->store->value->size(), 2u);
    EXPECT_FALSE(action->IsFinished());
}

TEST_F(TextActionsTest, AnEmptyTextToReplaceOrAStartOutsideTheTextIsAnErrorThatWritesNothing)
{
    // Valid starts for "Mewsly" run from 0 to 6, so 7 and -1 lie just outside on either side.
    const std::function<void()> failing[] = {
        [] { Replace("abc", "", "x"); },
        [] { Tail("Mewsly", 7); },
        [] { Tail("Mewsly", -1); },
    };
    for (const auto& run : failing)
        EXPECT_THROW(run(), StateMachineError);

    // The action is made by hand here, because the helper would throw before the store could be
    // looked at. The error must come before the store is written and before the action counts as
    // finished.
    auto* action = Make<Substring>();
    action->value = Text("Mewsly");
    action->startIndex = Constant<IntParameter>(9);
    action->store = Text("kept");
    EXPECT_THROW(action->OnEnter(), StateMachineError);
    EXPECT_EQ(action->store->value, "kept");
    EXPECT_FALSE(action->IsFinished());
}

// S runs "before", a Substring every frame whose start comes from the machine's "Start", and
// "after"; its one transition never holds.
class TextActionGraphTest : public ActionTest {
protected:
    // Start is 1, so the first result from "abc" is "bc". Start and Tail are parameters of the
    // machine, which lets a test change the input and read the result between frames.
    StateMachineBehaviour* RunSubstring()
    {
        auto* graph = Graph("Texts");
        AddAny(graph);
        MachineParameter<IntParameter>(graph, "Start", 1);
        MachineParameter<StringParameter>(graph, "Tail", std::string());
        State* s = AddState(graph, "S", true);
        AddAction(s, "before");
        auto* substring = AddNode<Substring>(s, "substring");
        substring->value = Constant<StringParameter>(std::string("abc"));
        substring->startIndex = Ref<IntParameter>("Start");
        substring->store = Ref<StringParameter>("Tail");
        substring->everyFrame = true;
        AddAction(s, "after");
        // The condition is always false, but its Validate entry in the journal proves that the
        // frame got as far as the transitions.
        AddCondition(AddTransition(s, AddState(graph, "Elsewhere")), "go", false);
        return Run(graph);
    }
};

TEST_F(TextActionGraphTest, AnIndexErrorEndsTheStepAtTheActionAndTheNextFrameRunsNormally)
{
    StateMachineBehaviour* runner = RunSubstring();
    Step();
    EXPECT_EQ(Running<StringParameter>(runner, "Tail")->value, "bc");
    // Drops the entries of the first frame, so that the next comparison sees one frame only.
    Journal().clear();

    // 4 is beyond the three letters of "abc". The error does not leave Step but appears in the
    // log, and Tail keeps "bc" from the frame before.
    Running<IntParameter>(runner, "Start")->value = 4;
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"before:Update"})); // no "after", no transition test
    EXPECT_TRUE(log_.Contains(Engine::LogType::Exception, "Substring"));
    EXPECT_EQ(Running<StringParameter>(runner, "Tail")->value, "bc");
    Journal().clear();

    // With a valid start the same action works again, so the error has neither disabled it nor
    // moved the runner to another state.
    Running<IntParameter>(runner, "Start")->value = 0;
    Step();
    EXPECT_EQ(Journal(), (Journal_t{"before:Update", "after:Update", "go:Validate"}));
    EXPECT_EQ(Running<StringParameter>(runner, "Tail")->value, "abc");
    EXPECT_EQ(runner->currentState->name(), "S");
}

TEST_F(TextActionGraphTest, WithoutEveryFrameTheWorkIsDoneOnceOnEntry)
{
    StateMachineBehaviour* runner = RunSubstring();
    // Changed on the running copy and before the first step, because the state is entered only in
    // that step.
    Copied<Substring>(runner, "substring")->everyFrame = false;
    Step();
    EXPECT_TRUE(Copied<Substring>(runner, "substring")->IsFinished());
    // A second run would store "c"; Tail staying at "bc" shows that there was none.
    Running<IntParameter>(runner, "Start")->value = 2;
    Step();
    EXPECT_EQ(Running<StringParameter>(runner, "Tail")->value, "bc");
}

} // namespace
