/*
 * Runs the asset verifier over a content folder with deliberately faulty effect data and checks
 * the failures it reports for the effect manager's file. The content root is static state, so it
 * is pointed at the case before a new runtime is built and set back when the test is over.
 */
#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::AllOf;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using Report = Qor::AssetVerifier::Report;

class EffectVerifierRulesTest : public TestSupport::EngineTest {
protected:
    // Runs after a failed assertion too, so the next test does not start on this case's content.
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(EffectVerifierRulesTest, DuplicateNamesNegativeProbabilitiesAndMissingTemplatesAreRejected)
{
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/verifier-cases/effects/content");
    // Destroys the old runtime first. Assigning the new one directly would construct it while the
    // old one was still alive.
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    auto reports = Qor::AssetVerifier::VerifyContent();
    // The reports are narrowed to failures in this file, and the matcher then demands exactly five
    // in any order, so an additional failure breaks the test as a missing one does.
    const std::string file = "resources/EffectManager.json";
    // Only the effect rules are under test; the case has no texts, which other rules report.
    std::erase_if(reports, [&](const Report& r) { return !Qor::AssetVerifier::IsFailure(r) || r.where != file; });

    // Fields of the settings written inline carry the settings' place in the file.
    EXPECT_THAT(reports,
                UnorderedElementsAre(AllOf(Field(&Report::where, file), Field(&Report::field, "effects[1]"),
                                           Field(&Report::message, HasSubstr("'Twice'"))),
                                     AllOf(Field(&Report::where, file), Field(&Report::field, HasSubstr("probability"))),
                                     AllOf(Field(&Report::where, file), Field(&Report::field, HasSubstr("[0].template"))),
                                     AllOf(Field(&Report::where, file), Field(&Report::field, HasSubstr("[1].template"))),
                                     AllOf(Field(&Report::where, file), Field(&Report::field, ""),
                                           Field(&Report::message, HasSubstr("templates/Missing.json")))));
}

} // namespace
