/*
 * Checks how a culture is found by name, chosen as the current one, and used to format, parse,
 * change case, compare and search text. Tests get their cultures through Named, Culture::EnUs or
 * the current culture and compare results with literal UTF-8 strings. Number and currency cases
 * are tables run as parameterized tests, one test per row. LANG and the current culture are state
 * shared by the whole process, so the tests that change them use a fixture that restores LANG and
 * clears the setting. Warnings are read from a LogCapture created before the call under test.
 */
#include "engine/core/log.h"
#include "engine/text/culture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Engine::Culture;
using Engine::LogCapture;
using Engine::LogType;

// A miss is recorded as a failure, and en-US then stands in so that the rest of the test can run
// without reading an empty optional. Names that are meant to be missing therefore go to
// Culture::Find directly.
Culture Named(const char* name)
{
    const auto culture = Culture::Find(name);
    EXPECT_TRUE(culture.has_value()) << name;
    return culture.value_or(Culture::EnUs());
}

// Restores the device culture and LANG after each test.
class CurrentCultureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied at once because a later setenv may invalidate the pointer that
        // getenv returned.
        if (const char* lang = std::getenv("LANG"))
            savedLang_ = lang;
    }
    void TearDown() override
    {
        if (savedLang_)
            setenv("LANG", savedLang_->c_str(), 1);
        else
            unsetenv("LANG");
        // An empty setting leaves the choice to LANG, so this follows the restoring of LANG; the
        // other way round, the culture could still come from the test's value.
        Culture::SetCurrent("");
    }
    // Gives the name of the culture that results from this LANG value; null stands for an unset
    // variable. The setting is cleared after LANG changes, since a culture set by name would win
    // over LANG.
    static std::string FromLang(const char* lang)
    {
        if (lang)
            setenv("LANG", lang, 1);
        else
            unsetenv("LANG");
        Culture::SetCurrent("");
        return Culture::Current().Name();
    }

private:
    // Empty when LANG was not set, which TearDown must tell apart from a LANG set to an empty
    // string: the first is unset again, the second is written back.
    std::optional<std::string> savedLang_;
};

TEST(CultureTest, FindsCulturesByTheirCommonSpellings)
{
    EXPECT_EQ(Named("de-DE").Name(), "de-DE");
    // Both separators are accepted, but the culture reports its name with the hyphen.
    EXPECT_EQ(Named("de_DE").Name(), "de-DE");
    EXPECT_FALSE(Named("de-DE").IsNeutral());
    EXPECT_TRUE(Named("de").IsNeutral());
    // An unknown language, a known language with an unknown country and text that is no name at
    // all are refused alike; "de-ZZ" is not cut back to "de".
    EXPECT_FALSE(Culture::Find("zz").has_value());
    EXPECT_FALSE(Culture::Find("de-ZZ").has_value());
    EXPECT_FALSE(Culture::Find("not a culture").has_value());
}

// Get differs from Find here: Find gives an empty optional for an unknown name, while Get gives a
// usable culture and a warning that quotes the name.
TEST(CultureTest, UnknownNameFallsBackToEnUsWithAWarning)
{
    LogCapture log;
    EXPECT_EQ(Culture::Get("xx-YY").Name(), "en-US");
    EXPECT_TRUE(log.Contains(LogType::Warning, "unknown culture 'xx-YY'"));
}

// One row: the value is formatted with the given number of decimals and must give exactly the
// expected UTF-8 text.
struct NumberCase {
    const char* culture;
    double value;
    int decimals;
    const char* expected;
};

class NumberFormatTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormatTest, FormatsWithTheCulturesSeparators)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(Named(c.culture).FormatNumber(c.value, c.decimals), c.expected);
}

// Separators and group sizes both depend on the culture: en-IN groups the last three digits and
// then pairs, so 1234567 becomes 12,34,567. French separates groups with the narrow no-break space
// U+202F. The rounding rows use 2.5 and 0.125 because binary floating point holds them exactly,
// which makes them true halves.
INSTANTIATE_TEST_SUITE_P(Cultures, NumberFormatTest,
                         ::testing::Values(NumberCase{"en-US", 1234567.891, 2, "1,234,567.89"},
                                           NumberCase{"de-DE", 1234567.891, 2, "1.234.567,89"},
                                           NumberCase{"de", 1234567.891, 2, "1.234.567,89"},
                                           NumberCase{"fr-FR", 1234567.891, 1, "1\u202F234\u202F567,9"},
                                           // Grouping even where the culture skips it for four digits.
                                           NumberCase{"es-ES", 1234, 0, "1.234"},
                                           NumberCase{"en-IN", 1234567, 0, "12,34,567"},
                                           // Halves round away from zero.
                                           NumberCase{"en-US", 2.5, 0, "3"},
                                           NumberCase{"en-US", -2.5, 0, "-3"},
                                           NumberCase{"en-US", 0.125, 2, "0.13"},
                                           // A value that rounds to zero shows no sign.
                                           NumberCase{"de-DE", -0.001, 2, "0,00"},
                                           NumberCase{"en-US", -1234.5, 1, "-1,234.5"}));

TEST(CultureTest, OutOfRangeDecimalsAreLimitedWithAWarning)
{
    LogCapture log;
    // The -3 is raised to 0 decimals, and 1.5 then rounds to 2.
    EXPECT_EQ(Culture::EnUs().FormatNumber(1.5, -3), "2");
    EXPECT_TRUE(log.Contains(LogType::Warning, "-3 decimals"));
}

TEST(CultureTest, FormatsIntegersCurrencyAndPercent)
{
    EXPECT_EQ(Culture::EnUs().FormatInteger(-1234567), "-1,234,567");
    EXPECT_EQ(Named("de-DE").FormatInteger(1234567), "1.234.567");

    EXPECT_EQ(Culture::EnUs().FormatCurrency(1234.567), "$1,234.57");
    // The minus sign goes before the currency symbol, and the missing second decimal is filled
    // with a zero.
    EXPECT_EQ(Culture::EnUs().FormatCurrency(-5.5), "-$5.50");
    EXPECT_EQ(Named("de-DE").FormatCurrency(1234.567), "1.234,57\u00A0€");
    // The currency's own decimals: the yen has none.
    EXPECT_EQ(Named("ja-JP").FormatCurrency(1234.5), "￥1,235");
    // A neutral culture takes the currency of its language's main country.
    EXPECT_EQ(Named("de").FormatCurrency(2), "2,00\u00A0€");

    EXPECT_EQ(Culture::EnUs().FormatPercent(0.5, 0), "50%");
    // 0.505 is 50.5 percent, and the half rounds up to 51. The no-break space before the sign is
    // part of the German form, while Turkish puts the sign in front of the number.
    EXPECT_EQ(Named("de-DE").FormatPercent(0.505, 0), "51\u00A0%");
    EXPECT_EQ(Named("tr-TR").FormatPercent(0.5, 0), "%50");
}

// One row: an empty expected value means that the text must be refused, which is different from an
// amount of zero.
struct CurrencyCase {
    const char* culture;
    const char* text;
    std::optional<double> expected;
};

class CurrencyParseTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(CurrencyParseTest, ReadsCurrencyAmounts)
{
    const CurrencyCase& c = GetParam();
    // Compares whether there is a value and the value itself, without tolerance: the parser must
    // give the same double as the literal.
    EXPECT_EQ(Named(c.culture).ParseCurrency(c.text), c.expected) << c.culture << " '" << c.text << "'";
}

// The symbol may be absent or stand on either side, and a negative amount may use a leading minus,
// a trailing minus or a full pair of parentheses. Group separators are skipped wherever they
// stand, so "1,5" is 15 in en-US, whereas the comma is the decimal separator in de-DE and gives
// 1.5. Another culture's symbol, a doubled sign or leftover words make the whole text invalid.
INSTANTIATE_TEST_SUITE_P(Cultures, CurrencyParseTest,
                         ::testing::Values(CurrencyCase{"en-US", "$1,234.56", 1234.56},
                                           CurrencyCase{"en-US", "  $1,234.56  ", 1234.56},
                                           CurrencyCase{"en-US", "1,234.56", 1234.56},
                                           CurrencyCase{"en-US", "($5.00)", -5.0},
                                           CurrencyCase{"en-US", "-$5", -5.0},
                                           CurrencyCase{"en-US", "5-", -5.0},
                                           CurrencyCase{"en-US", "5$", 5.0},
                                           CurrencyCase{"en-US", "1,5", 15.0},
                                           CurrencyCase{"en-US", "$", std::nullopt},
                                           CurrencyCase{"en-US", "(5", std::nullopt},
                                           CurrencyCase{"en-US", "--5", std::nullopt},
                                           CurrencyCase{"en-US", "5 apples", std::nullopt},
                                           CurrencyCase{"en-US", "1.234,56 €", std::nullopt},
                                           // A typed space stands for the no-break space.
                                           CurrencyCase{"de-DE", "1.234,56 €", 1234.56},
                                           CurrencyCase{"de-DE", "1,5", 1.5},
                                           CurrencyCase{"de-DE", "$1,234.56", std::nullopt},
                                           CurrencyCase{"fr-FR", "1 234,5 €", 1234.5}));

TEST(CultureTest, SpecificCulturesHaveACountry)
{
    const auto& cultures = Culture::SpecificCultures();
    // Stops the test on an empty list, for which the loop below would pass without checking
    // anything.
    ASSERT_FALSE(cultures.empty());
    for (const Culture& culture : cultures)
        EXPECT_FALSE(culture.IsNeutral()) << culture.Name();
    // Searches with Culture's equality. The name goes through Named, so a name that cannot be
    // found fails the test instead of just counting as absent.
    auto has = [&](const char* name) { return std::find(cultures.begin(), cultures.end(), Named(name)) != cultures.end(); };
    EXPECT_TRUE(has("en-US"));
    EXPECT_TRUE(has("de-DE"));
    EXPECT_FALSE(has("de"));
}

TEST(CultureTest, CaseMappingFollowsTheCulture)
{
    // The dotted and dotless i are separate letters in Turkish. Case mapping can also change the
    // length of a text: "i" takes one byte and "İ" two, and "ß" becomes two letters.
    EXPECT_EQ(Named("tr-TR").ToUpper("i"), "İ");
    EXPECT_EQ(Named("tr-TR").ToLower("I"), "ı");
    EXPECT_EQ(Culture::EnUs().ToLower("I"), "i");
    EXPECT_EQ(Named("de-DE").ToUpper("straße"), "STRASSE");
}

TEST(CultureTest, ComparesAndSearchesByCollation)
{
    // The same pair sorts in opposite ways: German places ä beside a, while Swedish has it as a
    // letter after z.
    EXPECT_LT(Named("de-DE").Compare("ä", "z"), 0);
    EXPECT_GT(Named("sv-SE").Compare("ä", "z"), 0);
    EXPECT_EQ(Culture::EnUs().Compare("abc", "ABC", true), 0);
    EXPECT_NE(Culture::EnUs().Compare("abc", "ABC"), 0);

    EXPECT_TRUE(Culture::EnUs().Contains("Hello World", "WORLD", true));
    EXPECT_FALSE(Culture::EnUs().Contains("Hello World", "WORLD"));
    // Ignoring case does not ignore accents: "ö" still differs from "o".
    EXPECT_FALSE(Culture::EnUs().Contains("Hello World", "wörld", true));
    EXPECT_TRUE(Culture::EnUs().Contains("", ""));
}

TEST(CultureTest, PrefixAndSuffixTestsCompareWholeCharactersByCollation)
{
    // One row gives the expected answers of both StartsWith and EndsWith for the same text and
    // part.
    struct Case {
        const char* culture;
        const char* text;
        const char* part;
        bool ignoreCase;
        bool starts;
        bool ends;
    };
    // The answers come from collation, not from comparing bytes. "cafe" with a combining acute has
    // one code point more than the spelling with the single character, yet the two are equal as
    // wholes, so one is both prefix and suffix of the other. An empty part matches at both ends.
    const Case cases[] = {
        {"en-US", "Hello World", "Hello", false, true, false},
        {"en-US", "Hello World", "World", false, false, true},
        {"en-US", "Hello World", "hello", false, false, false},
        {"en-US", "Hello World", "hello", true, true, false},
        {"en-US", "Hello World", "WORLD", true, false, true},
        // Canonically equivalent spellings of one character collate equal.
        {"en-US", "cafe\u0301", "caf\u00e9", false, true, true},
        {"en-US", "un caf\u00e9", "cafe\u0301", false, false, true},
        // A part never ends inside a character: e + combining acute is no "e".
        {"en-US", "cafe\u0301", "cafe", false, false, false},
        {"en-US", "re\u0301sume\u0301", "re", false, false, false},
        // An ignorable soft hyphen does not stand in the way.
        {"en-US", "\u00adcat\u00ad", "cat", false, true, true},
        {"en-US", "cat", "", false, true, true},
        {"en-US", "", "cat", false, false, false},
        // Danish collates "aa" as the letter a-ring.
        {"da-DK", "Aarhus", "\u00c5", true, true, false},
        {"en-US", "Aarhus", "\u00c5", true, false, false},
    };
    for (const Case& c : cases) {
        const Culture culture = Named(c.culture);
        // Names the row in any failure below, since the loop shares the same two checks among the
        // cases.
        SCOPED_TRACE(std::string(c.culture) + " " + c.text + " / " + c.part);
        EXPECT_EQ(culture.StartsWith(c.text, c.part, c.ignoreCase), c.starts);
        EXPECT_EQ(culture.EndsWith(c.text, c.part, c.ignoreCase), c.ends);
    }
}

TEST_F(CurrentCultureTest, DeviceCultureComesFromLang)
{
    // The encoding after the dot and the modifier after the at sign are dropped before the lookup.
    // "C" and "POSIX" name no language and give en-US, as does an unset LANG.
    EXPECT_EQ(FromLang("de_DE.UTF-8"), "de-DE");
    EXPECT_EQ(FromLang("fr_FR@euro"), "fr-FR");
    EXPECT_EQ(FromLang("C.UTF-8"), "en-US");
    EXPECT_EQ(FromLang("POSIX"), "en-US");
    EXPECT_EQ(FromLang(nullptr), "en-US");
    // A neutral device culture would format without a country's conventions.
    EXPECT_EQ(FromLang("de"), "en-US");
    LogCapture log;
    EXPECT_EQ(FromLang("xx_YY.UTF-8"), "en-US");
    // The warning quotes the name without its encoding but with the underscore as LANG had it.
    EXPECT_TRUE(log.Contains(LogType::Warning, "unknown culture 'xx_YY'"));
}

TEST_F(CurrentCultureTest, SettingOverridesLang)
{
    setenv("LANG", "fr_FR.UTF-8", 1);
    Culture::SetCurrent("de-DE");
    EXPECT_EQ(Culture::Current().Name(), "de-DE");
    // An empty name asks Get for the current culture, not for a fallback.
    EXPECT_EQ(Culture::Get("").Name(), "de-DE");
    // The neutral "de" is replaced by en-US and not by the fr-FR of LANG: a setting that is not
    // empty still overrides LANG. Clearing it below brings fr-FR back.
    Culture::SetCurrent("de");
    EXPECT_EQ(Culture::Current().Name(), "en-US");
    Culture::SetCurrent("");
    EXPECT_EQ(Culture::Current().Name(), "fr-FR");
}

} // namespace
