#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <span>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Qor::Math {

// Polygon clipping to a rectangle, one side after the other; y grows upward.
class SutherlandHodgman {
public:
    SutherlandHodgman() = delete;

    enum class Side { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // The side's boundary counts as inside.
    static bool IsPointInside(const Engine::Vector2& point, const Engine::Rect& rect, Side side);
    // Where the line through p and q meets the side's boundary line.
    static Engine::Vector2 ComputeIntersection(const Engine::Vector2& p, const Engine::Vector2& q,
                                               const Engine::Rect& rect, Side side);

    // Clips each triangle of the mesh data (x and y; z is dropped) to the rectangle and
    // triangulates what is left as a fan, so the output is a mesh again: vertices with
    // z = 0 and three indices per triangle. A point made on a boundary takes the uv and
    // colour of the polygon point that follows it. The uvs and colours hold one entry per
    // vertex; data that does not fit together logs an error and gives empty outputs.
    static void ClipTriangles(const Engine::Rect& rect, std::span<const Engine::Vector3> vertices,
                              std::span<const int> triangles, std::span<const Engine::Vector2> uvs,
                              std::span<const Engine::Color> colors, std::vector<Engine::Vector3>& outVertices,
                              std::vector<int>& outIndices, std::vector<Engine::Vector2>& outUvs,
                              std::vector<Engine::Color>& outColors);
    // A new mesh holding the clipped vertices, triangles, uvs and colours of the mesh;
    // empty when the mesh data does not fit together. Null, with an error, for no mesh.
    static Engine::Mesh* ClipMesh(const Engine::Rect& rect, const Engine::Mesh* mesh);
};

} // namespace Qor::Math
