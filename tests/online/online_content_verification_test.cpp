#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

// The asset verifier in a runtime of its own on content that breaks the online rules.
class OnlineContentVerificationTest : public TestSupport::EngineTest {
protected:
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(OnlineContentVerificationTest, AStoreLinkOverHttpADateOfZeroAndATargetOfZeroFail)
{
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/verifier-cases/online-rules/content");
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    std::vector<std::string> failures;
    // The texts' presence depends on the localizer's state and is checked with the shipped
    // content; here only the rules of the online assets count.
    for (const auto& report : Qor::AssetVerifier::VerifyContent())
        if (Qor::AssetVerifier::IsFailure(report) &&
            (report.field == "data" || report.field == "year" || report.field == "targetValue"))
            failures.push_back(report.where + " " + report.field);
    EXPECT_THAT(failures, ::testing::UnorderedElementsAre("resources/RuntimePlayerSettings.json data",
                                                          "resources/notifications/NoDate.json year",
                                                          "resources/achievements/NoTarget.json targetValue"));
}

} // namespace
