/*
 * Clips a segment by moving its outside ends onto the rectangle's edges. ComputeOutCode tells
 * beyond which edges a point lies, and ClipLine calls it again after each cut, until both ends are
 * inside or both lie beyond the same edge.
 */
#include "foundation/math/cohen_sutherland.h"

namespace Qor::Math {

std::uint8_t CohenSutherland::ComputeOutCode(const Engine::Rect& rect, float x, float y)
{
    std::uint8_t code = INSIDE;
    if (x < rect.xMin())
        code |= LEFT;
    else if (x > rect.xMax())
        code |= RIGHT;
    if (y < rect.yMin())
        code |= BOTTOM;
    else if (y > rect.yMax())
        code |= TOP;
    return code;
}

bool CohenSutherland::ClipLine(const Engine::Rect& rect, const Engine::Vector2& p1, const Engine::Vector2& p2,
                               Engine::Vector2& q1, Engine::Vector2& q2)
{
    q1 = p1;
    q2 = p2;
    Engine::Vector2 a = p1;
    Engine::Vector2 b = p2;
    std::uint8_t codeA = ComputeOutCode(rect, a.x, a.y);
    std::uint8_t codeB = ComputeOutCode(rect, b.x, b.y);
    while ((codeA | codeB) != 0) {
        // A shared bit puts the whole segment beyond one edge; q1 and q2 still hold the input
        // points.
        if ((codeA & codeB) != 0)
            return false;
        const bool clipA = codeA != 0;
        const std::uint8_t outside = clipA ? codeA : codeB;
        Engine::Vector2 crossing;
        // The other end lacks the chosen bit, so the two differ in that coordinate and the divisor
        // is not zero. In a square from 0 to 10, (-5, 2)-(5, 4) is cut at (0, 3).
        if (outside & TOP)
            crossing = {a.x + (b.x - a.x) * (rect.yMax() - a.y) / (b.y - a.y), rect.yMax()};
        else if (outside & BOTTOM)
            crossing = {a.x + (b.x - a.x) * (rect.yMin() - a.y) / (b.y - a.y), rect.yMin()};
        else if (outside & RIGHT)
            crossing = {rect.xMax(), a.y + (b.y - a.y) * (rect.xMax() - a.x) / (b.x - a.x)};
        else
            crossing = {rect.xMin(), a.y + (b.y - a.y) * (rect.xMin() - a.x) / (b.x - a.x)};
        if (clipA) {
            a = crossing;
            codeA = ComputeOutCode(rect, a.x, a.y);
        } else {
            b = crossing;
            codeB = ComputeOutCode(rect, b.x, b.y);
        }
    }
    q1 = a;
    q2 = b;
    return true;
}

} // namespace Qor::Math
