#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/text/culture.h"
#include "foundation/profanity/profanity_filter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Engine::Content;
using Engine::Culture;
using Engine::LogCapture;
using Engine::LogType;
using Qor::ProfanityFilter::ProfanityFilter;

class ProfanityFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Culture::SetCurrent("en-US");
        UseContent(std::string(MEWSLY_TEST_DATA_DIR) + "/content");
    }
    void TearDown() override
    {
        UseContent(MEWSLY_DEFAULT_CONTENT_DIR);
        Culture::SetCurrent("");
        if (!scratch_.empty())
            std::filesystem::remove_all(scratch_);
    }
    static void UseContent(const std::filesystem::path& root)
    {
        Content::SetRoot(root);
        ProfanityFilter::ReleaseInstance();
    }
    // A content folder whose word list file holds the text; none when text is empty.
    void UseWordListFile(const std::string& text)
    {
        scratch_ = std::filesystem::temp_directory_path() /
                   ("mewsly-profanity-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(scratch_ / "profanity");
        if (!text.empty())
            std::ofstream(scratch_ / "profanity" / "ProfanityFilter.json") << text;
        UseContent(scratch_);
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

TEST_F(ProfanityFilterTest, LowerCasesByTheDeviceCulture)
{
    // Turkish lower-cases I to dotless ı; English to i.
    Culture::SetCurrent("tr-TR");
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity("KIZ"));
    Culture::SetCurrent("en-US");
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity("KIZ"));
}

TEST_F(ProfanityFilterTest, DetectionIsLoggedWithoutThePlayersText)
{
    LogCapture log;
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity("CrAp"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Profanity detected"));
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.message.find("CrAp"), std::string::npos) << message.message;
        EXPECT_EQ(message.message.find("crap"), std::string::npos) << message.message;
    }
}

TEST_F(ProfanityFilterTest, EmptyInputDoesNotLoadTheList)
{
    UseWordListFile("");
    LogCapture log;
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity(""));
    EXPECT_EQ(log.Messages().size(), 0u) << "the missing list would have been reported";
}

TEST_F(ProfanityFilterTest, MissingListIsAWarningAndAnEmptyFilter)
{
    UseWordListFile("");
    LogCapture log;
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity("crap"));
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity("damn"));
    EXPECT_TRUE(ProfanityFilter::Instance().profanityFilterAsset.Data().empty());
    EXPECT_EQ(log.Count(LogType::Warning), 1) << "reported once, not on every check";
    EXPECT_TRUE(log.Contains(LogType::Warning, "is missing"));
}

TEST_F(ProfanityFilterTest, DamagedListsKeepWhatIsUsable)
{
    struct Case {
        const char* text;
        std::size_t words;
        const char* warning;
    };
    const Case cases[] = {
        {"{not json", 0, "no \"profanityFilterList\""},
        {"[\"crap\"]", 0, "no \"profanityFilterList\""},
        {"{\"profanityFilterList\": \"crap\"}", 0, "no \"profanityFilterList\""},
        {"{\"profanityFilterList\": [\"crap\", 7, null, \"jerk\"]}", 2, "not a text"},
    };
    for (const Case& c : cases) {
        UseWordListFile(c.text);
        LogCapture log;
        EXPECT_EQ(ProfanityFilter::Instance().profanityFilterAsset.Data().size(), c.words) << c.text;
        EXPECT_TRUE(log.Contains(LogType::Warning, c.warning)) << c.text;
        std::filesystem::remove_all(scratch_);
    }
}

TEST_F(ProfanityFilterTest, ShippedListIsLowerCase)
{
    UseContent(MEWSLY_DEFAULT_CONTENT_DIR);
    LogCapture log;
    const auto& words = ProfanityFilter::Instance().profanityFilterAsset.Data();
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    for (const std::string& word : words)
        EXPECT_EQ(Culture::EnUs().ToLower(word), word);
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity(words.front()));
}

} // namespace
