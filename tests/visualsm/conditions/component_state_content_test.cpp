/*
 * Checks component-state conditions as they come from authored JSON and not from code. One test
 * runs the asset verifier over a small content folder and compares its reports with an exact list;
 * the other loads a controller and walks from its graph to the first transition's conditions to
 * read their fields. Both depend on the indices used in the JSON files, so reordering nodes,
 * transitions or conditions there breaks them.
 */
#include "support/test_content_root.h"
#include "support/engine_fixture.h"
#include "support/expected_reports.h"

#include "visualsm/conditions/component_state/animator_conditions.h"
#include "visualsm/conditions/component_state/component_conditions.h"
#include "visualsm/conditions/component_state/nav_mesh_agent_conditions.h"
#include "visualsm/conditions/component_state/rigidbody_2d_conditions.h"
#include "visualsm/core/scene_object_state_machine.h"
#include "visualsm/core/serialized_graph.h"
#include "visualsm/core/state_machine_transition.h"
#include "engine/core/content.h"
#include "engine/core/asset.h"
#include "foundation/verifier/asset_verifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VisualSmTests {
namespace {

using Qor::AssetVerifier::MessageSeverity;

class ComponentStateContentTest : public TestSupport::EngineTest {
protected:
    ComponentStateContentTest() : TestSupport::EngineTest(Engine::RuntimeOptions{false, false}) {}

    // As a member it is constructed after the engine fixture's base and destroyed before it, so
    // the folder is in place for the test body.
    TestSupport::TestContentRoot content{"visualsm/component_state/content"};
};

// A component test whose reference reads its own, empty value always holds: warned about,
// whether it was never bound or its binding is ignored as constant; a bound one is not.
TEST_F(ComponentStateContentTest, AComponentConditionWithAnUnboundEmptyReferenceIsWarnedAbout)
{
    // The reports locate a field by its path in the asset: first node, first transition, then the
    // index of the condition.
    const std::string at = "rootGraph.nodes[0].transitions[0].conditions";
    // The third condition appears twice, once for its empty value and once for the binding that a
    // constant ignores. The list must match exactly, so a warning about the properly bound
    // reference would fail the test.
    const std::vector<TestSupport::ExpectedReport> expected = {
        {"resources/ComponentReferences.json", at + "[0].component", MessageSeverity::Warning,
         "an unbound, empty reference, so the condition always holds"},
        {"resources/ComponentReferences.json", at + "[2].component", MessageSeverity::Warning,
         "an unbound, empty reference, so the condition always holds"},
        {"resources/ComponentReferences.json", at + "[2].component", MessageSeverity::Warning,
         "constant, so its binding to 'script' is ignored"},
    };
    TestSupport::ExpectExactlyTheseReports(Qor::AssetVerifier::VerifyContent(), expected);
}

// The classes load by their registered names, with their authored fields as written,
// `isEnabled` of IsInvoking and the path status by its name included.
TEST_F(ComponentStateContentTest, AuthoredFieldsLoadUnderTheRegisteredNames)
{
    namespace C = Qor::StateMachine::Conditions;
    auto* controller = Engine::Resources::Load<Qor::SceneObjectStateMachine::SceneObjectController>("ComponentFields");
    ASSERT_NE(controller, nullptr);
    // The cast gives null for a transition of another class, which the assertion below catches
    // before the conditions are read.
    auto* transition = dynamic_cast<Qor::StateMachine::SerializedTransition*>(
        controller->rootGraph->nodes[0]->transitions[0].Get());
    ASSERT_NE(transition, nullptr);
    // Checked before the indexing below, which runs up to [3].
    ASSERT_EQ(transition->conditions.size(), 4u);

    // Each cast also proves that the name in the file produced this very kind of condition.
    auto* invoking = dynamic_cast<C::Component::IsInvoking*>(transition->conditions[0].Get());
    ASSERT_NE(invoking, nullptr);
    EXPECT_FALSE(invoking->isEnabled);
    EXPECT_TRUE(invoking->component.IsBound());
    auto* status = dynamic_cast<C::NavMeshAgent::PathStatus*>(transition->conditions[1].Get());
    ASSERT_NE(status, nullptr);
    // A new PathStatus starts out as PathComplete, so this value can only have come from the file.
    EXPECT_EQ(status->pathStatus, Engine::NavMeshPathStatus::PathPartial);
    auto* fading = dynamic_cast<C::Animator::IsInTransition*>(transition->conditions[2].Get());
    ASSERT_NE(fading, nullptr);
    // `layerIndex` and `isInTransition` are parameters, so the authored constant is read through
    // `Value()`.
    EXPECT_EQ(fading->layerIndex.Value(), 1);
    EXPECT_FALSE(fading->isInTransition.Value());
    auto* layers = dynamic_cast<C::Rigidbody2D::IsTouchingLayers*>(transition->conditions[3].Get());
    ASSERT_NE(layers, nullptr);
    // 512 is 1 << 9, the bit for layer 9.
    EXPECT_EQ(layers->layerMask, 512);
    EXPECT_FALSE(layers->isTouching);
}

} // namespace
} // namespace VisualSmTests
