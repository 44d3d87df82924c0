/*
 * Reads, builds and prints numbers packed in decimal groups, and formats a number for a culture.
 * The packing functions first pass their arguments through Clamp and then work with the group size
 * it returns, moving between groups by dividing or multiplying by that size.
 */
#include "game/extensions/long_extension.h"

#include "engine/core/log.h"
#include "engine/text/culture.h"

#include <algorithm>
#include <limits>

namespace Mewsly {
namespace {

// The arguments after clamping, with base as 10 to the power of digits: 10, 100 or 1000.
struct Groups {
    int digits;
    int index;
    std::int64_t base;
};

// Clamps the arguments and warns, under the caller's name, when they changed.
Groups Clamp(int digits, int index, std::string_view caller)
{
    const int d = std::clamp(digits, 1, 3);
    // A 64-bit number has at most 19 decimal digits, so groups of 3 allow indices up to 6 and
    // groups of 2 up to 9.
    const int i = std::clamp(index, 0, 19 / d);
    if (d != digits || i != index)
        Engine::Log::Warning("LongExtension." + std::string(caller) + " () ... values have been clamped");
    std::int64_t base = 1;
    for (int k = 0; k < d; ++k)
        base *= 10;
    return {d, i, base};
}

} // namespace

std::int64_t LongExtension::GetValueAtIndex(std::int64_t value, int index, int digits)
{
    const Groups groups = Clamp(digits, index, "GetValueAtIndex");
    // With 3 digits, index 1 of 1234567 divides once to 1234, and the remainder is 234.
    for (int k = 0; k < groups.index; ++k)
        value /= groups.base;
    return value % groups.base;
}

std::int64_t LongExtension::ToIndexedValue(std::int64_t value, int index, int digits)
{
    const Groups groups = Clamp(digits, index, "ToIndexedValue");
    std::int64_t result = value;
    for (int k = 0; k < groups.index; ++k) {
        // The value is not cut to its group: with 3 digits, 1234 at index 1 gives 1234000 and
        // spills into group 2.
        if (__builtin_mul_overflow(result, groups.base, &result)) {
            Engine::Log::Warning("LongExtension.ToIndexedValue () ... the value does not fit in 64 bits and has "
                                 "been saturated");
            // The sign comes from value, because result holds the wrapped product by now.
            return value < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        }
    }
    return result;
}

std::string LongExtension::ToIndexedString(std::int64_t value, int digits, int indices)
{
    const Groups groups = Clamp(digits, indices, "ToIndexedString");
    // Tests the digits as passed in, since the clamped ones are at least 1.
    if (value < 0 || digits < 1)
        return "invalid values";
    std::string text = "[";
    std::int64_t rest = value;
    // With 3 digits, 1234567 gives "[567, 234, 1]" for 0 indices and "[567, 234]" for 2. Zero with
    // 0 indices gives "[]".
    for (int k = 0; groups.index > 0 ? k < groups.index : rest > 0; ++k) {
        if (k > 0)
            text += ", ";
        text += std::to_string(rest % groups.base);
        rest /= groups.base;
    }
    return text + "]";
}

std::string LongExtension::LongToStringCulture(std::int64_t value, std::string_view cultureName)
{
    Engine::Culture culture = Engine::Culture::Get(cultureName);
    if (culture.IsNeutral())
        culture = Engine::Culture::EnUs();
    return culture.FormatInteger(value);
}

} // namespace Mewsly
