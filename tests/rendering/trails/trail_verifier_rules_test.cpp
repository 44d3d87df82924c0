/*
 * Points the content root at a prepared scene, verifies it and compares the failures with an exact
 * list. It covers two kinds of mistake: components in the wrong order and field values that can't
 * be divided by.
 */
#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::AllOf;
using ::testing::Field;
using ::testing::UnorderedElementsAre;
using Report = Qor::AssetVerifier::Report;

class TrailVerifierRulesTest : public TestSupport::EngineTest {
protected:
    // The root is static and would otherwise stay switched for the tests that follow.
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(TrailVerifierRulesTest, TheWrapperAfterItsRendererAndValuesThatDivideByZeroAreRejected)
{
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/verifier-cases/trail-effect/content");
    // Reset first, so the old runtime is gone before the new one is built; assigning alone would
    // construct the new one beside it.
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    auto reports = Qor::AssetVerifier::VerifyContent();
    // Drops reports that are not failures, since the matcher below allows no extra entries.
    std::erase_if(reports, [](const Report& r) { return !Qor::AssetVerifier::IsFailure(r); });
    const std::string first = "scenes/Main.json: object 'RendererFirst', component 'Qor.PoolExtendedTrailRenderer'";
    const std::string renderer =
        "scenes/Main.json: object 'WrapperFirst', component 'Qor.Rendering.ExtendedTrailRenderer'";
    EXPECT_THAT(reports, UnorderedElementsAre(AllOf(Field(&Report::where, first), Field(&Report::field, "")),
                                              AllOf(Field(&Report::where, renderer), Field(&Report::field, "tileX")),
                                              AllOf(Field(&Report::where, renderer), Field(&Report::field, "fps")),
                                              AllOf(Field(&Report::where, renderer), Field(&Report::field, "time"))));
}

} // namespace
