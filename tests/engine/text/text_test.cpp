/*
 * Checks the string helpers on UTF-8 text with literal inputs and expected outputs, mostly in
 * tables whose rows are run by one loop. The byte strings are measured in UTF-16 units where a
 * position or length matters, so conversion and tail cutting must agree on how a character outside
 * the basic plane counts. Ordinal comparison is held apart from culture comparison, which may
 * treat differently encoded text as equal. The tests share no state and can run in any order.
 */
#include "engine/text/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine::Text;
using Engine::StringComparison;

TEST(TextTest, Utf16CountsCharactersOutsideTheBasicPlaneTwice)
{
    // One unit per character although the UTF-8 bytes number 1 + 2 + 3 = 6.
    EXPECT_EQ(ToUtf16("aä€").size(), 3u);
    // U+1F431 lies above U+FFFF and needs a surrogate pair.
    EXPECT_EQ(ToUtf16("\U0001F431").size(), 2u); // a cat face
    EXPECT_EQ(ToUtf8(ToUtf16("aä€\U0001F431")), "aä€\U0001F431");
    // The literal is split because \xFFb would be read as one longer hex escape. The byte 0xFF
    // cannot occur in UTF-8, so it turns into one replacement character and the letters around it
    // survive.
    EXPECT_EQ(ToUtf16("a\xFF" "b"), u"a\uFFFDb");
}

TEST(TextTest, WhiteSpaceIsTheUnicodeSet)
{
    for (char32_t c : {U' ', U'\t', U'\n', U'\r', U'\v', U'\f', U'\u0085', U'\u00A0', U'\u2003', U'\u2028', U'\u3000'})
        EXPECT_TRUE(IsWhiteSpace(c)) << static_cast<unsigned>(c);
    // The zero width space and the byte order mark look blank but lack Unicode's White_Space
    // property.
    for (char32_t c : {U'a', U'_', U'\u200B', U'\uFEFF'})
        EXPECT_FALSE(IsWhiteSpace(c)) << static_cast<unsigned>(c);
    EXPECT_EQ(Trim("\u00A0\t a b \u3000\n"), "a b");
    EXPECT_EQ(Trim(" \u2003 "), "");
}

TEST(TextTest, OrdinalIgnoreCaseIgnoresOnlyLetterCase)
{
    EXPECT_TRUE(EqualsOrdinalIgnoreCase("Straße", "STRAßE"));
    EXPECT_TRUE(EqualsOrdinalIgnoreCase("ärger", "ÄRGER"));
    EXPECT_FALSE(EqualsOrdinalIgnoreCase("ärger", "arger"));
    EXPECT_TRUE(ContainsOrdinalIgnoreCase("Hotel Stars", "STAR"));
    EXPECT_FALSE(ContainsOrdinalIgnoreCase("Hotel", "Hotels"));
}

TEST(TextTest, ContainsUnderEachComparison)
{
    struct Case {
        const char* text;
        const char* part;
        StringComparison comparison;
        bool expected;
    };
    const Case cases[] = {
        {"Hotel", "tel", StringComparison::Ordinal, true},
        {"Hotel", "TEL", StringComparison::Ordinal, false},
        {"Hotel", "TEL", StringComparison::OrdinalIgnoreCase, true},
        {"Hotel", "TEL", StringComparison::InvariantCulture, false},
        {"Hotel", "TEL", StringComparison::InvariantCultureIgnoreCase, true},
        {"Hotel", "tel", StringComparison::CurrentCulture, true},
        {"Hotel", "TEL", StringComparison::CurrentCultureIgnoreCase, true},
        {"Hotel", "", StringComparison::CurrentCulture, true},
        // Culture comparison sees a composed and a decomposed ä as the same letter.
        {"M\u00E4rz", "a\u0308r", StringComparison::InvariantCulture, true},
        {"M\u00E4rz", "a\u0308r", StringComparison::Ordinal, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Contains(c.text, c.part, c.comparison), c.expected)
            << c.text << " / " << c.part << " / " << static_cast<int>(c.comparison);
}

TEST(TextTest, ReplaceIsExactAndLeftToRightWithoutOverlaps)
{
    EXPECT_EQ(Replace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(Replace("Cat cat", "cat", "dog"), "Cat dog");
    // The match at index 0 uses up two letters and the search resumes at index 2, where a single
    // "a" is too short to match.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("a-b", "-", ""), "ab");
    // An empty search text leaves the input alone instead of matching between all letters.
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(TextTest, SplitCutsAtTheFirstSeparatorInListOrder)
{
    using Parts = std::vector<std::string>;
    using Engine::StringSplitOptions;
    struct Case {
        const char* text;
        Parts separators;
        Parts keep;   // StringSplitOptions::None
        Parts remove; // StringSplitOptions::RemoveEmptyEntries
    };
    // For "a--b" the list order decides: with "-" first, index 1 and index 2 are each a cut and
    // leave an empty part between them; with "--" first, one cut takes both. Empty separators are
    // ignored, and an empty text still yields one empty part unless empty parts are removed.
    const Case cases[] = {
        {"a,b,,c", {","}, {"a", "b", "", "c"}, {"a", "b", "c"}},
        {",a,", {","}, {"", "a", ""}, {"a"}},
        {"a, b;c", {", ", ";"}, {"a", "b", "c"}, {"a", "b", "c"}},
        {"a--b", {"-", "--"}, {"a", "", "b"}, {"a", "b"}},
        {"a--b", {"--", "-"}, {"a", "b"}, {"a", "b"}},
        {"", {","}, {""}, {}},
        {"a b", {}, {"a b"}, {"a b"}},
        {"a,b", {""}, {"a,b"}, {"a,b"}},
        {"ä€ä", {"€"}, {"ä", "ä"}, {"ä", "ä"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Split(c.text, c.separators, StringSplitOptions::None), c.keep) << c.text;
        EXPECT_EQ(Split(c.text, c.separators, StringSplitOptions::RemoveEmptyEntries), c.remove) << c.text;
    }
}

TEST(TextTest, TailCountsUtf16UnitsAndRefusesPositionsOutsideTheText)
{
    EXPECT_EQ(Tail("Mewsly", 3), "sly");
    EXPECT_EQ(Tail("Mewsly", 0), "Mewsly");
    // A start equal to the length is valid and gives an empty text; one further gives no value at
    // all.
    EXPECT_EQ(Tail("Mewsly", 6), "");
    EXPECT_EQ(Tail("\U0001F431ab", 2), "ab"); // the cat face counts two
    EXPECT_EQ(Tail("Mewsly", 7), std::nullopt);
    EXPECT_EQ(Tail("Mewsly", -1), std::nullopt);
}

} // namespace
