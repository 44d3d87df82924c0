/*
 * Collects vertices and triangle indices for a graphic and hands them on as a flat stream or a
 * finished mesh. Every index enters either through AddTriangle, which checks it, or through the
 * triangle stream, which numbers the vertices it has just added. Reading the stream back therefore
 * needs no range check. Vertices must be added before the triangles that use them, and Clear
 * empties both lists together to keep that rule.
 */
#include "engine/ui/vertex_helper.h"

#include "engine/core/log.h"
#include "engine/rendering/mesh.h"

#include <cstddef>
#include <string>
#include <utility>

namespace Engine {
namespace {

void WarnOfIndex(const char* operation, int index, int count)
{
    Log::Warning(std::string("VertexHelper.") + operation + ": there is no vertex " + std::to_string(index) + " of " +
                 std::to_string(count));
}

void WarnOfRemainder(const char* operation, std::size_t left, const char* what)
{
    Log::Warning(std::string("VertexHelper.") + operation + ": the last " + std::to_string(left) + " " + what +
                 " make no whole triangle; they are left out");
}

} // namespace

void VertexHelper::Clear()
{
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const
{
    if (!Names(i)) {
        WarnOfIndex("PopulateUIVertex", i, currentVertCount());
        return;
    }
    vertex = vertices_[static_cast<std::size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i)
{
    if (!Names(i)) {
        WarnOfIndex("SetUIVertex", i, currentVertCount());
        return;
    }
    vertices_[static_cast<std::size_t>(i)] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv0)
{
    vertices_.push_back({position, color, uv0});
}

void VertexHelper::AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }

void VertexHelper::AddTriangle(int index0, int index1, int index2)
{
    // All three indices are checked before one is stored, so a refused triangle leaves nothing
    // behind and the index count stays a multiple of three.
    for (int index : {index0, index1, index2})
        if (!Names(index)) {
            WarnOfIndex("AddTriangle", index, currentVertCount());
            return;
        }
    indices_.insert(indices_.end(), {index0, index1, index2});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad)
{
    // Taken before the insertion, so it is the index of the quad's first corner. With 8 vertices
    // present the triangles are (8, 9, 10) and (10, 11, 8), sharing the diagonal from 8 to 10.
    const int start = currentVertCount();
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices)
{
    const int start = currentVertCount();
    // The vertices go in first, since AddTriangle would refuse indices that name none yet.
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Rounded down to whole triangles: 8 indices give 8 - 8 % 3 = 6, and 2 are reported as left
    // over.
    const std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < whole; i += 3)
        AddTriangle(start + indices[i], start + indices[i + 1], start + indices[i + 2]);
    if (whole != indices.size())
        WarnOfRemainder("AddUIVertexStream", indices.size() - whole, "indices");
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream)
{
    const std::size_t whole = stream.size() - stream.size() % 3;
    const int start = currentVertCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
    indices_.reserve(indices_.size() + whole);
    // Each vertex gets one index in order, so triangles from a stream share no vertices, even
    // where the positions are equal.
    for (int i = start; i < currentVertCount(); ++i)
        indices_.push_back(i);
    if (whole != stream.size())
        WarnOfRemainder("AddUIVertexTriangleStream", stream.size() - whole, "vertices");
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const
{
    stream.clear();
    stream.reserve(indices_.size());
    // A vertex shared by several triangles is written once for each, so an effect can change one
    // copy without moving the others. Vertices that no triangle uses drop out.
    for (int index : indices_)
        stream.push_back(vertices_[static_cast<std::size_t>(index)]);
}

void VertexHelper::FillMesh(Mesh* mesh) const
{
    if (!mesh) {
        Log::Warning("VertexHelper.FillMesh: there is no mesh to fill");
        return;
    }
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    positions.reserve(vertices_.size());
    colors.reserve(vertices_.size());
    uvs.reserve(vertices_.size());
    // One entry per vertex goes into each array, so the three stay equal in length and one index
    // serves them all.
    for (const UIVertex& v : vertices_) {
        positions.push_back(v.position);
        colors.push_back(Color(v.color));
        uvs.push_back(v.uv0);
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetColors(std::move(colors));
    mesh->SetUv(std::move(uvs));
    mesh->SetTriangles(indices_);
}

} // namespace Engine
