/*
 * Adds one shifted, tinted copy of a graphic's triangles. The mesh is read into stream_, extended
 * there by the shared shadow function and then replaced by the result.
 */
#include "ui/framework/canvas/advanced_shadow.h"

#include "engine/ui/vertex_helper.h"
#include "ui/framework/canvas/outline_pass.h"

namespace Qor::UI::Canvas {

void AdvancedShadow::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!IsActive())
        return;
    mesh.GetUIVertexStream(stream_);
    // The size is taken before the shadow is added, so the range covers just the original
    // vertices.
    ApplyShadowZeroAlloc(stream_, Engine::Color32(effectColor()), 0, static_cast<int>(stream_.size()),
                         effectDistance().x, effectDistance().y);
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream_);
}

void AdvancedShadow::ApplyShadowZeroAlloc(std::vector<Engine::UIVertex>& list, const Engine::Color32& color,
                                          int start, int end, float x, float y) const
{
    // The namespace is needed: the bare name would find this member function first.
    Canvas::ApplyShadowZeroAlloc(list, color, start, end, x, y, useGraphicAlpha(), alphaFactor);
}

} // namespace Qor::UI::Canvas
