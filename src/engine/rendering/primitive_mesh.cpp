/*
 * Generates the vertices and triangles of a cube, sphere, cylinder or quad. Build limits the
 * segment count, lets the generator for the shape fill a local Geometry, then clears the mesh and
 * moves the arrays into it. The generators add vertices first and then name them by index in
 * triangles wound to face outwards. Changing shape or segments on a mesh does not alter its
 * geometry until Build runs again.
 */
#include "engine/rendering/primitive_mesh.h"

#include "engine/core/log.h"
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

// The arrays of a shape while it is built.
struct Geometry {
    // Entry i of vertices, normals and uv describes the same vertex, which holds as long as they
    // grow through Add alone; triangles holds three such indices per triangle.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Returns the index of the new vertex. Consecutive calls give consecutive indices, so callers
    // keep the first and count on from it.
    int Add(const Vector3& position, const Vector3& normal, const Vector2& texcoord)
    {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
};

// A square face of the unit cube: u and v span it, Cross(u, v) is its normal, so the
// triangles (0, 1, 2) and (0, 2, 3) face outwards.
void CubeFace(Geometry& g, const Vector3& normal, const Vector3& u)
{
    // u must be a unit vector at right angles to normal, or the face is not a unit square. For
    // normal +x and u +z, v is -y, and Cross(u, v) gives +x again.
    const Vector3 v = Vector3::Cross(normal, u);
    const Vector3 centre = normal * 0.5f;
    const int first = g.Add(centre - u * 0.5f - v * 0.5f, normal, {0.0f, 0.0f});
    g.Add(centre + u * 0.5f - v * 0.5f, normal, {1.0f, 0.0f});
    g.Add(centre + u * 0.5f + v * 0.5f, normal, {1.0f, 1.0f});
    g.Add(centre - u * 0.5f + v * 0.5f, normal, {0.0f, 1.0f});
    g.Triangle(first, first + 1, first + 2);
    g.Triangle(first, first + 2, first + 3);
}

// The faces share no corners, since each needs its own normal and uvs: 24 vertices and 12
// triangles.
void Cube(Geometry& g)
{
    CubeFace(g, {1, 0, 0}, {0, 0, 1});
    CubeFace(g, {-1, 0, 0}, {0, 0, -1});
    CubeFace(g, {0, 1, 0}, {1, 0, 0});
    CubeFace(g, {0, -1, 0}, {-1, 0, 0});
    CubeFace(g, {0, 0, 1}, {-1, 0, 0});
    CubeFace(g, {0, 0, -1}, {1, 0, 0});
}

// The direction of longitude `angle` in the xz plane; increasing angles turn from +x towards +z.
Vector3 Around(float angle) { return {std::cos(angle), 0.0f, std::sin(angle)}; }

// Rings from the top pole (0) to the bottom one; each ring repeats its first vertex at the
// seam so the uvs can run from 0 to 1. The triangles that would meet in a pole point are
// left out, as they have no area.
void Sphere(Geometry& g, int segments)
{
    // Three segments would give 3 / 2 = 1 ring step, with nothing between the poles and no
    // triangles at all, hence the minimum of 2.
    const int rings = std::max(2, segments / 2);
    // Vertex s of ring r has index r * row + s. This counts from 0, so the Geometry must be empty
    // when Sphere starts.
    const int row = segments + 1;
    for (int r = 0; r <= rings; ++r) {
        const float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            // The two parts are at right angles with lengths sin and cos of polar, so the sum has
            // length 1; half of it is the position on a sphere of diameter 1.
            const Vector3 normal = Around(angle) * std::sin(polar) + Vector3{0.0f, std::cos(polar), 0.0f};
            g.Add(normal * 0.5f, normal,
                  {static_cast<float>(s) / static_cast<float>(segments), 1.0f - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b lie on ring r, c and d below them on the next. On the first band a and b
            // share the pole, on the last c and d do, so each of those bands gets one triangle per
            // segment. 24 segments make 12 bands and 528 triangles.
            const int a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            if (r > 0)
                g.Triangle(a, b, c);
            if (r < rings - 1)
                g.Triangle(b, d, c);
        }
}

// Wall and caps have separate rim vertices, because the normal is horizontal on one and vertical
// on the other. With 24 segments that is 50 for the wall and 25 for each cap.
void Cylinder(Geometry& g, int segments)
{
    const Vector3 up{0.0f, 1.0f, 0.0f};
    const Vector3 down{0.0f, -1.0f, 0.0f};
    const int side = static_cast<int>(g.vertices.size());
    // The extra step repeats the first position with t = 1; without it the last strip would run
    // its texture back to 0.
    for (int s = 0; s <= segments; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(segments);
        const Vector3 normal = Around(2.0f * Mathf::PI * t);
        g.Add(normal * 0.5f + down * 0.5f, normal, {t, 0.0f});
        g.Add(normal * 0.5f + up * 0.5f, normal, {t, 1.0f});
    }
    for (int s = 0; s < segments; ++s) {
        // Bottom and top vertices alternate, so column s starts at side + 2 * s: for s = 3 the
        // four are side + 6 to side + 9.
        const int bottom = side + 2 * s, top = bottom + 1, nextBottom = bottom + 2, nextTop = bottom + 3;
        g.Triangle(bottom, top, nextBottom);
        g.Triangle(top, nextTop, nextBottom);
    }
    for (const Vector3& normal : {up, down}) {
        const int centre = g.Add(normal * 0.5f, normal, {0.5f, 0.5f});
        for (int s = 0; s < segments; ++s) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 rim = Around(angle);
            g.Add(rim * 0.5f + normal * 0.5f, normal, {0.5f + rim.x * 0.5f, 0.5f + rim.z * 0.5f});
        }
        // Seen from above, increasing angles run the other way round than seen from below.
        for (int s = 0; s < segments; ++s) {
            // The caps have no repeated seam vertex, so the remainder leads the last rim vertex
            // back to the first: with 24 segments, s = 23 gives next = centre + 1.
            const int here = centre + 1 + s, next = centre + 1 + (s + 1) % segments;
            if (normal.y > 0.0f)
                g.Triangle(centre, next, here);
            else
                g.Triangle(centre, here, next);
        }
    }
}

void Quad(Geometry& g)
{
    const Vector3 normal{0.0f, 0.0f, -1.0f};
    const int first = g.Add({-0.5f, -0.5f, 0.0f}, normal, {0.0f, 0.0f});
    g.Add({-0.5f, 0.5f, 0.0f}, normal, {0.0f, 1.0f});
    g.Add({0.5f, 0.5f, 0.0f}, normal, {1.0f, 1.0f});
    g.Add({0.5f, -0.5f, 0.0f}, normal, {1.0f, 0.0f});
    // The order decides the facing: b - a is (0, 1, 0) and c - a is (1, 1, 0), whose cross product
    // is (0, 0, -1), the normal above.
    g.Triangle(first, first + 1, first + 2);
    g.Triangle(first, first + 2, first + 3);
}

} // namespace

// An out-of-range segment count is not refused: Build limits it, so the field of the returned mesh
// can differ from the argument.
PrimitiveMesh* PrimitiveMesh::Create(PrimitiveShape shape, int segments)
{
    auto* mesh = DataAsset::Create<PrimitiveMesh>();
    mesh->shape = shape;
    mesh->segments = segments;
    mesh->Build();
    return mesh;
}

void PrimitiveMesh::Build()
{
    if (segments < minSegments || segments > maxSegments) {
        const int limited = std::clamp(segments, minSegments, maxSegments);
        Log::Warning("Primitive mesh '" + name() + "': " + std::to_string(segments) + " segments are out of " +
                         std::to_string(minSegments) + ".." + std::to_string(maxSegments) + "; using " +
                         std::to_string(limited),
                     this);
        // Written back so that the field tells what was built and a later Build does not warn
        // again: 200 becomes 128, 2 becomes 3. This applies to cubes and quads too, though they
        // ignore the count.
        segments = limited;
    }
    Geometry g;
    switch (shape) {
    case PrimitiveShape::Cube: Cube(g); break;
    case PrimitiveShape::Sphere: Sphere(g, segments); break;
    case PrimitiveShape::Cylinder: Cylinder(g, segments); break;
    case PrimitiveShape::Quad: Quad(g); break;
    // An enum can hold a number that none of its names has, for instance after a cast. The field
    // is corrected along with the geometry so that the two agree.
    default:
        Log::Warning("Primitive mesh '" + name() + "': unknown shape " + std::to_string(static_cast<int>(shape)) +
                         "; using a cube",
                     this);
        shape = PrimitiveShape::Cube;
        Cube(g);
        break;
    }
    // The old geometry goes only once the new arrays are complete, and all four are replaced
    // together, as the triangles index the vertices.
    Clear();
    SetVertices(std::move(g.vertices));
    SetNormals(std::move(g.normals));
    SetUv(std::move(g.uv));
    SetTriangles(std::move(g.triangles));
}

} // namespace Engine
