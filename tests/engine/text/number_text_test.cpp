/*
 * Checks how numbers and booleans are written as text and read back. Writing floats is independent
 * of culture; reading them takes the invariant form and also the decimal separator of the given
 * culture. Text that does not fit the whole format or the type's range gives no value rather than
 * a partial or clamped one.
 */
#include "engine/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Engine::Text;

TEST(NumberTextTest, FloatsAreWrittenInvariantlyWithSevenDigits)
{
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits are kept, so the eight digits of 12345678 are rounded to
    // 1.234568E+07.
    const Case cases[] = {
        {1.5f, "1.5"},       {-0.25f, "-0.25"},       {100.0f, "100"},
        {1e-5f, "1E-05"},    {12345678.0f, "1.234568E+07"}, {0.1f, "0.1"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(c.value), c.text);
    EXPECT_EQ(FormatFloat(std::nanf("")), "NaN");
}

TEST(NumberTextTest, FloatsReadTheInvariantFormFirstAndTheCulturesForm)
{
    const auto de = *Engine::Culture::Find("de-DE");
    const auto en = *Engine::Culture::Find("en-US");
    struct Case {
        const char* text;
        // Points at the two locals above, which outlive the table.
        const Engine::Culture* culture;
        std::optional<float> value;
    };
    // An empty expected value means refused: 1e39 is beyond the largest float (about 3.4e38) and
    // does not turn into infinity.
    const Case cases[] = {
        {"1.5", &en, 1.5f},
        {"1.5", &de, 1.5f},   // the invariant form reads the same under every culture
        {"1,5", &de, 1.5f},   // the device form of older texts
        {"1,5", &en, {}},     // never 15
        {"1.234,5", &de, {}}, // no group separators
        {" +2.5E+03 ", &de, 2500.0f},
        {"-0,125", &de, -0.125f},
        {"1E-05", &en, 1e-5f},
        {"Infinity", &de, std::numeric_limits<float>::infinity()},
        {"1e39", &en, {}},
        {"", &en, {}},
        {"abc", &de, {}},
        {"1.5x", &en, {}},
        {"+-1", &en, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFloat(c.text, *c.culture), c.value) << c.text << " in " << c.culture->Name();
    // Compared with the written text and not with the original value, because seven digits can
    // lose precision: 12345678 is read back as 12345680.
    for (float value : {1.5f, -3.25f, 1e-5f, 12345678.0f, 0.3333333f})
        EXPECT_EQ(ParseFloat(FormatFloat(value), de), std::stof(FormatFloat(value))) << value;
}

TEST(NumberTextTest, WholeNumbersAndBooleans)
{
    EXPECT_EQ(ParseInt32(" -42 "), -42);
    EXPECT_EQ(ParseInt32("+7"), 7);
    EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
    // One more than the largest 32-bit value is refused and does not wrap around.
    EXPECT_FALSE(ParseInt32("2147483648"));
    EXPECT_FALSE(ParseInt32("1.0"));
    EXPECT_FALSE(ParseInt32("++1"));
    EXPECT_FALSE(ParseInt32(""));
    EXPECT_EQ(ParseInt64("638000000000000000"), 638000000000000000);
    EXPECT_EQ(ParseUInt64("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(ParseUInt64("-1"));
    EXPECT_EQ(ParseBool(" TRUE "), true);
    // Compares with false itself: a parsed false must differ from refused text such as "1" or
    // "yes" below.
    EXPECT_EQ(ParseBool("False"), false);
    EXPECT_FALSE(ParseBool("1"));
    EXPECT_FALSE(ParseBool("yes"));
}

} // namespace
