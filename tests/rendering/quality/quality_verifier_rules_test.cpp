#include "foundation/verifier/asset_verifier.h"
#include "support/engine_fixture.h"
#include "support/test_content_root.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using ::testing::AllOf;
using ::testing::Field;
using ::testing::UnorderedElementsAre;
using Report = Qor::AssetVerifier::Report;

class QualityVerifierRulesTest : public TestSupport::EngineTest {};

// One atlas setting with an SD path to nothing, one without a reference (skipped), and a
// font setting whose HD path is an atlas.
TEST_F(QualityVerifierRulesTest, HdAndSdPathsMustNameAssetsOfTheirKind)
{
    TestSupport::TestContentRoot root("verifier-cases/quality-paths/content");
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    auto reports = Qor::AssetVerifier::VerifyContent();
    std::erase_if(reports, [](const Report& r) { return !Qor::AssetVerifier::IsFailure(r); });
    const std::string where = "scenes/FirstScene.json: object 'Quality', component 'Mewsly.AutoDetectQualitySettings'";
    EXPECT_THAT(reports,
                UnorderedElementsAre(AllOf(Field(&Report::where, where), Field(&Report::field, "atlasSettings[0].sdPath")),
                                     AllOf(Field(&Report::where, where), Field(&Report::field, "fontSettings[0].hdPath"))));
}

} // namespace
