#include "graph_fixture.h"

#include "behaviour/actions/scene_object_find_actions.h"
#include "behaviour/actions/scene_object_state_actions.h"
#include "behaviour/conditions/scene_object_conditions.h"
#include "behaviour/graph_name_rules.h"
#include "behaviour/string_parameter.h"
#include "engine/core/content.h"
#include "engine/core/layers.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/expected_reports.h"

#include <nlohmann/json.hpp>
#include <rttr/type.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;

class GraphVerifierRulesTest : public BehaviourTests::GraphTest {
protected:
    void SetUp() override
    {
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/behaviour-verifier/content");
        // The build list and the tags come from the folder's project file, as in the game.
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, true});
        GraphTest::SetUp();
    }
    void TearDown() override
    {
        Engine::Tags::ResetToDefaults();
        Engine::Layers::ResetToDefaults();
        Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    }
};

using Expected = TestSupport::ExpectedReport;

// One small broken graph per rule, each reported against its own file and nothing else; a
// graph that keeps every rule passes.
TEST_F(GraphVerifierRulesTest, EachRuleIsReportedAgainstItsOwnGraph)
{
    const auto E = MessageSeverity::Error;
    const auto W = MessageSeverity::Warning;
    std::vector<Expected> expected = {
        {"resources/DeleteAll.json", "states[1].actions[1]", E, "StateMachine.Action.DeleteAll erases the whole preference store"},
        {"resources/DuplicateIds.json", "states[2].id", E, "the id 'sleep' is taken by states[1]"},
        {"resources/NoAnyState.json", "states", E, "no AnyState"},
        {"resources/NoDefault.json", "states", W, "no state is the default state"},
        {"resources/NoState.json", "", E, "field 'states[1].transitions[0].toState': {\"state\":\"nowhere\"} names nothing"},
        {"resources/NoState.json", "states[1].transitions[0].toState", E, "leads to no state"},
        {"resources/NoState.json", "states[1].transitions[1].toState", E, "leads to no state"},
        {"resources/RefusedKind.json", "parameters[1].reference", W,
         "'Energy' is a StateMachine.FloatParameter, which a StateMachine.IntParameter can only write"},
        {"resources/RefusedKind.json", "parameters[2].reference", E,
         "'Spot' is a StateMachine.Vector2Parameter, which a StateMachine.Vector3Parameter can neither read nor write"},
        {"resources/RefusedKind.json", "states[1].transitions[0].conditions[0].flag.reference", E,
         "which a StateMachine.BoolParameter can neither read nor write"},
        {"resources/TwoAnyStates.json", "states[2]", E, "a second AnyState"},
        {"resources/UnknownField.json", "", E, "field 'states[1].actions[0].tagg': unknown field"},
        {"resources/UnknownNode.json", "", E, "field 'states[1].actions[0]': unknown type 'StateMachine.Action.NoSuchAction'"},
        {"resources/UnknownParameter.json", "", E, "field 'parameters[0]': unknown type 'StateMachine.NoSuchParameter'"},
        {"resources/UnknownReference.json", "states[1].actions[0].amount.reference", E,
         "'Stamina' names no parameter of this machine or of the global collection"},
        {"resources/UnknownReference.json", "states[1].actions[1].amount.reference", E, "'Owner' names no parameter"},
        // A reference and an empty name that the action refuses itself pass; HasComponent
        // refuses none, so its empty name is reported. A simple component name passes where
        // the node finds components as a scene object does, not where it takes a registry name.
        {"resources/UnknownClass.json", "states[1].actions[0].className.value", E,
         "'Game.NoSuchComponent' names no registered component class"},
        {"resources/UnknownClass.json", "states[1].actions[4].component", E, "'Game.NoSuchComponent' names no registered class"},
        {"resources/UnknownClass.json", "states[1].actions[6].className.value", E,
         "'MenuManager' names no registered class"},
        {"resources/UnknownClass.json", "states[1].transitions[0].conditions[0].component.value", E,
         "'' names no registered component class"},
        {"resources/UnknownMember.json", "states[1].actions[0].property", E,
         "'Engine.RectTransform' has no public field or property 'pivit'"},
        {"resources/UnknownMember.json", "states[1].actions[4].methodName", E,
         "'Engine.ScriptComponent' has no method 'Purr' that can be called without an argument"},
        {"resources/UnknownScene.json", "states[1].transitions[0].conditions[0].level.value", E,
         "'Gardn' is not a scene of the build list"},
        {"resources/UnknownTag.json", "states[1].actions[0].tag.value", E, "'Cushin' is not a defined tag"},
        {"resources/UnknownTag.json", "states[1].transitions[0].conditions[0].tag.value", E, "'' is not a defined tag"},
    };
    // StateMachine.Action.LoadLevel comes with the scene-loading actions; until they are
    // linked the loader refuses the node, and once they are its scene name is checked.
    if (rttr::type::get_by_name("StateMachine.Action.LoadLevel").is_valid())
        expected.push_back({"resources/UnknownScene.json", "states[1].actions[0].level.value", E,
                            "'Gardn' is not a scene of the build list"});
    else
        expected.push_back({"resources/UnknownScene.json", "", E,
                            "field 'states[1].actions[0]': unknown type 'StateMachine.Action.LoadLevel'"});

    TestSupport::ExpectExactlyTheseReports(Qor::AssetVerifier::VerifyContent(), expected);
}

// The shipped graphs keep every rule, in a runtime with the shipped build list and tags.
// The rest of the shipped content is checked with every layer loaded (`mewsly --verify-assets`).
TEST_F(GraphVerifierRulesTest, TheShippedGraphsPass)
{
    Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, true});
    for (const Report& report : Qor::AssetVerifier::VerifyContent()) {
        const auto document = Engine::Content::ReadJson(report.where);
        if (document && document->is_object() && document->value("type", "") == "StateMachine.StateMachine") {
            EXPECT_FALSE(Qor::AssetVerifier::IsFailure(report)) << Qor::AssetVerifier::FormatReport(report);
        }
    }
}

// Only names known before the graph runs are checked: a reference's value is the
// referenced parameter's at run time, and an empty name is reported by the node that
// refuses it when it runs, unless it refuses none.
TEST_F(GraphVerifierRulesTest, NamesAreCheckedOnlyWhenConstant)
{
    auto text = [](const std::string& value, bool constant = true) {
        auto* parameter = Engine::DataAsset::Create<StateMachine::StringParameter>();
        parameter->value = value;
        parameter->isConstant = constant;
        parameter->reference = constant ? "" : "Wanted";
        return parameter;
    };
    auto getComponent = [](StateMachine::StringParameter* className) {
        auto* action = Engine::DataAsset::Create<StateMachine::Action::GetComponent>();
        action->className = className;
        return action;
    };
    auto isTag = [](StateMachine::StringParameter* tag) {
        auto* condition = Engine::DataAsset::Create<StateMachine::Condition::IsTag>();
        condition->tag = tag;
        return condition;
    };
    auto invoke = [](const std::string& behaviour, const std::string& method) {
        auto* action = Engine::DataAsset::Create<StateMachine::Action::Math::Invoke>();
        action->behaviour = behaviour;
        action->methodName = method;
        return action;
    };
    struct Case {
        const char* what;
        const StateMachine::Node* node;
        std::vector<std::string> fields; // of the problems, in order
    };
    const Case cases[] = {
        {"a constant unknown class", getComponent(text("Game.NoSuchComponent")), {"className.value"}},
        {"a reference holding an unknown class", getComponent(text("Game.NoSuchComponent", false)), {}},
        {"an empty class that GetComponent refuses", getComponent(text("")), {}},
        {"no parameter at all", getComponent(nullptr), {}},
        {"an empty tag that IsTag never matches", isTag(text("")), {"tag.value"}},
        {"a reference holding an unknown tag", isTag(text("Cushin", false)), {}},
        {"an unknown method of an unknown class", invoke("Game.NoSuchScript", "Purr"), {"behaviour"}},
        {"a method of an empty class that Invoke refuses", invoke("", "Purr"), {}},
        {"an empty method", invoke("Engine.ScriptComponent", ""), {"methodName"}},
        {"an unknown method of a script named simply", invoke("StateMachineBehaviour", "Purr"), {"methodName"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields;
        for (const StateMachine::NameProblem& problem : StateMachine::CheckNodeNames(*c.node))
            fields.push_back(problem.field);
        EXPECT_EQ(fields, c.fields) << c.what;
    }
}

} // namespace
