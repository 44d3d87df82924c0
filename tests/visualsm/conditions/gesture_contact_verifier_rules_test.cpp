/*
 * Runs the asset verifier over a small content folder and compares its reports with an exact list.
 * The cases are swipe masks that cannot work as written, and conditions that need a state's entry
 * but sit on any-state or entry transitions.
 */
#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/test_content_root.h"
#include "support/engine_fixture.h"
#include "support/expected_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VisualSmTests {
namespace {

using Qor::AssetVerifier::MessageSeverity;

class GestureContactVerifierRulesTest : public TestSupport::EngineTest {
protected:
    GestureContactVerifierRulesTest() : TestSupport::EngineTest(Engine::RuntimeOptions{false, false}) {}

    // Constructed after the engine fixture and destroyed before it, so the content folder applies
    // only while the engine is up.
    TestSupport::TestContentRoot content{"visualsm/gestures"};
};

TEST_F(GestureContactVerifierRulesTest, SwipeDirectionsAndTransitionsWithoutAStateAreReported)
{
    const auto E = MessageSeverity::Error;
    const auto W = MessageSeverity::Warning;
    const std::string own = "rootGraph.nodes[0].transitions[0].conditions";
    // The mask 9 is 8 + 1, and only the 8 is reported as naming no direction. The paths give the
    // position of each condition within its graph.
    const std::vector<TestSupport::ExpectedReport> expected = {
        {"resources/SwipeDirections.json", own + "[0].swipeDirection", E, "9 has bits (8) that name no direction"},
        {"resources/SwipeDirections.json", own + "[1].swipeDirection", W, "the swipe never holds"},
        {"resources/NoStateEntry.json", "rootGraph.anyStateTransitions[0].conditions[0]", W,
         "a Qor.StateMachine.Conditions.Gesture.TapGesture subscribes when its state is entered"},
        {"resources/NoStateEntry.json", "rootGraph.entryTransitions[0].conditions[0]", W,
         "a Qor.StateMachine.Conditions.SceneObject.Messages.OnCollisionEnter2D subscribes"},
    };
    // An additional report fails the test just as a missing one does.
    TestSupport::ExpectExactlyTheseReports(Qor::AssetVerifier::VerifyContent(), expected);
}

} // namespace
} // namespace VisualSmTests
