/*
 * Gathers stateless vector helpers: componentwise arithmetic, component picking, and operations
 * over point lists or a bounding rectangle. The inline ones build a new value from their arguments
 * and leave the inputs untouched. ToVector3 and xz are a pair, the first placing a flat vector on
 * the ground plane and the second reading it back.
 */
#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <cmath>
#include <span>
#include <vector>

namespace Qor::Extensions {

class Vector3Extension {
public:
    Vector3Extension() = delete;

    // A ground-plane vector: (v.x, 0, v.y).
    static constexpr Engine::Vector3 ToVector3(const Engine::Vector2& v) { return {v.x, 0.0f, v.y}; }
    static constexpr Engine::Vector3 ScaleBy(const Engine::Vector3& v, const Engine::Vector3& s) { return Engine::Vector3::Scale(v, s); }
    static constexpr Engine::Vector3 ScaleBy(const Engine::Vector3& v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
    // Works per component and is not a length: (-1, 2, -3) gives (1, 2, 3).
    static Engine::Vector3 Abs(const Engine::Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

    // In these names the letter order is the output order, so for (1, 2, 3) xz gives (1, 3) and zx
    // gives (3, 1).
    static constexpr Engine::Vector2 xy(const Engine::Vector3& v) { return {v.x, v.y}; }
    static constexpr Engine::Vector2 xz(const Engine::Vector3& v) { return {v.x, v.z}; }
    static constexpr Engine::Vector2 yz(const Engine::Vector3& v) { return {v.y, v.z}; }
    static constexpr Engine::Vector2 yx(const Engine::Vector3& v) { return {v.y, v.x}; }
    static constexpr Engine::Vector2 zx(const Engine::Vector3& v) { return {v.z, v.x}; }
    static constexpr Engine::Vector2 zy(const Engine::Vector3& v) { return {v.z, v.y}; }
    // An underscore marks a component set to zero while the others keep their places: x_z of (1,
    // 2, 3) is (1, 0, 3).
    static constexpr Engine::Vector3 _yz(const Engine::Vector3& v) { return {0.0f, v.y, v.z}; }
    static constexpr Engine::Vector3 x_z(const Engine::Vector3& v) { return {v.x, 0.0f, v.z}; }
    static constexpr Engine::Vector3 xy_(const Engine::Vector3& v) { return {v.x, v.y, 0.0f}; }

    // Each point transformed as a direction: the matrix's translation is ignored.
    static std::vector<Engine::Vector3> Transform(std::span<const Engine::Vector3> points, const Engine::Matrix4x4& matrix);
    // The summed distances between consecutive points; 0 for fewer than two.
    static float GetLength(std::span<const Engine::Vector3> path);
    // Each component limited to the rectangle; a degenerate rectangle gives its minimum.
    static constexpr Engine::Vector2 Clamp(const Engine::Vector2& v, const Engine::Rect& rect)
    {
        // The upper limit is applied first so that the minimum wins when the limits cross: x = 4
        // with xMin 5 and xMax 3 becomes 3, then 5.
        return {Engine::Mathf::Max(Engine::Mathf::Min(v.x, rect.xMax()), rect.xMin()),
                Engine::Mathf::Max(Engine::Mathf::Min(v.y, rect.yMax()), rect.yMin())};
    }
};

} // namespace Qor::Extensions
