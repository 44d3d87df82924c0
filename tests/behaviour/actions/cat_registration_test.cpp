/*
 * Looks up cat actions, world agent actions and a few related classes by their graph name through
 * rttr, and checks their fields, base classes and JSON loading. One table feeds two passes: the
 * first proves that each name resolves and carries its fields, the second sorts the names by
 * prefix to check the agent base behind each class. The other test runs ReadFields on real
 * instances, so it covers default values and the conversion from JSON as well.
 */
#include "behaviour/actions/action_test.h"

#include "behaviour/actions/cat_agent_actions.h"
#include "behaviour/actions/world_agent_actions.h"
#include "behaviour/conditions/cat_conditions.h"
#include "engine/reflection/json_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;

class CatRegistrationTest : public ActionTest {};

TEST_F(CatRegistrationTest, GraphFilesNameTheActionsAndTheirFields)
{
    // The strings are looked up letter for letter, so a spelling such as "nonePropability" is part
    // of the content format: renaming the registered property would break the lookup here and in
    // graph data that uses it.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"StateMachine.Action.CatAgentEnableAction", {"sceneObject", "action", "enable"}},
        {"StateMachine.Action.CatAgentEnterCatBox", {"sceneObject"}},
        {"StateMachine.Action.CatAgentGetAction", {"sceneObject", "storeAction", "everyFrame"}},
        {"StateMachine.Action.CatAgentGetCatBasket", {"sceneObject", "storeObject"}},
        {"StateMachine.Action.CatAgentGetCatBox", {"sceneObject", "storeObject"}},
        {"StateMachine.Action.CatAgentGetClosestCat", {"sceneObject", "storeObject", "everyFrame"}},
        {"StateMachine.Action.CatAgentGetDrinkingBowl", {"sceneObject", "storeObject"}},
        {"StateMachine.Action.CatAgentGetFeedingBowl", {"sceneObject", "storeObject"}},
        {"StateMachine.Action.CatAgentGetRandomAction",
         {"sceneObject", "nonePropability", "sitPropability", "stretchYawnPropability", "layBackPropability",
          "layBellyPropability", "laySidePropability", "shakeLegsPropability", "shakeBodyPropability",
          "scareJump1Propability", "scareJump2Propability", "groomingLeftPropability", "groomingRightPropability",
          "groomingPrivatePropability", "groomingExtraPropability", "storeAction", "everyFrame"}},
        {"StateMachine.Action.CatAgentGetState", {"sceneObject", "storeState"}},
        {"StateMachine.Action.CatAgentGetValues",
         {"sceneObject", "storeFun", "storeOverallCondition", "storeWellBeing", "storeEnergy", "storeHealth",
          "storeHygiene", "everyFrame"}},
        {"StateMachine.Action.CatAgentSetClosestCat", {"sceneObject", "closestCat"}},
        {"StateMachine.Action.CatAgentSetState", {"sceneObject", "value"}},
        {"StateMachine.Action.WorldAgentFlee", {"sceneObject", "target", "fleeDistance", "targetPosition"}},
        {"StateMachine.Action.WorldAgentMoveToPoint", {"sceneObject", "destination", "target", "everyFrame"}},
        {"StateMachine.Action.WorldAgentSetDestination", {"sceneObject", "destination"}},
        {"StateMachine.Action.WorldAgentStop", {"sceneObject", "smooth"}},
        {"StateMachine.Action.PlayAudioObject", {"audioObject", "parent"}},
        {"StateMachine.Action.SetCatActionParameter", {"parameter", "value", "everyFrame"}},
        {"StateMachine.Action.BowlShowUseEffect", {"play", "target"}},
        {"StateMachine.Condition.CatActionEquals", {"parameter", "value", "equals"}},
    };
    for (const auto& [name, fields] : cases) {
        const rttr::type type = rttr::type::get_by_name(name);
        // Ends the test at the first unknown name, so the second pass below can rely on valid
        // types.
        ASSERT_TRUE(type.is_valid()) << name;
        // Two bases are accepted because the table also holds one condition, CatActionEquals,
        // among the actions.
        EXPECT_TRUE(type.is_derived_from<StateAction>() || type.is_derived_from<StateMachine::Condition::StateCondition>()) << name;
        // The check goes one way: a listed field must exist, but an extra registered property does
        // not fail here.
        for (const char* field : fields)
            EXPECT_TRUE(type.get_property(field).is_valid()) << name << "." << field;
    }
    // The cat actions find their cat through the walking agent's entry.
    for (const auto& [name, fields] : cases) {
        // Calling rfind with position 0 can match at index 0 alone, which makes it a "starts with"
        // test.
        const std::string full(name);
        const rttr::type type = rttr::type::get_by_name(name);
        // CatAgentSetState has the cat prefix but is excluded here. It does not match the
        // WorldAgent prefix either, so it lands in the last branch and must not derive from
        // WorldAgentAction, like PlayAudioObject or BowlShowUseEffect.
        if (full.rfind("StateMachine.Action.CatAgent", 0) == 0 && full != "StateMachine.Action.CatAgentSetState")
            EXPECT_TRUE(type.is_derived_from<CatAgentAction>()) << name;
        else if (full.rfind("StateMachine.Action.WorldAgent", 0) == 0)
            EXPECT_TRUE(type.is_derived_from<WorldAgentAction>() && !type.is_derived_from<CatAgentAction>()) << name;
        else
            EXPECT_FALSE(type.is_derived_from<WorldAgentAction>()) << name;
    }
    // Those that always finish at entry, or never, have no repeat to author.
    for (const char* once : {"StateMachine.Action.CatAgentGetState", "StateMachine.Action.WorldAgentSetDestination",
                             "StateMachine.Action.WorldAgentFlee", "StateMachine.Action.PlayAudioObject"})
        EXPECT_FALSE(rttr::type::get_by_name(once).get_property("everyFrame").is_valid()) << once;
}

TEST_F(CatRegistrationTest, PlainFieldsReadFromContentAndKeepTheirDefaults)
{
    const Engine::Reflection::JsonReadContext context;
    auto* stop = Make<WorldAgentStop>();
    // The default is checked before the read, so the false seen afterwards must come from the
    // JSON.
    EXPECT_TRUE(stop->smooth);
    EXPECT_TRUE(Engine::Reflection::ReadFields(*stop, nlohmann::json::parse(R"({"smooth": false})"), context));
    EXPECT_FALSE(stop->smooth);

    auto* setState = Make<CatAgentSetState>();
    // The enum is given by its name in the JSON, so renaming the registered enumerator would break
    // content that uses it.
    EXPECT_TRUE(Engine::Reflection::ReadFields(*setState, nlohmann::json::parse(R"({"value": "MiniGamePet"})"), context));
    EXPECT_EQ(setState->value, Mewsly::CatState::MiniGamePet);

    auto* equals = Make<StateMachine::Condition::CatActionEquals>();
    // The default matters for content that leaves the field out: the condition then tests for
    // equality, and false has to be written explicitly.
    EXPECT_TRUE(equals->equals);
    EXPECT_TRUE(Engine::Reflection::ReadFields(*equals, nlohmann::json::parse(R"({"equals": false})"), context));
    EXPECT_FALSE(equals->equals);
}

} // namespace
