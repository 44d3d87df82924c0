/*
 * Checks the conditions that compare two texts, and the one that tests a text for being empty. A
 * table pairs each case with a small function that picks the condition class, and the fixture's
 * Test() builds that condition, fills it and returns its answer. The culture is fixed for each
 * test, because matching the start and end of a text follows its rules.
 */
#include "condition_fixture.h"

#include "behaviour/conditions/string_conditions.h"
#include "engine/text/culture.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Condition;
using StateMachine::BoolParameter;
using StateMachine::StringParameter;

class StringConditionTest : public ConditionTest {
protected:
    // The culture is set after the base fixture is ready. A fixed one keeps the results from
    // depending on the machine's own settings.
    void SetUp() override
    {
        ConditionTest::SetUp();
        Engine::Culture::SetCurrent("en-US");
    }
    // The current culture is static state, so the choice made in SetUp would otherwise carry over
    // into tests of other fixtures.
    void TearDown() override { Engine::Culture::SetCurrent(""); }

public:
    // Fills a string condition's two text inputs and `equals`.
    template <class Condition, class First, class Second>
    bool Test(First Condition::*first, Second Condition::*second, const char* a, const char* b, bool equals)
    {
        // The member pointers say which two fields receive the texts, since the classes name them
        // differently: first and second, or target with startWith or endsWith.
        auto* condition = Make<Condition>();
        condition->*first = Constant<StringParameter>(std::string(a));
        condition->*second = Constant<StringParameter>(std::string(b));
        condition->equals = Constant<BoolParameter>(equals);
        return condition->Validate();
    }
};

TEST_F(StringConditionTest, TextTests)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below must not capture anything; the fixture is
        // handed in instead. Through this base reference a test body reaches only public members,
        // so Test() has to be public.
        bool (*run)(StringConditionTest&, const char*, const char*, bool);
        const char* a;
        const char* b;
        bool equals;
        bool expected;
    };
    auto equal = [](StringConditionTest& t, const char* a, const char* b, bool e) {
        return t.Test(&IsStringEqual::first, &IsStringEqual::second, a, b, e);
    };
    auto contains = [](StringConditionTest& t, const char* a, const char* b, bool e) {
        return t.Test(&ContainsString::first, &ContainsString::second, a, b, e);
    };
    auto starts = [](StringConditionTest& t, const char* a, const char* b, bool e) {
        return t.Test(&IsStringStartWith::target, &IsStringStartWith::startWith, a, b, e);
    };
    auto ends = [](StringConditionTest& t, const char* a, const char* b, bool e) {
        return t.Test(&IsStringEndWith::target, &IsStringEndWith::endsWith, a, b, e);
    };
    const Case cases[] = {
        {"equal", equal, "Jump", "Jump", true, true},
        {"equal is case-sensitive", equal, "Jump", "jump", true, false},
        {"equal, equals false", equal, "Jump", "jump", false, true},
        {"contains", contains, "Sleeping", "eep", true, true},
        {"contains is exact", contains, "Sleeping", "EEP", true, false},
        {"contains the empty text", contains, "Sleeping", "", true, true},
        {"starts", starts, "Sleeping", "Sleep", true, true},
        {"starts, not the end", starts, "Sleeping", "ing", true, false},
        {"starts on a whole character", starts, "cafe\u0301", "caf\u00e9", true, true},
        {"starts never splits a character", starts, "cafe\u0301", "cafe", true, false},
        {"ends tests the end", ends, "Sleeping", "ing", true, true},
        {"ends, not the beginning", ends, "Sleeping", "Sleep", true, false},
        {"ends, equals false", ends, "Sleeping", "Sleep", false, true},
        {"ends on a whole character", ends, "un caf\u00e9", "cafe\u0301", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.run(*this, c.a, c.b, c.equals), c.expected) << c.name;

    // This condition has only one text, so it doesn't fit the table. Replacing the empty text with
    // "Cat" must flip the answer for either value of `equals`.
    for (const bool equals : {false, true}) {
        auto* empty = Make<IsStringNullOrEmpty>();
        empty->target = Constant<StringParameter>(std::string());
        empty->equals = Constant<BoolParameter>(equals);
        EXPECT_EQ(empty->Validate(), equals);
        empty->target->value = "Cat";
        EXPECT_EQ(empty->Validate(), !equals);
    }
}

} // namespace
