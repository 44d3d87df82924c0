#pragma once

#include <optional>

namespace Qor::Extensions {

// Pixel sizes snapped to even numbers, so that a picture centred on its pivot lands on whole
// pixels on both sides.
class EvenSize {
public:
    EvenSize() = delete;

    // Rounded to the nearest integer (halves to the even neighbour), then raised by 1 when odd.
    static int Round(float size);
    // floor(Round(width) / Round(height) * currentHeight): the width that keeps the picture's
    // proportions at the current height. None when the even height is 0, which has no ratio.
    static std::optional<float> WidthForHeight(float width, float height, float currentHeight);
};

} // namespace Qor::Extensions
