#pragma once

#include <string>
#include <string_view>

namespace Qor::Extensions {

class IntExtension {
public:
    IntExtension() = delete;

    // "N0" in the named culture (the device culture when the name is empty). A neutral
    // culture, a language without a country, formats as "en-US".
    static std::string IntToStringCulture(int value, std::string_view cultureName = {});
    // F(n) with F(1) = F(2) = 1, wrapping around in 32 bits; 0 for n <= 0.
    static int Fibonacci(int n);
    // a modulo b in 0..b-1 for b > 0. Any other divisor logs an error and gives 0.
    static int Mod(int a, int b);
};

} // namespace Qor::Extensions
