/*
 * Outlines a graphic by reading its mesh into a vertex stream, adding shifted copies and writing
 * the stream back. Each pass works on the output of the last, so the mesh grows by a power of the
 * iteration count.
 */
#include "ui/framework/canvas/advanced_outline.h"

#include "engine/ui/vertex_helper.h"
#include "ui/framework/canvas/outline_pass.h"

#include <cstddef>

namespace Qor::UI::Canvas {

void AdvancedOutline::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!IsActive())
        return;
    // The original plus its copies: 1 + 4 diagonal, or 1 + 4 + 4 with the straight ones. Two nicer
    // passes take 6 indices to 54 and then 486.
    const long long factor = nicerOutline ? 9 : 5;
    for (int pass = 0; pass < iterations; ++pass) {
        const int n = mesh.currentIndexCount();
        // Tested before the mesh is touched, so stopping here keeps the result of the finished
        // passes.
        if (!OutlinePassFits(n, factor, *this, "AdvancedOutline"))
            return;
        mesh.GetUIVertexStream(stream_);
        const float f = BestFitFactor(graphic());
        OutlineShape shape;
        shape.dx = f * effectDistance().x;
        shape.dy = f * effectDistance().y;
        // With a distance of 10 on both axes, a diagonal copy moves 7.1 each way, about 10 in all,
        // level with the straight ones.
        shape.diagonal = nicerOutline ? 0.71f : 1.0f;
        shape.straight = nicerOutline;
        shape.useGraphicAlpha = useGraphicAlpha();
        shape.alphaFactor = alphaFactor;
        stream_.reserve(static_cast<std::size_t>(n * factor));
        ApplyOutline(stream_, n, Engine::Color32(effectColor()), shape);
        mesh.Clear();
        mesh.AddUIVertexTriangleStream(stream_);
    }
}

void AdvancedOutline::ApplyShadowZeroAlloc(std::vector<Engine::UIVertex>& list, const Engine::Color32& color,
                                           int start, int end, float x, float y) const
{
    Canvas::ApplyShadowZeroAlloc(list, color, start, end, x, y, useGraphicAlpha(), alphaFactor);
}

} // namespace Qor::UI::Canvas
