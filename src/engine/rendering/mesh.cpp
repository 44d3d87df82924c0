#include "engine/rendering/mesh.h"

namespace Engine {

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    vertices_ = std::move(vertices);
    bounds_ = Bounds();
    if (vertices_.empty())
        return;
    bounds_ = Bounds(vertices_.front(), Vector3::zero);
    for (const Vector3& v : vertices_)
        bounds_.Encapsulate(v);
}

} // namespace Engine
