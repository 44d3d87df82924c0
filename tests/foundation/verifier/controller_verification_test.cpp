/*
 * Verifies a content folder holding a faulty animation controller and expects one failure for each
 * broken rule. The fixture swaps the shared content root and restores it afterwards, so later
 * tests read the default content.
 */
#include "support/engine_fixture.h"

#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Qor::AssetVerifier;

class ControllerVerificationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/animation/content"); }
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

// Each broken rule of an animation controller fails its file.
TEST_F(ControllerVerificationTest, ReportsEachBrokenControllerRule)
{
    const std::vector<Report> reports = VerifyContent();
    const auto reported = [&](const std::string& text) {
        return std::any_of(reports.begin(), reports.end(), [&](const Report& r) {
            return r.where == "resources/BrokenAnimator.json" && IsFailure(r) && r.message.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(reported("the parameter 'Forward' is declared twice"));
    EXPECT_TRUE(reported("the state 'Idle' is declared twice in layer 'Base'"));
    EXPECT_TRUE(reported("goes to the unknown state 'Run'"));
    EXPECT_TRUE(reported("tests the unknown parameter 'Hungry'"));
    // Together with the four searches above, the exact count rules out further reports, whether
    // repeated for the same fault or raised against another file in the folder.
    EXPECT_EQ(reports.size(), 4u);
}

} // namespace
