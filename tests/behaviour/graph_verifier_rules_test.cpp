#include "graph_fixture.h"

#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"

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
        GraphTest::SetUp();
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/behaviour-verifier/content");
    }
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

struct Expected {
    std::string file;
    std::string field; // empty: a problem the loader logged
    MessageSeverity severity;
    std::string text;
};

// One small broken graph per rule, each reported against its own file and nothing else; a
// graph that keeps every rule passes.
TEST_F(GraphVerifierRulesTest, EachRuleIsReportedAgainstItsOwnGraph)
{
    const auto E = MessageSeverity::Error;
    const auto W = MessageSeverity::Warning;
    const std::vector<Expected> expected = {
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
    };

    const std::vector<Report> reports = Qor::AssetVerifier::VerifyContent();
    std::vector<bool> matched(expected.size(), false);
    for (const Report& report : reports) {
        // Checks of other layers' content that this folder lacks (the localizer's) are theirs.
        if (!std::filesystem::exists(Engine::Content::Path(report.where)))
            continue;
        bool known = false;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Expected& e = expected[i];
            if (!matched[i] && report.where == e.file && report.field == e.field && report.severity == e.severity &&
                report.message.find(e.text) != std::string::npos) {
                matched[i] = known = true;
                break;
            }
        }
        EXPECT_TRUE(known) << "unexpected: " << Qor::AssetVerifier::FormatReport(report);
    }
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(matched[i]) << "missing: " << expected[i].file << " '" << expected[i].field << "' " << expected[i].text;
}

} // namespace
