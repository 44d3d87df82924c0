#pragma once

#include "engine/core/asset.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

#include <vector>

namespace Engine {

// Geometry shared by renderers. Only what callers read so far: the vertices and the
// local bounds, which follow the vertices.
class Mesh : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const Bounds& bounds() const { return bounds_; }

private:
    std::vector<Vector3> vertices_;
    Bounds bounds_;
};

// The mesh a renderer on the same object draws.
class MeshFilter : public Component {
    RTTR_ENABLE(Component)
public:
    Handle<Mesh> sharedMesh;
};

} // namespace Engine
