/*
 * Runs the asset verifier over fixture controllers with deliberately broken behaviour entries and
 * targets, then compares its reports with a hand-written list of file, field path, severity and
 * message. The engine base is constructed first and the content root after it, so both exist by
 * the time the test body calls the verifier.
 */
#include "support/test_content_root.h"
#include "support/engine_fixture.h"
#include "support/expected_reports.h"

#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VisualSmTests {
namespace {

using Qor::AssetVerifier::MessageSeverity;

class AnimatorBehaviourVerifierTest : public TestSupport::EngineTest {
protected:
    AnimatorBehaviourVerifierTest() : TestSupport::EngineTest(Engine::RuntimeOptions{false, false}) {}

    TestSupport::TestContentRoot content{"visualsm/animator_behaviours"};
};

// Each rule on a small broken controller; a controller whose behaviours keep them passes.
TEST_F(AnimatorBehaviourVerifierTest, BehaviourEntriesAndTargetsAreChecked)
{
    const auto E = MessageSeverity::Error;
    const auto W = MessageSeverity::Warning;
    const std::string entries = "resources/BehaviourEntries.json";
    // The two prefixes reach a behaviour through different owners, a state and a nested state
    // machine, so the same file shows that entries are checked under both.
    const std::string set = "layers[0].states[0].behaviours[0].";
    const std::string random = "layers[0].stateMachines[0].behaviours[0].";
    // The first entry of each list, onEnterParameters[0] and possibleTriggers[0], has no row
    // because it is expected to pass. A name that does not resolve or has the wrong type is an
    // error, while an unknown kind or an unset target is a warning.
    const std::vector<TestSupport::ExpectedReport> expected = {
        {entries, set + "onEnterParameters[1].name", E, "the controller has no parameter 'Stray'"},
        {entries, set + "onEnterParameters[2].name", E, "the parameter 'Happy' is a bool, not an int"},
        {entries, set + "onEnterParameters[3].type", W, "the kind 2 is none of Float 1, Int 3, Bool 4, Trigger 9"},
        {entries, random + "possibleTriggers[1].name", E, "the parameter 'Speed' is a float, not a trigger"},
        {entries, random + "possibleTriggers[2].name", E, "the controller has no parameter 'Nowhere'"},
        {"resources/BehaviourTargets.json", "layers[0].states[0].behaviours[0].sceneObject", W, "no template"},
        {"resources/BehaviourTargets.json", "layers[0].states[0].behaviours[1].audio", W, "no audio object"},
    };
    TestSupport::ExpectExactlyTheseReports(Qor::AssetVerifier::VerifyContent(), expected);
}

} // namespace
} // namespace VisualSmTests
