#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/ui_vertex.h"

#include <array>
#include <vector>

namespace Engine {

class Mesh;

// The mesh of a canvas graphic while it is built: vertices, and triangles as three indices
// into them. A graphic fills it, its mesh effects rework it, and it then fills the Mesh the
// canvas draws. Indices must name vertices already added: a triangle that names any other
// is left out with a warning, so that a filled mesh never points past its vertices.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    // Vertex i copied into vertex; an index out of range leaves vertex as it is, with a warning.
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    // An index out of range changes nothing, with a warning.
    void SetUIVertex(const UIVertex& vertex, int i);

    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0);
    void AddVert(const UIVertex& vertex);
    void AddTriangle(int index0, int index1, int index2);
    // Four vertices in order around the quad, drawn as the triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    // Vertices with their triangles, whose indices count from the first of these vertices.
    // A remainder of one or two indices is left out, with a warning.
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
    // Three vertices per triangle, as GetUIVertexStream gives them; a remainder of one or
    // two vertices is left out, with a warning.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // The vertex of every index in turn, in place of what stream held: three per triangle,
    // so six per quad. The stream's storage is reused.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    // The mesh gets these vertices (positions, colours, first uvs) and triangles in place of
    // its own; a null mesh gets a warning.
    void FillMesh(Mesh* mesh) const;

private:
    bool Names(int index) const { return index >= 0 && index < currentVertCount(); }

    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

} // namespace Engine
