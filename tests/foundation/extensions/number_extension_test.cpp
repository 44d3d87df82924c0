/*
 * Checks how ints and floats are turned into text under a culture, and the numeric helpers for
 * time spans, signs, Fibonacci numbers and modulo. The formatting tests set the current culture,
 * which is global state, so they run on the DeviceCulture fixture that resets it. Most tests walk
 * a table of cases and print the inputs when one fails. Where an error is expected in the log, the
 * LogCapture is created before the calls that cause it.
 */
#include "engine/core/log.h"
#include "engine/text/culture.h"
#include "foundation/extensions/float_extension.h"
#include "foundation/extensions/int_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::LogCapture;
using Engine::LogType;
using Engine::TimeSpan;
using Qor::Extensions::FloatExtension;
using Qor::Extensions::IntExtension;

// Pins the device culture for the test and restores it afterwards.
class DeviceCulture : public ::testing::Test {
protected:
    void UseDeviceCulture(const char* name) { Engine::Culture::SetCurrent(name); }
    // The framework runs this after a failed test too, so a pinned culture does not reach the
    // tests that follow.
    void TearDown() override { Engine::Culture::SetCurrent(""); }
};

TEST_F(DeviceCulture, IntegersUseDigitGroupingAndEnUsForNeutralCultures)
{
    struct Case {
        const char* device;
        const char* culture;
        // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit in an int.
        // It has no positive counterpart either, so formatting cannot simply negate it.
        int value;
        const char* expected;
    };
    // An empty culture name falls back to the device culture. A neutral name, a language without a
    // region, is formatted as en-US whatever the device: "fr" on a de-DE device gives commas.
    const Case cases[] = {
        {"en-US", "", 1234567, "1,234,567"},
        {"en-US", "de", 1234567, "1,234,567"},
        {"en-US", "de-DE", 1234567, "1.234.567"},
        {"de-DE", "", 1234567, "1.234.567"},
        {"de-DE", "fr", -1234567, "-1,234,567"},
        {"fr-FR", "", 1234, "1\u202F234"},
        {"en-US", "", -2147483647 - 1, "-2,147,483,648"},
        {"en-US", "", 0, "0"},
    };
    for (const Case& c : cases) {
        UseDeviceCulture(c.device);
        EXPECT_EQ(IntExtension::IntToStringCulture(c.value, c.culture), c.expected) << c.device << " / " << c.culture;
    }
}

TEST_F(DeviceCulture, FloatsFormatAsTheirShortestText)
{
    struct Case {
        const char* device;
        const char* culture;
        float value;
        // The number of decimals to round to. With 0 decimals, -0.4 becomes zero and must not keep
        // its minus sign.
        int digits;
        const char* expected;
    };
    const Case cases[] = {
        {"en-US", "", 3.14159f, 2, "3.14"},
        {"de-DE", "", 3.14159f, 2, "3,14"},
        // No neutral replacement here: "de" keeps the German separators.
        {"en-US", "de", 1234.5f, 1, "1.234,5"},
        // 1.005f is 1.00499999... in binary but reads 1.005, so it rounds up.
        {"en-US", "", 1.005f, 2, "1.01"},
        {"en-US", "", 1234567.0f, 0, "1,234,567"},
        {"en-US", "", -0.4f, 0, "0"},
    };
    for (const Case& c : cases) {
        UseDeviceCulture(c.device);
        EXPECT_EQ(FloatExtension::ToStringCulture(c.value, c.digits, c.culture), c.expected)
            << c.device << " / " << c.culture << " / " << c.value;
    }
}

TEST_F(DeviceCulture, CurrencyAndPercentage)
{
    UseDeviceCulture("en-US");
    EXPECT_EQ(FloatExtension::ToStringCultureCurrency(1234.5f), "$1,234.50");
    // The German form puts the symbol last, after a no-break space (U+00A0), so a plain space in
    // the expected text would not match.
    EXPECT_EQ(FloatExtension::ToStringCultureCurrency(1234.5f, "de-DE"), "1.234,50\u00A0€");
    EXPECT_EQ(FloatExtension::ToStringPercentage(0.25f), "25%");
    // 50.5 percent goes up to 51; rounding halves to even would give 50.
    EXPECT_EQ(FloatExtension::ToStringPercentage(0.505f), "51%");
    UseDeviceCulture("de-DE");
    EXPECT_EQ(FloatExtension::ToStringPercentage(0.25f), "25\u00A0%");
}

TEST(FloatExtensionTest, ToTimeSpanSaturates)
{
    // 75.5 is exact in binary, so float and double name the same span.
    EXPECT_EQ(FloatExtension::ToTimeSpan(75.5f), TimeSpan::FromSeconds(75.5));
    // Values outside the range, infinity included, end at the nearer limit. Converting them to an
    // integer directly would be undefined in C++.
    EXPECT_EQ(FloatExtension::ToTimeSpan(1e30f), TimeSpan::MaxValue);
    EXPECT_EQ(FloatExtension::ToTimeSpan(std::numeric_limits<float>::infinity()), TimeSpan::MaxValue);
    EXPECT_EQ(FloatExtension::ToTimeSpan(-1e30f), TimeSpan::MinValue);
    // The largest float below the largest span converts without overflow.
    const float justBelow = std::nextafter(static_cast<float>(TimeSpan::MaxValue.TotalSeconds()), 0.0f);
    // Staying strictly below the maximum shows that the clamp does not set in too early.
    EXPECT_LT(FloatExtension::ToTimeSpan(justBelow), TimeSpan::MaxValue);
    // NaN is neither above nor below a limit, so range checks do not catch it; it needs a case of
    // its own.
    LogCapture log;
    EXPECT_EQ(FloatExtension::ToTimeSpan(std::nanf("")), TimeSpan::Zero);
    EXPECT_TRUE(log.Contains(LogType::Error, "not a number"));
}

TEST(FloatExtensionTest, ZeroCountsAsPositiveSign)
{
    EXPECT_TRUE(FloatExtension::HaveSameSign(0.0f, 5.0f));
    EXPECT_FALSE(FloatExtension::HaveSameSign(0.0f, -5.0f));
    // Negative zero compares equal to zero and counts as positive, which a test of the sign bit
    // would get wrong.
    EXPECT_TRUE(FloatExtension::HaveSameSign(-0.0f, 1.0f));
    EXPECT_TRUE(FloatExtension::HaveSameSign(-2.0f, -3.0f));
}

TEST(IntExtensionTest, FibonacciWrapsIn32Bits)
{
    struct Case {
        int n;
        int expected;
    };
    // Arguments of 0 and below give 0. F(46) is the last value that fits; F(47) wraps to
    // 2971215073 - 4294967296 = -1323752223.
    const Case cases[] = {
        {-5, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {10, 55}, {46, 1836311903},
        // F(47) = 2971215073 no longer fits in an int and wraps around.
        {47, static_cast<int>(2971215073u)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntExtension::Fibonacci(c.n), c.expected) << c.n;
}

TEST(IntExtensionTest, ModIsNeverNegative)
{
    struct Case {
        int a;
        int b;
        int expected;
    };
    // The % operator keeps the sign of the dividend: -1 % 5 is -1, and adding 5 gives 4. A
    // remainder of 0 must stay 0, so -5 mod 5 is not 5.
    const Case cases[] = {
        {-1, 5, 4}, {7, 5, 2}, {-5, 5, 0}, {0, 3, 0}, {-2147483647 - 1, 3, 1}, {2147483647, 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntExtension::Mod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
    // Neither division can be left to the % operator: a zero divisor is undefined, and so is the
    // lowest int by -1, whose quotient overflows. Both calls return 0, and together they log two
    // errors.
    LogCapture log;
    EXPECT_EQ(IntExtension::Mod(5, 0), 0);
    EXPECT_EQ(IntExtension::Mod(-2147483647 - 1, -1), 0);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

} // namespace
