#include "engine/math/fixed_format.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Engine::MathText {

std::string Fixed(float value, int decimals)
{
    double v = value;
    // A float times 10^decimals (decimals <= 3 here) is exact in double, so a tie shows as .5.
    const double scaled = std::fabs(v) * std::pow(10.0, decimals);
    if (scaled - std::floor(scaled) == 0.5)
        v = std::nextafter(v, v < 0.0 ? -std::numeric_limits<double>::infinity()
                                      : std::numeric_limits<double>::infinity());
    return fmt::format("{:.{}f}", v, decimals);
}

} // namespace Engine::MathText
