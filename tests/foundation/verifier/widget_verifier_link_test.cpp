/*
 * Verifies a content folder of sprite atlases and symbol tables and hands the result to a helper
 * with the expected reports. The fixture swaps the shared content root and restores it afterwards.
 */
#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/engine_fixture.h"
#include "support/expected_reports.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Qor::AssetVerifier::MessageSeverity;

class WidgetVerifierTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/verifier-cases/widget-atlas/content");
    }
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(WidgetVerifierTest, AtlasEntriesOutsideTheirTextureAndSymbolsWithoutSpritesAreReported)
{
    // 'Wide' starts at x 1 and is 2 wide, so it ends at 3, beyond the texture's width of 2. A
    // symbol fails in two ways: its atlas lacks the sprite, or its font has no atlas at all.
    TestSupport::ExpectExactlyTheseReports(
        Qor::AssetVerifier::VerifyContent(),
        {{"resources/Icons.json", "sprites[1]", MessageSeverity::Error, "sprite 'Wide' at (1, 0) of 2x1 is not within its texture of 2x2"},
         {"resources/Icons.json", "sprites[2]", MessageSeverity::Error, "sprite 'Below'"},
         {"resources/Icons.json", "sprites[3]", MessageSeverity::Error, "sprite 'Left'"},
         {"resources/Symbols.json", "symbols[1]", MessageSeverity::Error,
          "symbol '{DIAMOND}' shows sprite 'Diamond', which atlas 'Icons' lacks"},
         {"resources/NoAtlas.json", "symbols[0]", MessageSeverity::Error, "symbol '{COIN}' needs the font's atlas"}});
}

} // namespace
