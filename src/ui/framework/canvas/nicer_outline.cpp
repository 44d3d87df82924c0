/*
 * Draws an outline by adding eight shifted copies of the mesh behind it. The setters store a value
 * and mark the graphic dirty, and the rebuild that follows calls ModifyMesh, which works on a flat
 * vertex stream and hands the passes to ApplyOutline.
 */
#include "ui/framework/canvas/nicer_outline.h"

#include "engine/math/mathf.h"
#include "engine/ui/graphic.h"
#include "engine/ui/vertex_helper.h"
#include "ui/framework/canvas/outline_pass.h"

#include <cmath>
#include <cstddef>

namespace Qor::UI::Canvas {
namespace {

float Limited(float d)
{
    // NaN never equals itself, so if stored it would defeat the unchanged test in
    // SetEffectDistance.
    if (std::isnan(d))
        return 0.0f;
    return Engine::Mathf::Clamp(d, -NicerOutline::maxEffectDistance, NicerOutline::maxEffectDistance);
}

} // namespace

void NicerOutline::MarkGraphic()
{
    if (Engine::Graphic* target = graphic())
        target->SetVerticesDirty();
}

void NicerOutline::SetEffectColor(const Engine::Color& color)
{
    effectColor_ = color;
    MarkGraphic();
}

void NicerOutline::SetEffectDistance(const Engine::Vector2& distance)
{
    const Engine::Vector2 limited{Limited(distance.x), Limited(distance.y)};
    if (limited.x == effectDistance_.x && limited.y == effectDistance_.y)
        return;
    effectDistance_ = limited;
    MarkGraphic();
}

void NicerOutline::SetUseGraphicAlpha(bool use)
{
    useGraphicAlpha_ = use;
    MarkGraphic();
}

void NicerOutline::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!IsActive())
        return;
    const int n = mesh.currentIndexCount();
    // The stream holds one vertex per index, so indices are counted: 9 is the graphic plus eight
    // shadows. With six indices a quad, 1203 quads pass (64962) and 1204 do not (65016). The test
    // comes first, so a refused mesh is left untouched.
    if (!OutlinePassFits(n, 9, *this, "NicerOutline"))
        return;
    mesh.GetUIVertexStream(list_);
    const float f = BestFitFactor(graphic());
    OutlineShape shape;
    shape.dx = f * effectDistance_.x;
    shape.dy = f * effectDistance_.y;
    shape.straight = true;
    shape.useGraphicAlpha = useGraphicAlpha_;
    // Room for the whole pass at once: the list grows at most once per pass.
    list_.reserve(static_cast<std::size_t>(n) * 9);
    ApplyOutline(list_, n, Engine::Color32(effectColor_), shape);
    // The stream already contains the graphic itself, so the old contents must go or it would be
    // there twice.
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(list_);
}

void NicerOutline::ApplyShadow(std::vector<Engine::UIVertex>& list, const Engine::Color32& color, int start,
                               int end, float x, float y) const
{
    if (list.capacity() < list.size() * 2)
        list.reserve(list.size() * 2);
    ApplyShadowZeroAlloc(list, color, start, end, x, y);
}

void NicerOutline::ApplyShadowZeroAlloc(std::vector<Engine::UIVertex>& list, const Engine::Color32& color,
                                        int start, int end, float x, float y) const
{
    // The qualifier reaches the free function, which this member's name hides; the factor 1 leaves
    // the alpha unshaped.
    Canvas::ApplyShadowZeroAlloc(list, color, start, end, x, y, useGraphicAlpha_, 1.0f);
}

} // namespace Qor::UI::Canvas
