/*
 * Verifies a content folder of font assets and checks that bad ones are reported against their own
 * file while a good one is not. The fixture swaps the shared content root and restores it
 * afterwards.
 */
#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Qor::AssetVerifier::Report;

class FontVerifierTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/fonts/content"); }
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(FontVerifierTest, ReportsFontsWhoseFaceFilesAreMissingOrDoNotLoad)
{
    const std::vector<Report> reports = Qor::AssetVerifier::VerifyContent();
    const auto reported = [&](const std::string& file, const std::string& text) {
        return std::any_of(reports.begin(), reports.end(), [&](const Report& r) {
            // A report counts only if it is a failure, so a mere mention at a lower severity would
            // not satisfy the test.
            return r.where == file && Qor::AssetVerifier::IsFailure(r) && r.message.find(text) != std::string::npos;
        });
    };
    // The normal face exists but cannot be loaded, while the bold one is missing; each has its own
    // wording.
    EXPECT_TRUE(reported("fonts/Broken.json", "normal: the font file"));
    EXPECT_TRUE(reported("fonts/Broken.json", "not_a_font.ttf' does not load"));
    EXPECT_TRUE(reported("fonts/Broken.json", "bold: the font file"));
    EXPECT_TRUE(reported("fonts/Broken.json", "NoSuchFace.ttf' is missing"));
    EXPECT_TRUE(reported("fonts/NoNormal.json", "no face file for its normal style"));
    EXPECT_TRUE(reported("fonts/WrongType.json", "Engine.Font"));
    EXPECT_FALSE(std::any_of(reports.begin(), reports.end(), [](const Report& r) { return r.where == "fonts/Sound.json"; }));
}

} // namespace
