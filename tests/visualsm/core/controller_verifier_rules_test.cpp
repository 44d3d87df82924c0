/*
 * Runs the asset verifier over a folder of deliberately broken controllers and a scene, and
 * compares its reports with a table. The fixture points the global content root at the test data
 * before the test and puts the default root back afterwards. The condition class declared here,
 * registered at the end, supplies a required trigger and a list of parameter references for the
 * rules about bindings. Table rows, content files and registered field names have to agree, so a
 * change to one usually needs a change to the others.
 */
#include "visualsm/machine_test.h"

#include "visualsm/core/parameter_attribute.h"
#include "visualsm/core/scene_object_state_machine.h"
#include "engine/reflection/registration.h"

#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/expected_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace VisualSmTests {

// A condition with a trigger that must be bound and a list of references.
class RequiringCondition : public Qor::SceneObjectStateMachine::AbstractCondition {
    RTTR_ENABLE(Qor::SceneObjectStateMachine::AbstractCondition)
public:
    // Registered below as a required reference, so leaving it unbound is reported as an error.
    Qor::StateMachine::Parameters::TriggerParameter fire;
    // A binding inside a list gets a warning, because the running copies would all share the one
    // parameter.
    std::vector<Qor::StateMachine::Parameters::FloatParameter> amounts;
};

namespace {

using Qor::AssetVerifier::MessageSeverity;

class ControllerVerifierRulesTest : public TestSupport::EngineTest {
protected:
    ControllerVerifierRulesTest() : TestSupport::EngineTest(Engine::RuntimeOptions{false, false})
    {
        // The base class is constructed before this body runs, so the root is changed after the
        // base has done its setup.
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/visualsm/content");
    }
    // The content root is global to the process, so it is put back for whatever test runs next.
    ~ControllerVerifierRulesTest() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

using Expected = TestSupport::ExpectedReport;

// One small broken controller per rule, each reported against its own file; a controller
// that keeps every rule passes.
TEST_F(ControllerVerifierRulesTest, EachRuleIsReportedAgainstItsOwnController)
{
    // Runtime components sit in a scene and not in a controller file, so their reports are
    // identified by scene, object and component. For "Unassigned" the text begins
    // "scenes/Runtimes.json: object 'Unassigned'".
    const auto runtimeIn = [](const std::string& object) {
        return "scenes/Runtimes.json: object '" + object + "', component 'Qor.SceneObjectStateMachine.SceneObjectRuntime'";
    };
    const auto E = MessageSeverity::Error;
    const auto W = MessageSeverity::Warning;
    // Each row gives the file, the path to the object or field, the severity and message text.
    // Paths use list positions, so inserting or reordering entries in a content file shifts them.
    // One place can have several rows: parameterB in BadReferences is bound to the wrong kind and
    // is also a constant whose binding is ignored. A repeated parameter name is a warning, while
    // two different names with the same hash are an error. Rows with an empty path name no place
    // inside the controller.
    const std::vector<Expected> expected = {
        {"resources/NoRoot.json", "rootGraph", E, "no root graph"},
        {"resources/EmptyEntries.json", "parameterList[0]", E, "an empty entry"},
        {"resources/EmptyEntries.json", "rootGraph.nodes[1]", E, "an empty entry"},
        {"resources/EmptyEntries.json", "rootGraph.nodes[0].transitions[0].conditions[0]", E, "an empty entry"},
        {"resources/Dangling.json", "rootGraph.nodes[0].transitions[0].destination", E, "'Stray' is not a node of this controller"},
        {"resources/Dangling.json", "rootGraph.graphTransitions[0].sourceGraph", E, "not a child of the graph that holds it"},
        {"resources/NoStart.json", "rootGraph.childGraphs[0]", W, "No first valid state found."},
        {"resources/ParameterNames.json", "parameterList[1]", W, "a second parameter named 'speed'"},
        {"resources/ParameterNames.json", "parameterList[3]", E, "'liquid' has the same hash as 'costarring'"},
        {"resources/ParameterNames.json", "parameterList[4].hash", W, "is not the hash of 'knocks'"},
        {runtimeIn("Unassigned"), "controller", E, "\"Missing controller assignment.\""},
        {runtimeIn("Overridden"), "parameterOverrides[1].parameterName", W, "'gone' is not a parameter"},
        {runtimeIn("Overridden"), "parameterOverrides[3].parameterName", W, "\"Self\" is set"},
        {"resources/NextNodeLoop.json", "rootGraph.childGraphs[0].entryTransitions[0]", E,
         "a loop that reaches no state: rootGraph.childGraphs[0].entryTransitions[0]"},
        {"resources/NextNodeLoop.json", "rootGraph.graphTransitions[0]", E,
         "a loop that reaches no state: rootGraph.graphTransitions[0]"},
        {"resources/BadReferences.json", "rootGraph.nodes[0].transitions[0].conditions[0].parameterA", W,
         "bound to 'count', a parameter of another kind"},
        {"resources/BadReferences.json", "rootGraph.nodes[0].transitions[0].conditions[0].parameterB", W,
         "bound to 'count', a parameter of another kind"},
        {"resources/BadReferences.json", "rootGraph.nodes[0].transitions[0].conditions[0].parameterB", W,
         "constant, so its binding to 'count' is ignored"},
        {"resources/BadReferences.json", "rootGraph.nodes[0].transitions[0].conditions[1].parameter", E,
         "bound to 'stray', which is not a parameter of this controller"},
        {"resources/Requirements.json", "rootGraph.nodes[0].transitions[0].conditions[0].fire", E, "must be bound"},
        {"resources/Requirements.json", "rootGraph.nodes[0].transitions[0].conditions[0].amounts[0]", W,
         "bound inside a list, so every running copy shares 'speed'"},
        {"resources/WrongClasses.json", "rootGraph.nodes[0].actions[0]", E, "is not an action this state takes"},
        {"resources/WrongClasses.json", "rootGraph.nodes[0].transitions[0].conditions[0]", E,
         "is not a condition this transition takes"},
        {"resources/WrongClasses.json", "", E, "unknown type 'Qor.StateMachine.Conditions.NoSuchCondition'"},
        {"resources/WrongClasses.json", "", E, "no object of this file has the id \"nowhere\""},
        {"resources/WrongClasses.json", "", E, "colour"},
        {"resources/WrongClasses.json", "rootGraph.nodes[0].transitions[0].conditions[1]", E, "an empty entry"},
    };

    // VerifyContent takes no path, so what it reads depends on the root set by the fixture.
    TestSupport::ExpectExactlyTheseReports(Qor::AssetVerifier::VerifyContent(), expected);
}

} // namespace
} // namespace VisualSmTests

// The strings given to Field are the names that appear in the expected paths, such as
// "conditions[0].fire" and "conditions[0].amounts[0]", so renaming one here means changing the
// table too. The Required option on fire is what leads to the "must be bound" row; amounts is
// registered without an attribute.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using Qor::StateMachine::Parameters::ParameterAttribute;
    Class<VisualSmTests::RequiringCondition>("VisualSmTests.RequiringCondition")
        .Field("fire", &VisualSmTests::RequiringCondition::fire,
               ParameterAttribute(ParameterAttribute::Type::ParameterReference, ParameterAttribute::OptionalType::Required))
        .Field("amounts", &VisualSmTests::RequiringCondition::amounts);
}
