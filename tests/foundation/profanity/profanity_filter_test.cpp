/*
 * Checks ContainsProfanity from the word comparison down to the loading of its data. The input is
 * lower-cased by the current culture and compared as a whole with the entries of a word list,
 * which the filter asset refers to. Both come from the content root, and the filter is kept after
 * the first load. Tests that need other files call UseFiles, which writes them to a scratch folder
 * and starts a new runtime, so that nothing loaded earlier is reused.
 */
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/text/culture.h"
#include "foundation/profanity/profanity_filter.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Engine::Content;
using Engine::Culture;
using Engine::LogCapture;
using Engine::LogType;
using Qor::ProfanityFilter::ProfanityFilter;

// A well-formed filter that refers to its word list by asset name, so a test can damage the list
// alone.
constexpr const char* FilterFile =
    R"({"type": "Qor.ProfanityFilter.ProfanityFilter", "fields": {"profanityFilterAsset": {"asset": "ProfanityFilterList"}}})";

class ProfanityFilterTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // Fixed, because lower-casing depends on the culture and results would otherwise vary with
        // the machine.
        Culture::SetCurrent("en-US");
        Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/content");
    }
    void TearDown() override
    {
        Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
        Culture::SetCurrent("");
        // Empty unless the test called UseFiles. The content root has already been moved away, so
        // it does not point into the deleted folder.
        if (!scratch_.empty())
            std::filesystem::remove_all(scratch_);
    }
    // A fresh runtime over a content folder holding the filter and word list texts (a
    // file is left out when its text is empty).
    void UseFiles(const std::string& filter, const std::string& list)
    {
        // The test name keeps the folders of different tests apart, so tests running side by side
        // do not overwrite each other's files.
        scratch_ = std::filesystem::temp_directory_path() /
                   ("mewsly-profanity-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Tests call this in a loop, and a file from the previous case would otherwise survive
        // where the new case leaves it out.
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directories(scratch_ / "resources");
        if (!filter.empty())
            std::ofstream(scratch_ / "resources" / "ProfanityFilter.json") << filter;
        if (!list.empty())
            std::ofstream(scratch_ / "resources" / "ProfanityFilterList.json") << list;
        Content::SetRoot(scratch_);
        // The old runtime has to be gone before the next is built; assigning the new one directly
        // would construct it while the old one still lives.
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    }
    // The words are pasted in as raw JSON, quotes and brackets included, which lets a case pass a
    // value of the wrong kind.
    static std::string WordList(const std::string& words)
    {
        return R"({"type": "Qor.ProfanityFilter.ProfanityFilterAsset", "fields": {"profanityFilterList": )" + words +
               "}}";
    }

    std::filesystem::path scratch_;
};

TEST_F(ProfanityFilterTest, MatchesWholeWordsWhateverTheirCase)
{
    struct Case {
        const char* input;
        bool forbidden;
    };
    const Case cases[] = {
        {"crap", true},
        {"CRAP", true},
        {"CrAp", true},
        // Only the whole text counts: no search inside longer texts.
        {"crap!", false},
        {"holy crap", false},
        {" crap", false},
        // An entry with capitals never matches, since the input is compared lower-cased.
        {"Damn", false},
        {"damn", false},
        {"Tom", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfanityFilter::ContainsProfanity(c.input), c.forbidden) << c.input;
}

TEST_F(ProfanityFilterTest, TheFilterIsTheDataAssetOfItsNameWithItsWordList)
{
    ProfanityFilter* filter = ProfanityFilter::Instance();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->name(), "ProfanityFilter");
    ASSERT_TRUE(filter->profanityFilterAsset);
    // The test content lists three words; this number has to change along with it.
    EXPECT_EQ(filter->profanityFilterAsset->Data().size(), 3u);
    EXPECT_EQ(ProfanityFilter::Instance(), filter) << "kept after the first load";
}

TEST_F(ProfanityFilterTest, LowerCasesByTheDeviceCulture)
{
    // Turkish lower-cases I to dotless ı; English to i.
    Culture::SetCurrent("tr-TR");
    // KIZ becomes kız under Turkish rules and kiz under English ones, and only the first is in the
    // list.
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity("KIZ"));
    Culture::SetCurrent("en-US");
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity("KIZ"));
}

TEST_F(ProfanityFilterTest, ADetectionIsLoggedWithTheInputAsWritten)
{
    LogCapture log;
    // Logged as CrAp although the comparison used crap.
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity("CrAp"));
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Log, "Profanity detected CrAp!"));
}

TEST_F(ProfanityFilterTest, EmptyInputDoesNotLoadTheFilter)
{
    // Both files are left out, so an attempt to load the filter would leave a warning in the log.
    UseFiles("", "");
    LogCapture log;
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity(""));
    EXPECT_EQ(log.Messages().size(), 0u) << "the missing filter would have been reported";
}

TEST_F(ProfanityFilterTest, AMissingFilterOrWordListIsOneWarningAndNothingMatches)
{
    struct Case {
        const char* filter;
        const char* warning;
    };
    const Case cases[] = {
        {"", "the resource 'ProfanityFilter' is missing"},
        {R"({"type": "Qor.ProfanityFilter.ProfanityFilterAsset", "fields": {}})", "not a profanity filter"},
        {R"({"type": "Qor.ProfanityFilter.ProfanityFilter", "fields": {}})", "names no word list"},
    };
    for (const Case& c : cases) {
        UseFiles(c.filter, "");
        // Starts after UseFiles, so that it does not hold messages from the change of runtime.
        LogCapture log;
        EXPECT_FALSE(ProfanityFilter::ContainsProfanity("crap")) << c.filter;
        // This second check would add a warning if the failed load were reported again.
        EXPECT_FALSE(ProfanityFilter::ContainsProfanity("damn")) << c.filter;
        EXPECT_EQ(log.Count(LogType::Warning), 1) << c.filter << ": reported once, not on every check";
        EXPECT_TRUE(log.Contains(LogType::Warning, c.warning)) << c.filter;
    }
}

TEST_F(ProfanityFilterTest, DamagedWordListsKeepWhatIsUsable)
{
    struct Case {
        std::string list;
        bool crapForbidden;
    };
    // In turn: broken JSON, a string and a number where an array is expected, and a proper array
    // as the control.
    const Case cases[] = {
        {"{not json", false},
        {WordList("\"crap\""), false},
        {WordList("7"), false},
        {WordList("[\"crap\", \"jerk\"]"), true},
    };
    for (const Case& c : cases) {
        UseFiles(FilterFile, c.list);
        LogCapture log;
        EXPECT_EQ(ProfanityFilter::ContainsProfanity("crap"), c.crapForbidden) << c.list;
        if (!c.crapForbidden) {
            EXPECT_GE(log.Count(LogType::Warning), 1) << c.list;
        }
    }
}

TEST_F(ProfanityFilterTest, ShippedListIsLowerCase)
{
    // Replaces the test data chosen in SetUp with the default content. This must come before the
    // first Instance call, since the filter is kept once loaded.
    Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR);
    LogCapture log;
    ASSERT_NE(ProfanityFilter::Instance(), nullptr);
    ASSERT_TRUE(ProfanityFilter::Instance()->profanityFilterAsset);
    const auto& words = ProfanityFilter::Instance()->profanityFilterAsset->Data();
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    // An entry with a capital could never match, because the input is lower-cased before the
    // comparison.
    for (const std::string& word : words)
        EXPECT_EQ(Culture::EnUs().ToLower(word), word);
    // Proves that the loaded entries are really the ones the check compares with.
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity(words.front()));
}

} // namespace
