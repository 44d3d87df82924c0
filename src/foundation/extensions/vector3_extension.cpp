/*
 * Maps point lists through a matrix and measures paths, reading the caller's span and keeping no
 * state.
 */
#include "foundation/extensions/vector3_extension.h"

namespace Qor::Extensions {

std::vector<Engine::Vector3> Vector3Extension::Transform(std::span<const Engine::Vector3> points,
                                                         const Engine::Matrix4x4& matrix)
{
    std::vector<Engine::Vector3> transformed;
    transformed.reserve(points.size());
    for (const Engine::Vector3& point : points)
        transformed.push_back(matrix.MultiplyVector(point));
    return transformed;
}

float Vector3Extension::GetLength(std::span<const Engine::Vector3> path)
{
    float length = 0.0f;
    // Starting at 1 pairs each point with its predecessor and avoids computing size() - 1, which
    // would wrap around for an empty span.
    for (std::size_t i = 1; i < path.size(); ++i)
        length += Engine::Vector3::Distance(path[i - 1], path[i]);
    return length;
}

} // namespace Qor::Extensions
