/*
 * Runs the asset verifier over a whole content tree and checks the reports it gives for menu
 * managers. Each test builds a fresh runtime, calls VerifyContent and cuts the reports down to the
 * ones it is about before comparing them.
 */
#include "engine/core/content.h"
#include "engine/core/runtime.h"
#include "foundation/verifier/asset_verifier.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Qor::AssetVerifier::Report;
using ::testing::AllOf;
using ::testing::Field;
using ::testing::UnorderedElementsAre;

// A scene with a sound menu manager and a broken one: the broken one's start menu, menu
// names, splash target and dialog entry are each reported; the sound one gives nothing.
class MenuManagerVerifierTest : public TestSupport::EngineTest {
protected:
    // The content root is global and outlives a test, so it goes back to the default for whichever
    // test runs next.
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(MenuManagerVerifierTest, ReportsNamesThatReachNoMenuTwinMenusAndEntriesWithoutADialog)
{
    Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/verifier-cases/menu-manager/content");
    // Destroys the old runtime first; assigning alone would construct the new one while the old
    // one still lived.
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    std::vector<Report> reports = Qor::AssetVerifier::VerifyContent();
    // rfind with position 0 matches only at the start, so each report whose location does not
    // begin with this text is dropped.
    std::erase_if(reports, [](const Report& r) { return r.where.rfind("scenes/Menus.json: object 'Bad'", 0) != 0; });
    auto report = [](const std::string& field, const std::string& message) {
        return AllOf(Field(&Report::field, field), Field(&Report::message, message));
    };
    EXPECT_THAT(reports,
                UnorderedElementsAre(report("", "two menus are named 'Twin'; only the first can be switched to"),
                                     report("startMenu", "'Missing' names no menu under the menu manager"),
                                     report("splash screen 'Splash'.nextMenu", "'Outside' is not under the menu manager"),
                                     report("modalDialogs[0]", "the object 'Plain' has no modal dialog component")));
}

TEST_F(MenuManagerVerifierTest, TheShippedContentPasses)
{
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    std::vector<Report> reports = Qor::AssetVerifier::VerifyContent();
    // Reports from elsewhere in the shipped content are dropped, so they cannot fail this test.
    std::erase_if(reports, [](const Report& r) { return r.where.find("Qor.UI.Window") == std::string::npos; });
    EXPECT_THAT(reports, ::testing::IsEmpty());
}

} // namespace
