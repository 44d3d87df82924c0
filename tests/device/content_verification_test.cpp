#include "engine/core/content.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Qor::AssetVerifier::FormatReport;
using Qor::AssetVerifier::IsFailure;
using Qor::AssetVerifier::Report;

// The asset verifier with the device layer's checks: content the game could not use
// fails, as an error of its own file.
class ContentVerificationTest : public TestSupport::EngineTest {
protected:
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }

    // The failures of one fixture, verified in a runtime of its own.
    std::vector<Report> Failures(const std::string& fixture)
    {
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/verifier-cases/" + fixture + "/content");
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        std::vector<Report> reports = Qor::AssetVerifier::VerifyContent();
        reports.erase(std::remove_if(reports.begin(), reports.end(), [](const Report& r) { return !IsFailure(r); }),
                      reports.end());
        return reports;
    }
};

TEST_F(ContentVerificationTest, ContentTheGameCannotUseIsAnErrorOfItsFile)
{
    struct Case {
        const char* fixture;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"table-array", "localization/Localization.json", "names no localization table type"},
        {"table-fields", "localization/Localization.json", "are not an object"},
        {"table-entries", "localization/Localization.json", "values[0].value': expected a string"},
        {"no-localizer", "resources/Localizer.json", "the resource 'Localizer' is missing"},
        {"profanity-number", "resources/ProfanityFilterList.json", "profanityFilterList"},
        {"project-array", "project.json", "the project file is not an object"},
        {"names-differ", "resources/RuntimePlayerSettings.json", "'Mewsly Hotel' differs from the project file's 'Mewsly'"},
        {"input-keys", "resources/InputConfiguration.json", "\"Horizontal\" names the unknown key \"hyper\""},
    };
    for (const Case& c : cases) {
        const std::vector<Report> failures = Failures(c.fixture);
        ASSERT_FALSE(failures.empty()) << c.fixture;
        for (const Report& failure : failures)
            EXPECT_EQ(failure.where, c.file) << c.fixture << ": " << FormatReport(failure);
        EXPECT_TRUE(std::any_of(failures.begin(), failures.end(),
                                [&](const Report& r) { return FormatReport(r).find(c.message) != std::string::npos; }))
            << c.fixture << ": " << FormatReport(failures.front());
    }
}

// The shipped content holds game assets this test program does not link; the test
// command checks it with every layer loaded (`mewsly --verify-assets`).
TEST_F(ContentVerificationTest, UsableContentPasses)
{
    for (const Report& failure : Failures("good"))
        ADD_FAILURE() << FormatReport(failure);
}

} // namespace
