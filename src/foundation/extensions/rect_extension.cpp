/*
 * Maps a rectangle's corners through a matrix; the overload with position, rotation and scale
 * builds that matrix first.
 */
#include "foundation/extensions/rect_extension.h"

namespace Qor::Extensions {

std::array<Engine::Vector3, 4> RectExtension::GetWorldPoints(const Engine::Rect& rect, const Engine::Matrix4x4& matrix)
{
    std::array<Engine::Vector3, 4> points;
    for (int i = 0; i < 4; ++i) {
        const Engine::Vector2 corner = GetLocalRectPoint(rect, i);
        // For x 0..2, y 0..1 and a matrix that only moves by (10, 0, 0), point 0 becomes (10, 1,
        // 0).
        points[static_cast<std::size_t>(i)] = matrix.MultiplyPoint({corner.x, corner.y, 0.0f});
    }
    return points;
}

std::array<Engine::Vector3, 4> RectExtension::GetWorldPoints(const Engine::Rect& rect, const Engine::Vector3& position,
                                                             const Engine::Quaternion& rotation, const Engine::Vector3& scale)
{
    return GetWorldPoints(rect, Engine::Matrix4x4::TRS(position, rotation, scale));
}

} // namespace Qor::Extensions
