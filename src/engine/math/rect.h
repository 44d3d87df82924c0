#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

// An axis-aligned rectangle from its minimum corner (x, y) and size; y grows upward.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax)
    {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // The minimum edges belong to the rectangle, the maximum edges do not.
    constexpr bool Contains(const Vector2& point) const
    {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Tests x and y; z is ignored.
    constexpr bool Contains(const Vector3& point) const { return Contains(Vector2{point.x, point.y}); }
    // True when the interiors share some area; rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const
    {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }

    // The point at normalized coordinates (0..1 each, limited to that range) inside the rectangle.
    static constexpr Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized)
    {
        return {Mathf::Lerp(rect.xMin(), rect.xMax(), normalized.x),
                Mathf::Lerp(rect.yMin(), rect.yMax(), normalized.y)};
    }
    // The normalized coordinates of point, each limited to 0..1.
    static constexpr Vector2 PointToNormalized(const Rect& rect, const Vector2& point)
    {
        return {Mathf::InverseLerp(rect.xMin(), rect.xMax(), point.x),
                Mathf::InverseLerp(rect.yMin(), rect.yMax(), point.y)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
