#pragma once

namespace Engine {

// Distances inward from the edges of a rectangle, as a layout's padding.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

} // namespace Engine
