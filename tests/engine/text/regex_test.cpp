/*
 * Checks matching, replacing and group extraction on UTF-8 text, and what happens when a pattern
 * cannot be used. A bad pattern or an exhausted match does not throw: it logs a warning, matches
 * nothing and leaves the text of a replacement unchanged.
 */
#include "engine/core/log.h"
#include "engine/text/regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Engine::Regex;

TEST(RegexTest, SupportsLookAroundAndUnicodeClasses)
{
    EXPECT_TRUE(Regex("(?<=cat )box").IsMatch("cat box"));
    EXPECT_FALSE(Regex("(?<=cat )box").IsMatch("dog box"));
    EXPECT_TRUE(Regex(R"(^\w+$)").IsMatch("Kätzchen"));
    // The look-ahead tests the next letter without taking it, so the matches are the single
    // capitals.
    EXPECT_EQ(Regex("[A-Z](?=[a-z])").Matches("HotelStars"), (std::vector<std::string>{"H", "S"}));
}

TEST(RegexTest, ReplacesWithGroupReferences)
{
    EXPECT_EQ(Regex("(\\d+)").Replace("a1b22", "<$1>"), "a<1>b<22>");
    EXPECT_EQ(Regex("x").Replace("abc", "y"), "abc");
    // An empty pattern matches at three places in "ab": before a, between the letters and after b.
    EXPECT_EQ(Regex("").Matches("ab").size(), 3u);
}

TEST(RegexTest, OptionsChangeMatching)
{
    EXPECT_TRUE(Regex("cat", Regex::IgnoreCase).IsMatch("CAT"));
    EXPECT_FALSE(Regex("cat").IsMatch("CAT"));
    EXPECT_TRUE(Regex("a.b", Regex::DotAll).IsMatch("a\nb"));
    EXPECT_FALSE(Regex("a.b").IsMatch("a\nb"));
    EXPECT_TRUE(Regex("^b", Regex::Multiline).IsMatch("a\nb"));
}

TEST(RegexTest, InvalidPatternMatchesNothing)
{
    LogCapture log;
    const Regex broken("(unclosed");
    EXPECT_FALSE(broken.IsValid());
    EXPECT_TRUE(log.Contains(LogType::Warning, "invalid pattern '(unclosed'"));
    EXPECT_FALSE(broken.IsMatch("(unclosed"));
    EXPECT_TRUE(broken.Matches("(unclosed").empty());
    EXPECT_EQ(broken.Replace("(unclosed", "x"), "(unclosed");
}

TEST(RegexTest, ExhaustedBacktrackingFailsCleanlyOnLongTexts)
{
    // Each repetition of the group keeps a backtracking state; a few million of them
    // exceed the engine's stack, which must end the match and not the process.
    const std::string text(4'000'000, 'a');
    LogCapture log;
    const Regex pattern("(a|b)*c");
    EXPECT_FALSE(pattern.IsMatch(text));
    // A search that ran out of stack must return the input whole, not a partly replaced text.
    EXPECT_EQ(pattern.Replace(text, "x"), text);
    EXPECT_TRUE(log.Contains(LogType::Warning, "U_REGEX_STACK_OVERFLOW"));
}

TEST(RegexTest, MatchesWithGroupsGiveByteOffsetsAfterWideCharacters)
{
    // "é" and "🐈" take 2 and 4 bytes (1 and 2 UTF-16 units): offsets are bytes of the input.
    const std::string text = "é<x=1>🐈<x=22>\n";
    // The first match starts at byte 2, after "é", and is 5 bytes long; the cat takes 4 more, so
    // the second starts at byte 11. Counted in UTF-16 units it would be 8, and substr would cut
    // the wrong piece.
    const auto matches = Regex("<x=(\\d+)>(z)?").MatchesWithGroups(text);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(text.substr(matches[0].position, matches[0].length), "<x=1>");
    EXPECT_EQ(text.substr(matches[1].position, matches[1].length), "<x=22>");
    // Entry 0 is the whole match. The optional group that took no part keeps its place as an empty
    // string, so group numbers stay usable as indexes.
    EXPECT_EQ(matches[1].groups, (std::vector<std::string>{"<x=22>", "22", ""}));
}

} // namespace
