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

class ComponentStateVerifierTest : public TestSupport::EngineTest {
protected:
    ComponentStateVerifierTest() : TestSupport::EngineTest(Engine::RuntimeOptions{false, false})
    {
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/visualsm/component_state/content");
    }
    ~ComponentStateVerifierTest() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

// A component test whose reference reads its own, empty value always holds: warned about,
// whether it was never bound or its binding is ignored as constant; a bound one is not.
TEST_F(ComponentStateVerifierTest, AComponentConditionWithAnUnboundEmptyReferenceIsWarnedAbout)
{
    const std::string at = "rootGraph.nodes[0].transitions[0].conditions";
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

} // namespace
} // namespace VisualSmTests
