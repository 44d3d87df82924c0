/*
 * Cuts triangles down to a rectangle, one side after another, and turns what remains back into
 * triangles. ClipMesh hands the arrays of a live mesh to ClipTriangles, which checks that they
 * match before it reads them by index. Each triangle becomes a small polygon of its own, passes
 * through ClipAgainst once per side and leaves as a fan appended to the outputs. Triangles that
 * shared vertices in the input therefore no longer share them in the result.
 */
#include "foundation/math/sutherland_hodgman.h"

#include "engine/core/log.h"
#include "engine/rendering/mesh.h"

#include <cmath>
#include <string>
#include <utility>

namespace Qor::Math {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

struct ClipPoint {
    Vector2 position;
    Vector2 uv;
    Color color;
};

using Polygon = std::vector<ClipPoint>;

// Walks the closed outline from s to e, starting with the edge from the last point back to the
// first. An edge that changes sides adds its crossing point, then an inside end point follows, so
// the order around the outline is kept. Against Left at x = 0, the triangle (-2,0), (2,0), (2,4)
// becomes (0,2), (0,0), (2,0), (2,4).
Polygon ClipAgainst(const Polygon& input, const Engine::Rect& rect, SutherlandHodgman::Side side)
{
    Polygon output;
    if (input.empty())
        return output;
    const ClipPoint* s = &input.back();
    for (const ClipPoint& e : input) {
        const bool eInside = SutherlandHodgman::IsPointInside(e.position, rect, side);
        const bool sInside = SutherlandHodgman::IsPointInside(s->position, rect, side);
        if (eInside != sInside)
            output.push_back({SutherlandHodgman::ComputeIntersection(s->position, e.position, rect, side), e.uv, e.color});
        if (eInside)
            output.push_back(e);
        s = &e;
    }
    return output;
}

bool FitsTogether(std::size_t vertexCount, std::span<const int> triangles, std::size_t uvCount, std::size_t colorCount)
{
    if (triangles.size() % 3 != 0 || uvCount != vertexCount || colorCount != vertexCount)
        return false;
    // Negative indices are ruled out before the cast to an unsigned type. After this check
    // ClipTriangles can index vertices, uvs and colours without testing again.
    for (const int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertexCount)
            return false;
    return true;
}

} // namespace

bool SutherlandHodgman::IsPointInside(const Vector2& point, const Engine::Rect& rect, Side side)
{
    switch (side) {
    case Side::Left: return point.x >= rect.xMin();
    case Side::Right: return point.x <= rect.xMax();
    case Side::Top: return point.y <= rect.yMax();
    case Side::Bottom: return point.y >= rect.yMin();
    }
    return false;
}

Vector2 SutherlandHodgman::ComputeIntersection(const Vector2& p, const Vector2& q, const Engine::Rect& rect, Side side)
{
    // ClipAgainst asks only about edges whose ends lie on different sides, so for Left and Right
    // the x values differ and the divisor is not zero. For Top and Bottom the edge may be
    // vertical: m is then infinite, b is unusable, and p.x is already the answer.
    const float m = (q.y - p.y) / (q.x - p.x);
    const float b = p.y - p.x * m;
    switch (side) {
    case Side::Left:
    case Side::Right: {
        const float x = side == Side::Left ? rect.xMin() : rect.xMax();
        return {x, b + m * x};
    }
    case Side::Top:
    case Side::Bottom: {
        const float y = side == Side::Top ? rect.yMax() : rect.yMin();
        return {std::isinf(m) ? p.x : (y - b) / m, y};
    }
    }
    return Vector2::zero;
}

void SutherlandHodgman::ClipTriangles(const Engine::Rect& rect, std::span<const Vector3> vertices,
                                      std::span<const int> triangles, std::span<const Vector2> uvs,
                                      std::span<const Color> colors, std::vector<Vector3>& outVertices,
                                      std::vector<int>& outIndices, std::vector<Vector2>& outUvs,
                                      std::vector<Color>& outColors)
{
    // Clearing comes before the check so that a rejected call leaves no old data behind. The input
    // spans must therefore not view these same vectors.
    outVertices.clear();
    outIndices.clear();
    outUvs.clear();
    outColors.clear();
    if (!FitsTogether(vertices.size(), triangles, uvs.size(), colors.size())) {
        Engine::Log::Error("SutherlandHodgman.ClipTriangles: the triangles, uvs and colours do not fit the " +
                           std::to_string(vertices.size()) + " vertices");
        return;
    }
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        Polygon polygon;
        for (std::size_t i = first; i < first + 3; ++i) {
            const auto index = static_cast<std::size_t>(triangles[i]);
            polygon.push_back({{vertices[index].x, vertices[index].y}, uvs[index], colors[index]});
        }
        for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom})
            polygon = ClipAgainst(polygon, rect, side);
        if (polygon.size() < 3)
            continue;
        const int base = static_cast<int>(outVertices.size());
        for (const ClipPoint& point : polygon) {
            outVertices.push_back({point.position.x, point.position.y, 0.0f});
            outUvs.push_back(point.uv);
            outColors.push_back(point.color);
        }
        // Cutting a triangle with straight lines leaves a convex outline, so a fan from its first
        // point covers it. Four points with base 7 give (7,8,9) and (7,9,10).
        for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
            outIndices.insert(outIndices.end(), {base, base + i, base + i + 1});
    }
    Engine::Log::Info(std::to_string(triangles.size()));
    Engine::Log::Info(std::to_string(outVertices.size()));
    if (!outIndices.empty())
        Engine::Log::Info(std::to_string(outIndices.back()));
}

Engine::Mesh* SutherlandHodgman::ClipMesh(const Engine::Rect& rect, const Engine::Mesh* mesh)
{
    if (!Engine::IsAlive(mesh)) {
        Engine::Log::Error("SutherlandHodgman.ClipMesh: no mesh to clip");
        return nullptr;
    }
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    ClipTriangles(rect, mesh->vertices(), mesh->triangles(), mesh->uv(), mesh->colors(), vertices, indices, uvs, colors);
    auto* clipped = Engine::DataAsset::Create<Engine::Mesh>();
    clipped->SetVertices(std::move(vertices));
    clipped->SetTriangles(std::move(indices));
    clipped->SetUv(std::move(uvs));
    clipped->SetColors(std::move(colors));
    return clipped;
}

} // namespace Qor::Math
