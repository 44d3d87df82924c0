/*
 * Tests the verify rules directly, without loading content. Each rule receives a value wrapped in
 * an rttr::variant, returns whether it passes and appends a message when it does not. One table
 * covers the rules with good, bad, null and wrongly typed values, and two further tests cover
 * severity and the missing localizer. The localization lookup is shared by all instances of its
 * rule, so the fixture clears it after each test.
 */
#include "support/engine_fixture.h"

#include "engine/core/asset.h"
#include "foundation/verifier/verify_attributes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VerifyAttributesTest {

using namespace Qor::AssetVerifier;
using namespace Qor::AssetVerifier::Attributes;
using Engine::DataAsset;
using Engine::Handle;
using Message = AbstractVerifyFieldAttribute::Message;

class VerifyAttributesTest : public TestSupport::EngineTest {
protected:
    void TearDown() override { VerifyLocalizationAvailableAttribute::SetLookup({}); }
};

// One row of the table. The rule is held through its abstract base so that rows of different rules
// fit in one vector, and it is shared because many rows use the same one. Severity defaults to
// Error, so only rows about misuse name another.
struct Case {
    std::string name;
    std::shared_ptr<const AbstractVerifyFieldAttribute> rule;
    rttr::variant value;
    std::string message; // empty: the value passes
    MessageSeverity severity = MessageSeverity::Error;
};

// Builds a rule as a pointer to its base, passing the arguments on to the constructor; rules
// without a threshold take none.
template <class Rule, class... Args>
std::shared_ptr<const AbstractVerifyFieldAttribute> Make(Args... args)
{
    return std::make_shared<const Rule>(args...);
}

TEST_F(VerifyAttributesTest, EachRulePassesOrAddsExactlyOneMessage)
{
    VerifyLocalizationAvailableAttribute::SetLookup([](const std::string& id) { return id == "Cat.Name"; });
    auto* live = DataAsset::Create<DataAsset>();
    auto* destroyed = DataAsset::Create<DataAsset>();
    // The handles are made while both assets are alive, so that destroyedHandle once referred to a
    // real object. That makes it a different case from a handle that was empty from the start.
    const Handle<DataAsset> liveHandle(live), destroyedHandle(destroyed);
    DataAsset::DestroyImmediate(destroyed);
    using Handles = std::vector<Handle<DataAsset>>;
    // At 45 characters the id is longer than a message will quote: the expected text keeps the
    // first 40 and adds an ellipsis.
    const std::string longId(45, 'k');

    const auto notNull = Make<VerifyNotNullAttribute>();
    const auto notNullOrEmpty = Make<VerifyNotNullOrEmpty>();
    const auto notEmpty = Make<VerifyNotEmptyAttribute>();
    const auto contiguous = Make<VerifyContiguousAttribute>();
    const auto localized = Make<VerifyLocalizationAvailableAttribute>();
    const std::string null = "The field value can not be null.";
    const std::string empty = "The field value can not be empty.";
    const std::string nullElements = "The list can not contain null elements.";
    const auto internal = MessageSeverity::Internal;

    // An empty variant stands for null. It gives the ordinary message in most rules, but the
    // contiguous rule treats it as misuse. A list with both an empty and a destroyed slot still
    // yields one message, not one per slot. The number rules accept the int and float rows by
    // size, but a double 5, an int64 5 and the text "5" all fail "> 1" with the ordinary message,
    // so there the type decides and not the amount. The null and text rules let a plain number
    // pass.
    const std::vector<Case> cases = {
        {"live reference", notNull, liveHandle, ""},
        {"empty reference", notNull, Handle<DataAsset>(), null},
        {"destroyed reference", notNull, destroyedHandle, null},
        {"empty shared pointer", notNull, std::shared_ptr<int>(), null},
        {"no value", notNull, rttr::variant(), null},
        {"null raw pointer", notNull, static_cast<DataAsset*>(nullptr), null},
        {"live raw pointer", notNull, live, ""},
        {"shared pointer to a value", notNull, std::make_shared<int>(3), ""},
        {"plain number", notNull, 0, ""},
        {"empty text", notNullOrEmpty, std::string(), "The field string value can not be null or empty."},
        {"text", notNullOrEmpty, std::string("a"), ""},
        {"non-text", notNullOrEmpty, 3, ""},
        {"null text", notNullOrEmpty, rttr::variant(), "The field string value can not be null or empty."},
        {"empty list", notEmpty, std::vector<int>(), empty},
        {"null list", notEmpty, rttr::variant(), empty},
        {"list", notEmpty, std::vector<int>{1}, ""},
        {"text of one", notEmpty, std::string("a"), ""},
        {"number", notEmpty, 5, "VerifyNotEmptyAttribute can only be applied to strings or collection types.", internal},
        {"two empty slots", contiguous, Handles{liveHandle, Handle<DataAsset>(), destroyedHandle}, nullElements},
        {"full list", contiguous, Handles{liveHandle, liveHandle}, ""},
        {"empty shared slot", contiguous, std::vector<std::shared_ptr<int>>{nullptr}, nullElements},
        {"number list", contiguous, std::vector<int>{0}, ""},
        {"not enumerable", contiguous, 1, "VerifyContiguousAttribute can only be applied to enumerable types.", internal},
        {"null list", contiguous, rttr::variant(), "VerifyContiguousAttribute can only be applied to enumerable types.",
         internal},
        {"known id", localized, std::string("Cat.Name"), ""},
        {"unknown id", localized, std::string("Cat.Nam"), "The localization key 'Cat.Nam' does not exist."},
        {"long unknown id", localized, longId, "The localization key '" + longId.substr(0, 40) + "...' does not exist."},
        {"null id", localized, rttr::variant(), "The field can not be null."},
        {"number id", localized, 7, "The field is not a string.", internal},
        {">= 0 of int 0", Make<VerifyGreaterOrEqualAttribute>(0.0f), 0, ""},
        {">= 0 of float 0", Make<VerifyGreaterOrEqualAttribute>(0.0f), 0.0f, ""},
        {">= 0 of -1", Make<VerifyGreaterOrEqualAttribute>(0.0f), -1, "The number value can not be less than 0"},
        {"<= 10 of 10", Make<VerifyLessOrEqualAttribute>(10.0f), 10, ""},
        {"<= 10 of 3", Make<VerifyLessOrEqualAttribute>(10.0f), 3, ""},
        {"<= 10 of 11", Make<VerifyLessOrEqualAttribute>(10.0f), 11, "The number value can not be greater than 10"},
        {"> 1 of double 5", Make<VerifyGreaterAttribute>(1.0f), 5.0, "The number value can not be less or equal than 1"},
        {"> 1 of int64 5", Make<VerifyGreaterAttribute>(1.0f), std::int64_t{5},
         "The number value can not be less or equal than 1"},
        {"> 1 of text", Make<VerifyGreaterAttribute>(1.0f), std::string("5"),
         "The number value can not be less or equal than 1"},
        {"< 2.5 of 2.5", Make<VerifyLessAttribute>(2.5f), 2.5f, "The number value can not be greater or equal than 2.5"},
        {"< 2.5 of 2", Make<VerifyLessAttribute>(2.5f), 2, ""},
    };
    for (const Case& c : cases) {
        // The row's name is added to each failure inside the loop, which otherwise would not tell
        // which case broke.
        SCOPED_TRACE(c.name);
        std::vector<Message> messages;
        // The return value and the messages must agree: true goes with no message, false with
        // exactly one.
        EXPECT_EQ(c.rule->Verify(c.value, messages), c.message.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        // ASSERT leaves the test here if the count is wrong, so messages[0] is never read from an
        // empty vector.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].message, c.message);
        EXPECT_EQ(messages[0].severity, c.severity);
        EXPECT_FALSE(messages[0].context);
    }
}

TEST_F(VerifyAttributesTest, SeverityIsErrorUntilSetAndMisuseStaysInternal)
{
    VerifyNotEmptyAttribute rule;
    EXPECT_EQ(rule.Serverity(), MessageSeverity::Error);
    rule.SetServerity(MessageSeverity::Info);
    std::vector<Message> messages;
    // Both calls append to the same vector. The empty list is an ordinary failure and takes the
    // chosen Info severity; the number 4 is misuse and stays Internal whatever was set.
    rule.Verify(std::vector<int>(), messages);
    rule.Verify(4, messages);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].severity, MessageSeverity::Info);
    EXPECT_EQ(messages[1].severity, MessageSeverity::Internal);
}

TEST_F(VerifyAttributesTest, WithoutALocalizerNoIdIsAvailable)
{
    std::vector<Message> messages;
    // No lookup is set here, which relies on TearDown having removed the one from the table test.
    // Every id then counts as unknown, and the rule fails instead of passing unchecked.
    EXPECT_FALSE(VerifyLocalizationAvailableAttribute().Verify(std::string("Cat.Name"), messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "The localization key 'Cat.Name' does not exist.");
}

} // namespace VerifyAttributesTest
