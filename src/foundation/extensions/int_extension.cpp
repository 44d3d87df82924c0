/*
 * Independent integer helpers for culture-aware formatting, Fibonacci numbers and a modulo that
 * never goes negative.
 */
#include "foundation/extensions/int_extension.h"

#include "engine/core/log.h"
#include "engine/text/culture.h"

#include <cstdint>

namespace Qor::Extensions {

std::string IntExtension::IntToStringCulture(int value, std::string_view cultureName)
{
    Engine::Culture culture = Engine::Culture::Get(cultureName);
    if (culture.IsNeutral())
        culture = Engine::Culture::EnUs();
    return culture.FormatInteger(value);
}

int IntExtension::Fibonacci(int n)
{
    if (n <= 0)
        return 0;
    // Unsigned sums wrap where signed overflow would be undefined: F(46) = 1836311903 still fits
    // an int, F(47) = 2971215073 comes out as -1323752223.
    std::uint32_t previous = 0;
    std::uint32_t current = 1;
    for (int i = 1; i < n; ++i) {
        const std::uint32_t next = previous + current;
        previous = current;
        current = next;
    }
    return static_cast<int>(current);
}

int IntExtension::Mod(int a, int b)
{
    if (b <= 0) {
        Engine::Log::Error("IntExtension.Mod: the divisor must be positive, not " + std::to_string(b));
        return 0;
    }
    const int remainder = a % b;
    // The remainder takes the sign of a: -7 % 3 is -1, and adding 3 gives 2.
    return remainder < 0 ? remainder + b : remainder;
}

} // namespace Qor::Extensions
