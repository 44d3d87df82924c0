#pragma once

#include "engine/core/asset.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <utility>
#include <vector>

namespace Engine {

// Geometry shared by renderers: vertices with their local bounds, which follow the
// vertices, three vertex indices per triangle, and one uv and one colour per vertex.
class Mesh : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const Bounds& bounds() const { return bounds_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles) { triangles_ = std::move(triangles); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }

private:
    std::vector<Vector3> vertices_;
    Bounds bounds_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
};

// The mesh a renderer on the same object draws.
class MeshFilter : public Component {
    RTTR_ENABLE(Component)
public:
    Handle<Mesh> sharedMesh;
};

} // namespace Engine
