#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <array>

namespace Qor::Extensions {

// Rectangle corners are numbered clockwise from the top left: 0 (xMin, yMax),
// 1 (xMax, yMax), 2 (xMax, yMin), 3 (xMin, yMin); y grows upward.
class RectExtension {
public:
    RectExtension() = delete;

    // (0, 0) for an index outside 0..3.
    static constexpr Engine::Vector2 GetLocalRectPoint(const Engine::Rect& rect, int index)
    {
        switch (index) {
        case 0: return {rect.xMin(), rect.yMax()};
        case 1: return {rect.xMax(), rect.yMax()};
        case 2: return {rect.xMax(), rect.yMin()};
        case 3: return {rect.xMin(), rect.yMin()};
        default: return Engine::Vector2::zero;
        }
    }
    // The four corners (z = 0) mapped as points by the matrix, in corner order.
    static std::array<Engine::Vector3, 4> GetWorldPoints(const Engine::Rect& rect, const Engine::Matrix4x4& matrix);
    static std::array<Engine::Vector3, 4> GetWorldPoints(const Engine::Rect& rect, const Engine::Vector3& position,
                                                         const Engine::Quaternion& rotation, const Engine::Vector3& scale);
    // The smallest rectangle that holds both.
    static constexpr Engine::Rect Encapsulate(const Engine::Rect& rect, const Engine::Rect& other)
    {
        return Engine::Rect::MinMaxRect(Engine::Mathf::Min(rect.xMin(), other.xMin()), Engine::Mathf::Min(rect.yMin(), other.yMin()),
                                        Engine::Mathf::Max(rect.xMax(), other.xMax()), Engine::Mathf::Max(rect.yMax(), other.yMax()));
    }
};

} // namespace Qor::Extensions
