#pragma once

#include "engine/rendering/mesh.h"

namespace Engine {

// The shapes a primitive mesh can take; each fits the unit box around the origin.
enum class PrimitiveShape {
    Cube,     // sides 1, a face of its own (own normals, uvs 0..1) per side
    Sphere,   // diameter 1, rings and segments of latitude and longitude
    Cylinder, // diameter 1, height 1 along y, capped at both ends
    Quad,     // 1 x 1 in the xy plane, facing -z (towards a camera looking along +z)
};

// A mesh of a simple shape, built from its authored shape alone: content can give objects
// a visible placeholder look without any modelled geometry. Triangles are wound so that
// the face normal Cross(b - a, c - a) points out of the shape, as RecalculateNormals reads
// them; the geometry is one sub-mesh with a normal and a uv per vertex.
class PrimitiveMesh : public Mesh {
    RTTR_ENABLE(Mesh)
public:
    // The fewest and most segments around a round shape (rings of a sphere are half as many).
    static constexpr int minSegments = 3;
    static constexpr int maxSegments = 128;

    PrimitiveShape shape = PrimitiveShape::Cube;
    int segments = 24; // around a sphere or cylinder

    // A new mesh of the shape, built.
    static PrimitiveMesh* Create(PrimitiveShape shape, int segments = 24);

    // Replaces the geometry by that of the shape. A segment count outside
    // minSegments..maxSegments is limited to that range with a warning.
    void Build();

    void OnAfterDeserialize() { Build(); }
};

} // namespace Engine
