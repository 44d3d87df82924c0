#pragma once

#include "engine/math/vector2.h"

#include <cmath>

namespace Qor::Math {

// A 2×2 matrix by columns: v maps to v.x·col1 + v.y·col2.
struct Matrix2x2 {
    Engine::Vector2 col1;
    Engine::Vector2 col2;

    static const Matrix2x2 identity;
    static const Matrix2x2 zero;

    constexpr Matrix2x2() = default;
    constexpr Matrix2x2(const Engine::Vector2& col1, const Engine::Vector2& col2) : col1(col1), col2(col2) {}
    // A counter-clockwise rotation by angle radians.
    explicit Matrix2x2(float angle)
        : col1(std::cos(angle), std::sin(angle)), col2(-std::sin(angle), std::cos(angle))
    {
    }

    float angle() const { return std::atan2(col1.y, col1.x); }
    constexpr float GetDeterminant() const { return col1.x * col2.y - col2.x * col1.y; }
    // Unchecked: a singular matrix gives infinite or not-a-number entries.
    constexpr void Invert()
    {
        const float k = 1.0f / GetDeterminant();
        const Matrix2x2 m = *this;
        col1 = {m.col2.y * k, -m.col1.y * k};
        col2 = {-m.col2.x * k, m.col1.x * k};
    }
    constexpr Engine::Vector2 Mul(const Engine::Vector2& v) const { return v.x * col1 + v.y * col2; }
    // The transpose applied.
    constexpr Engine::Vector2 MulT(const Engine::Vector2& v) const
    {
        return {Engine::Vector2::Dot(v, col1), Engine::Vector2::Dot(v, col2)};
    }
    constexpr Matrix2x2 Mul(const Matrix2x2& m) const { return {Mul(m.col1), Mul(m.col2)}; }
};

inline constexpr Matrix2x2 Matrix2x2::identity{{1.0f, 0.0f}, {0.0f, 1.0f}};
inline constexpr Matrix2x2 Matrix2x2::zero{{0.0f, 0.0f}, {0.0f, 0.0f}};

} // namespace Qor::Math
