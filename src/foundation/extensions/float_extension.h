#pragma once

#include "engine/time/time_span.h"

#include <string>
#include <string_view>

namespace Qor::Extensions {

// Floats on screen read as their shortest decimal text, so 1.005f shows "1.01" with two
// decimals. An empty culture name means the device culture.
class FloatExtension {
public:
    FloatExtension() = delete;

    // "N<digits>" in the named culture; a neutral culture keeps its own format.
    static std::string ToStringCulture(float value, int digits, std::string_view cultureName = {});
    // "C" in the named culture.
    static std::string ToStringCultureCurrency(float value, std::string_view cultureName = {});
    // "P0" in the device culture: value × 100 with its percent sign.
    static std::string ToStringPercentage(float value);
    // Saturates at the smallest and largest span; not-a-number logs an error and gives 0.
    static Engine::TimeSpan ToTimeSpan(float seconds);
    // sign(a) == sign(b), where 0 counts as positive.
    static bool HaveSameSign(float a, float b);
};

} // namespace Qor::Extensions
