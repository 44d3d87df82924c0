/*
 * Checks the string helpers: placeholder substitution, hashing, comment stripping, word counts,
 * comparisons, parsing and escaping. Most tests run a table of cases through one loop and print
 * the input of a failing case. The substitution tests also count warnings with a LogCapture,
 * because an empty text is reported in the log as well as returned. Where numbers are formatted,
 * the current culture is set for the test and reset at its end.
 */
#include "engine/core/log.h"
#include "engine/text/culture.h"
#include "foundation/extensions/string_extension.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Qor::Extensions::StringBuilderExtension;
using Qor::Extensions::StringExtension;

// Compared with the logged text, so a change to the wording of the warning has to be made here
// too.
constexpr const char* EmptyTextWarning = "Trying to substitute string values on an empty string!";

TEST(StringExtensionTest, SubstitutesPlaceholders)
{
    struct Case {
        const char* text;
        const char* key;
        const char* value;
        const char* expected;
    };
    // A key works with or without its braces and is case-sensitive. In "{{A}}" only the inner pair
    // belongs to the placeholder, so the outer braces stay around the value.
    const Case cases[] = {
        {"You won {AMOUNT} coins", "AMOUNT", "5", "You won 5 coins"},
        {"You won {AMOUNT} coins", "{AMOUNT}", "5", "You won 5 coins"},
        {"You won {AMOUNT} coins", "amount", "5", "You won {AMOUNT} coins"},
        {"{A}{A} and {A}", "A", "xy", "xyxy and xy"},
        {"{{A}}", "A", "B", "{B}"},
        // The value is not scanned again, so it may hold its own placeholder.
        {"{A}", "A", "{A}{A}", "{A}{A}"},
        {"{A", "A", "x", "{A"},
        {"no placeholder", "NAME", "Tom", "no placeholder"},
        {"{NAME}", "NAME", "", ""},
        {"Grüße {NAME}!", "NAME", "Kätzchen", "Grüße Kätzchen!"},
    };
    // Covers the whole table: no case may warn, not even the one whose result is empty, since only
    // an empty input counts.
    LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(StringExtension::Substitute(c.text, c.key, c.value), c.expected) << c.text << " / " << c.key;
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST(StringExtensionTest, EmptyTextIsReturnedWithAWarning)
{
    LogCapture log;
    EXPECT_EQ(StringExtension::Substitute("", "AMOUNT", "5"), "");
    EXPECT_TRUE(log.Contains(LogType::Warning, EmptyTextWarning));
}

TEST(StringExtensionTest, SubstitutesTheTextFormOfAValue)
{
    EXPECT_EQ(StringExtension::Substitute("{AMOUNT} coins", "AMOUNT", 5), "5 coins");
    EXPECT_EQ(StringExtension::Substitute("{AMOUNT} coins", "AMOUNT", -12LL), "-12 coins");
}

TEST(StringExtensionTest, SubstitutesNumbersInTheDeviceCulturesForm)
{
    struct Case {
        const char* culture;
        const char* fraction;
        const char* whole;
    };
    // No digit grouping: the general text form, with the culture's decimal separator.
    const Case cases[] = {{"en-US", "-1.5 m", "1234567 coins"}, {"de-DE", "-1,5 m", "1234567 coins"}};
    for (const Case& c : cases) {
        Engine::Culture::SetCurrent(c.culture);
        EXPECT_EQ(StringExtension::Substitute("{D} m", "D", -1.5f), c.fraction) << c.culture;
        // -1.5 is exact as float and as double, so both overloads must give the same text.
        EXPECT_EQ(StringExtension::Substitute("{D} m", "D", -1.5), c.fraction) << c.culture;
        EXPECT_EQ(StringExtension::Substitute("{N} coins", "N", 1234567), c.whole) << c.culture;
    }
    Engine::Culture::SetCurrent("de-DE");
    // Widened to a double first, 0.1f would read 0,10000000149011612.
    EXPECT_EQ(StringExtension::Substitute("{V}", "V", 0.1f), "0,1") << "the shortest text of the float";
    EXPECT_EQ(StringExtension::Substitute("{V}", "V", 2u), "2");
    // The culture is global and no fixture restores it here. The EXPECT checks above do not leave
    // the test when they fail, so this line is still reached.
    Engine::Culture::SetCurrent("");
}

TEST(StringExtensionTest, MapPairsApplyInOrderOnTheGrowingResult)
{
    // The first pair turns "{A}" into "{B}", which the second pair then replaces.
    const std::vector<std::pair<std::string, std::string>> pairs = {{"A", "{B}"}, {"B", "done"}};
    EXPECT_EQ(StringExtension::Substitute("{A}", pairs), "done");
    // Now B is applied while the text does not contain it yet, so the "{B}" that A brings in
    // stays.
    const std::vector<std::pair<std::string, std::string>> reversed = {{"B", "done"}, {"A", "{B}"}};
    EXPECT_EQ(StringExtension::Substitute("{A}", reversed), "{B}");
    // A std::map hands over its pairs sorted by key, so their order in this list has no effect.
    const std::map<std::string, std::string> map = {{"NAME", "Tom"}, {"{LEVEL}", "3"}};
    EXPECT_EQ(StringExtension::Substitute("{NAME} is level {LEVEL}", map), "Tom is level 3");
}

TEST(StringExtensionTest, MapPairsWarnOncePerPairAfterTheTextEmptied)
{
    // The first pair empties the text. B and C then each meet an empty text and warn, which makes
    // two.
    const std::vector<std::pair<std::string, std::string>> pairs = {{"A", ""}, {"B", "x"}, {"C", "y"}};
    LogCapture log;
    EXPECT_EQ(StringExtension::Substitute("{A}", pairs), "");
    EXPECT_EQ(log.Count(LogType::Warning), 2);
}

TEST(StringExtensionTest, Md5OfUtf8Bytes)
{
    EXPECT_EQ(StringExtension::ToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringExtension::ToMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // This letter is two bytes in UTF-8, C3 A4; hashing it in another encoding would give a
    // different digest.
    EXPECT_EQ(StringExtension::ToMD5("ä"), "8419b71c87a225a2c70b50486fbee545");
}

TEST(StringExtensionTest, StripsAndCollectsBlockComments)
{
    // White space at both ends is trimmed, but the spaces on either side of a removed comment both
    // stay, hence the two in the middle.
    EXPECT_EQ(StringExtension::StripComments("  /* note */ Hello /* two\nlines **/ World  "), "Hello  World");
    EXPECT_EQ(StringExtension::StripComments("a /*/ b */ c"), "a  c");
    EXPECT_EQ(StringExtension::StripComments("a /* unclosed"), "a /* unclosed");
    EXPECT_EQ(StringExtension::StripComments(""), "");
    // Each comment is followed by a line break, the last one too, and an empty comment is
    // collected like the others.
    EXPECT_EQ(StringExtension::GetComments("x /* a */ y /**/ z"), "/* a */\n/**/\n");
    EXPECT_EQ(StringExtension::GetComments("none"), "");
}

TEST(StringExtensionTest, UnclosedCommentWithManyLineBreaksIsLeftAlone)
{
    // The classic comment pattern backtracks exponentially here and would not return.
    const std::string text = "/*" + std::string(64, '\n') + "text";
    // The comment never closes, so the only thing done to the text is the usual trim.
    EXPECT_EQ(StringExtension::StripComments(text), Engine::Text::Trim(text));
    // A matcher that recurses for each character could run out of stack on a comment of this
    // length.
    const std::string longComment = "a/*" + std::string(2'000'000, 'x') + "*/b";
    EXPECT_EQ(StringExtension::StripComments(longComment), "ab");
}

TEST(StringExtensionTest, CountsWords)
{
    struct Case {
        const char* text;
        int words;
        int fast;
    };
    // The fast count is only an estimate and can be off either way: extra spaces raise "  cat
    // box  " to 3, while "ab" gives 0. In the full count "日本語" is one run plus three characters,
    // which makes 4.
    const Case cases[] = {
        {"", 0, 0},
        {"cat", 1, 1},
        {"cat box", 2, 2},
        {"  cat   box  ", 2, 3},
        {"cat\tbox\nbowl", 3, 3},
        {"cat -", 2, 2},
        // Each wide-script character counts as a word on top of its run.
        {"日本語", 4, 1},
        {"日本 語", 5, 2},
        // A character outside the Basic Multilingual Plane is two UTF-16 units in that range.
        {"\U0001F431", 3, 0},
        {"ab", 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtension::CountWords(c.text), c.words) << c.text;
        EXPECT_EQ(StringExtension::CountWordsFast(c.text), c.fast) << c.text;
    }
}

TEST(StringExtensionTest, ComparesIgnoringCase)
{
    EXPECT_TRUE(StringExtension::ContainsIgnoreCase("Hotel Stars", "STARS"));
    EXPECT_FALSE(StringExtension::ContainsIgnoreCase("Hotel Stars", "Starz"));
    EXPECT_TRUE(StringExtension::EqualsIgnoreCase("KATZE", "katze"));
    // One text is the beginning of the other, which is not enough to be equal.
    EXPECT_FALSE(StringExtension::EqualsIgnoreCase("katze", "katzen"));
    EXPECT_TRUE(StringExtension::Contains("Hotel", "TEL", Engine::StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(StringExtension::Contains("Hotel", "TEL", Engine::StringComparison::Ordinal));
}

TEST(StringExtensionTest, RecognisesEmailAddresses)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // The part after the last dot is accepted with two or three letters and refused with one or
    // four. There has to be a dot after the @, exactly one @, and no space.
    const Case cases[] = {
        {"cat@hotel.com", true},     {"first.last-name@my-hotel.co.uk", true},
        {"cat@hotel.c", false},      {"cat@hotel.info", false},
        {"cat@@hotel.com", false},   {"cathotel.com", false},
        {"cat@hotel", false},        {"cat box@hotel.com", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtension::IsEmailAddress(c.text), c.valid) << c.text;
}

TEST(StringExtensionTest, RemovesWhiteSpaceAndSplitsCamelCase)
{
    // The no-break space (U+00A0) and the ideographic space (U+3000) lie outside ASCII and have to
    // go as well.
    EXPECT_EQ(StringExtension::RemoveWhitespace(" a\tb\nc\u00A0d\u3000e "), "abcde");
    struct Case {
        const char* text;
        const char* expected;
    };
    // A run of capitals stays together, except that its last capital starts the next word when a
    // small letter follows: "HTTPServer" is split before the "S". No space is put in front of the
    // first word.
    const Case cases[] = {
        {"HotelStars", "Hotel Stars"},
        {"MainCoonCat", "Main Coon Cat"},
        {"MyHTTPServer", "My HTTP Server"},
        {"hotelStars", "hotel Stars"},
        {"Hotel", "Hotel"},
        {"ABC", "ABC"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtension::CamelCaseToSpaces(c.text), c.expected) << c.text;
}

TEST(StringExtensionTest, ParsesCurrencyUnderTheFirstCultureThatReadsIt)
{
    struct Case {
        const char* text;
        double value;
    };
    // "1.234,56 €" needs a culture with a decimal comma, and parentheses mean a negative amount.
    const Case cases[] = {
        {"1,234.56", 1234.56}, {"$1,234.56", 1234.56}, {"1.234,56 €", 1234.56}, {"($5.00)", -5.0},
    };
    // No case expects -1, so a call that reported success without writing a value would be
    // noticed.
    double value = -1;
    for (const Case& c : cases) {
        EXPECT_TRUE(StringExtension::TryParseCurrency(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_FALSE(StringExtension::TryParseCurrency("five coins", value));
    // A failed parse sets the value to 0 and does not keep the -5.0 of the last case.
    EXPECT_EQ(value, 0.0);
}

TEST(StringExtensionTest, ParsesVersions)
{
    struct Case {
        const char* text;
        bool valid;
        Engine::Version version;
    };
    // Two to four parts are accepted, and missing ones become 0. Each part may hold digits only,
    // so signs are refused, and so is a number too large for an int.
    const Case cases[] = {
        {"1.2", true, {1, 2, 0, 0}},
        {"1.2.3", true, {1, 2, 3, 0}},
        {"10.20.30.40", true, {10, 20, 30, 40}},
        {"1", false, {}},
        {"1.2.3.4.5", false, {}},
        {"1..2", false, {}},
        {"1.-2", false, {}},
        {"1.+2", false, {}},
        {"1.2a", false, {}},
        {"1.99999999999", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // Starting from nines shows that a failed parse resets the version, and that missing parts
        // are really written as 0.
        Engine::Version version{9, 9, 9, 9};
        EXPECT_EQ(StringExtension::TryParseVersion(c.text, version), c.valid) << c.text;
        EXPECT_EQ(version, c.version) << c.text;
    }
    EXPECT_EQ(StringExtension::ParseVersion("2.5"), (Engine::Version{2, 5, 0, 0}));
    // ParseVersion has no flag to return, so it reports bad text by throwing.
    EXPECT_THROW(StringExtension::ParseVersion("2"), std::invalid_argument);
}

TEST(StringExtensionTest, EscapeAndUnescapeAreInverse)
{
    // Spaces and # are escaped along with the pattern characters, and a tab becomes a backslash
    // followed by the letter t.
    EXPECT_EQ(StringExtension::Escape("a.b*c (d) #e\t"), "a\\.b\\*c\\ \\(d\\)\\ \\#e\\t");
    EXPECT_EQ(StringExtension::Escape(""), "");
    // These texts mix pattern characters, the backslash itself and control characters, each of
    // which has to survive the round trip.
    for (const char* text : {"", "plain", "1+1=2? [yes] {no} ^$|\\", "tab\tline\nfeed\f\r"})
        EXPECT_EQ(StringExtension::Unescape(StringExtension::Escape(text)), text);
}

TEST(StringExtensionTest, BuilderClearReleasesMemory)
{
    std::string builder(4096, 'x');
    StringBuilderExtension::Clear(builder);
    EXPECT_TRUE(builder.empty());
    // Emptying a string usually keeps its buffer, so the capacity is what shows that the memory
    // was given back.
    EXPECT_LT(builder.capacity(), 4096u);
}

} // namespace
