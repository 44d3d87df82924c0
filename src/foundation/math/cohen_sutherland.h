#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

#include <cstdint>

namespace Qor::Math {

// Line clipping to a rectangle by region codes; y grows upward, so TOP is above yMax.
class CohenSutherland {
public:
    CohenSutherland() = delete;

    static constexpr std::uint8_t INSIDE = 0;
    static constexpr std::uint8_t LEFT = 1;
    static constexpr std::uint8_t RIGHT = 2;
    static constexpr std::uint8_t BOTTOM = 4;
    static constexpr std::uint8_t TOP = 8;

    static std::uint8_t ComputeOutCode(const Engine::Rect& rect, float x, float y);
    // The part of p1-p2 inside the rectangle in q1-q2, and true; false (q1, q2 = p1, p2)
    // when the line misses it.
    static bool ClipLine(const Engine::Rect& rect, const Engine::Vector2& p1, const Engine::Vector2& p2,
                         Engine::Vector2& q1, Engine::Vector2& q2);
};

} // namespace Qor::Math
