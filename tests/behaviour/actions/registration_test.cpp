/*
 * Reaches text, list and preference actions through the rttr registry by the strings a graph file
 * would use, then fills plain fields from JSON. Both halves depend on the registration blocks
 * having run at static initialisation, before a test body starts. The first test goes only from
 * name to type; the second creates actions and passes them through ReadFields.
 */
#include "behaviour/actions/action_test.h"

#include "behaviour/actions/list_actions.h"
#include "behaviour/actions/text_actions.h"
#include "engine/reflection/json_fields.h"

#include <gtest/gtest.h>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;

class TextListPrefsRegistrationTest : public ActionTest {};

TEST_F(TextListPrefsRegistrationTest, GraphFilesNameEveryActionByItsFullName)
{
    // The prefixes are uneven, GetListCount without List and GetInt without Prefs, and the lookup
    // is by exact string, so a tidied name here no longer finds its type.
    const char* names[] = {
        "StateMachine.Action.CombineStrings", "StateMachine.Action.ReplaceString", "StateMachine.Action.Substring",
        "StateMachine.Action.ToLower", "StateMachine.Action.ToUpper", "StateMachine.Action.Trim",
        "StateMachine.Action.Split", "StateMachine.Action.List.Add", "StateMachine.Action.List.Insert",
        "StateMachine.Action.List.RemoveAt", "StateMachine.Action.List.Clear", "StateMachine.Action.List.Reverse",
        "StateMachine.Action.GetListCount", "StateMachine.Action.List.GetNextElement",
        "StateMachine.Action.Prefs.SetBool", "StateMachine.Action.Prefs.SetInt", "StateMachine.Action.Prefs.SetFloat",
        "StateMachine.Action.Prefs.SetString", "StateMachine.Action.Prefs.SetVector3",
        "StateMachine.Action.Prefs.GetBool", "StateMachine.Action.GetInt", "StateMachine.Action.GetFloat",
        "StateMachine.Action.GetString", "StateMachine.Action.GetVector3", "StateMachine.Action.HasKey",
        "StateMachine.Action.DeleteKey", "StateMachine.Action.DeleteAll", "StateMachine.Action.Save",
    };
    for (const char* name : names) {
        const rttr::type type = rttr::type::get_by_name(name);
        // An unknown name gives an invalid type rather than an exception, and EXPECT lets the loop
        // go on to report further bad names.
        EXPECT_TRUE(type.is_valid() && type.is_derived_from<StateAction>()) << name;
    }
}

TEST_F(TextListPrefsRegistrationTest, PlainFieldsReadFromContentWithEnumsByName)
{
    const Engine::Reflection::JsonReadContext context;
    auto* split = Make<Split>();
    EXPECT_TRUE(Engine::Reflection::ReadFields(
        *split, nlohmann::json::parse(R"({"seperators": [",", "; "], "options": "RemoveEmptyEntries"})"), context));
    EXPECT_EQ(split->seperators, (std::vector<std::string>{",", "; "}));
    EXPECT_EQ(split->options, Engine::StringSplitOptions::RemoveEmptyEntries);

    auto* iterator = Make<List::GetNextElement>();
    EXPECT_TRUE(Engine::Reflection::ReadFields(*iterator, nlohmann::json::parse(R"({"type": "SystemObject"})"), context));
    EXPECT_EQ(iterator->type, ElementType::SystemObject);
    // The same field also takes a number. Because the name was read first, a skipped read would
    // leave SystemObject behind and fail.
    EXPECT_TRUE(Engine::Reflection::ReadFields(*iterator, nlohmann::json::parse(R"({"type": 3})"), context));
    EXPECT_EQ(iterator->type, ElementType::Object);
}

} // namespace
