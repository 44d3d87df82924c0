/*
 * Builds an outline by applying the shadow step four times to one triangle stream, then replacing
 * the mesh with the result.
 */
#include "engine/ui/outline.h"

#include "engine/ui/vertex_helper.h"

#include <array>
#include <cstddef>

namespace Engine {

void AddOutline(VertexHelper& mesh, const ShadowStyle& style, std::vector<UIVertex>& stream)
{
    mesh.GetUIVertexStream(stream);
    const int n = static_cast<int>(stream.size());
    // Room for the graphic and four copies at once: 6 vertices become 30.
    stream.reserve(static_cast<std::size_t>(n) * 5);
    const Color32 color(style.effectColor);
    const float x = style.effectDistance.x;
    const float y = style.effectDistance.y;
    const std::array<Vector2, 4> offsets{{{x, y}, {x, -y}, {-x, y}, {-x, -y}}};
    // Each shadow turns the copy the one before moved to the end.
    int start = 0;
    for (const Vector2& offset : offsets) {
        // With n = 6 the ranges start at 0, 6, 12 and 18, which leaves the graphic itself at 24 to
        // 29.
        ApplyShadow(stream, color, start, start + n, offset.x, offset.y, style.useGraphicAlpha);
        start += n;
    }
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream);
}

void Outline::ModifyMesh(VertexHelper& mesh)
{
    if (IsActive())
        AddOutline(mesh, style(), stream_);
}

} // namespace Engine
