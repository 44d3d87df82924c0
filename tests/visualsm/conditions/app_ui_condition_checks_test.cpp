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

// The fixture content is in place before the runtime reads its build list (from the
// project file) and its input configuration.
// The root is set before the runtime starts, which reads the fixture's project file.
struct FixtureContent {
    TestSupport::TestContentRoot content{"visualsm/appui-conditions/content"};
};

class AppUIConditionChecksTest : public FixtureContent, public TestSupport::EngineTest {
protected:
    AppUIConditionChecksTest() : TestSupport::EngineTest(Engine::RuntimeOptions{false, true}) {}
};

// One small broken controller per rule; the sound conditions beside them pass.
TEST_F(AppUIConditionChecksTest, EachRuleIsReportedOnItsFixture)
{
    const auto E = MessageSeverity::Error;
    const auto W = MessageSeverity::Warning;
    const std::string at = "rootGraph.nodes[0].transitions[0].conditions";
    const std::vector<TestSupport::ExpectedReport> expected = {
        {"resources/UnknownNames.json", at + "[0].keyName", E, "'spacebar' is not a key name"},
        {"resources/UnknownNames.json", at + "[3].buttonName", E, "'Jump' is not a button of the input configuration"},
        {"resources/UnknownNames.json", at + "[5].buttonName", E, "'' is not a button of the input configuration"},
        {"resources/UnknownDialog.json", at + "[0].fullTypeName", E,
         "'Qor.UI.Window.NoSuchDialog' names no registered class implementing Qor.UI.Window.IModalDialog"},
        {"resources/UnknownDialog.json", at + "[1].fullTypeName", E, "'Qor.UI.Window.Menu' names no registered class"},
        {"resources/SceneOutsideBuild.json", at + "[0].sceneName", W, "'Attic' is not a scene of the build list"},
        {"resources/ClickPlaces.json", "rootGraph.anyStateTransitions[0].conditions[0]", W,
         "never subscribes the click handler"},
        {"resources/ClickPlaces.json", "rootGraph.entryTransitions[0].conditions[0]", W,
         "never subscribes the click handler"},
    };
    TestSupport::ExpectExactlyTheseReports(Qor::AssetVerifier::VerifyContent(), expected);
}

} // namespace
} // namespace VisualSmTests
