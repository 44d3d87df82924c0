#pragma once

#include "engine/math/color.h"

#include <string>
#include <string_view>

namespace Mewsly {

// The game's colour-to-hex helpers, used for the colour markup of labels.
class ColorExtension {
public:
    ColorExtension() = delete;

    // The four 8-bit channels in the order red, green, blue, alpha, without separators,
    // each in the number format given: "X<n>" or "x<n>" hexadecimal, "D<n>" decimal, with at
    // least n digits. Any other format writes the channel in decimal.
    static std::string ToHexFormat(const Engine::Color& colour, std::string_view format);
    // "RRGGBB" or "RRGGBBAA" (opaque without alpha); a pair that is no hex byte reads 0.
    // The empty text gives opaque white, any other length opaque black.
    static Engine::Color FromHexFormat(std::string_view hex);
};

} // namespace Mewsly
