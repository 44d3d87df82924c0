/*
 * Makes a drop shadow by doubling a graphic's triangles. The mesh is flattened to three vertices
 * per triangle, the originals are moved and recoloured in place, and unchanged copies follow them
 * in the list. The result then replaces the mesh, so the stream passed in is overwritten by each
 * call. The component does this only while active, and its setter and its loading hook share one
 * limit on the distance.
 */
#include "engine/ui/shadow.h"

#include "engine/core/log.h"
#include "engine/ui/vertex_helper.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Engine {
namespace {

float LimitedDistance(float d)
{
    // NaN compares false with everything, so a clamp cannot be relied on to bound it; it becomes
    // no offset instead.
    if (std::isnan(d))
        return 0.0f;
    return Mathf::Clamp(d, -Shadow::maxEffectDistance, Shadow::maxEffectDistance);
}

} // namespace

void ApplyShadow(std::vector<UIVertex>& vertices, const Color32& color, int start, int end, float x, float y,
                 bool useGraphicAlpha)
{
    const int count = static_cast<int>(vertices.size());
    start = Mathf::Clamp(start, 0, count);
    // Clamped from start rather than 0, so a reversed range becomes empty and the reserve below
    // never gets a negative count.
    end = Mathf::Clamp(end, start, count);
    vertices.reserve(vertices.size() + static_cast<std::size_t>(end - start));
    for (int i = start; i < end; ++i) {
        // Taken by value because the slot is overwritten below while its old alpha is still
        // needed.
        const UIVertex original = vertices[static_cast<std::size_t>(i)];
        vertices.push_back(original);
        UIVertex& shadow = vertices[static_cast<std::size_t>(i)];
        shadow.position.x += x;
        shadow.position.y += y;
        shadow.color = color;
        // With both alphas at 128 this gives 128 * 128 / 255 = 64.
        if (useGraphicAlpha)
            shadow.color.a = static_cast<std::uint8_t>(color.a * original.color.a / 255);
    }
}

void AddShadow(VertexHelper& mesh, const ShadowStyle& style, std::vector<UIVertex>& stream)
{
    mesh.GetUIVertexStream(stream);
    ApplyShadow(stream, Color32(style.effectColor), 0, static_cast<int>(stream.size()), style.effectDistance.x,
                style.effectDistance.y, style.useGraphicAlpha);
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream);
}

void Shadow::SetEffectDistance(const Vector2& distance)
{
    effectDistance_ = {LimitedDistance(distance.x), LimitedDistance(distance.y)};
}

void Shadow::ModifyMesh(VertexHelper& mesh)
{
    if (IsActive())
        AddShadow(mesh, style(), stream_);
}

void Shadow::OnAfterDeserialize()
{
    const Vector2 authored = effectDistance_;
    SetEffectDistance(authored);
    // Negated equality also catches an authored NaN, which equals nothing, not even itself.
    if (!(effectDistance_.x == authored.x && effectDistance_.y == authored.y))
        Log::Warning("Shadow '" + name() + "': the effect distance " + authored.ToString() + " is limited to " +
                         effectDistance_.ToString(),
                     this);
}

void Shadow::ApplyShadow(std::vector<UIVertex>& vertices, const Color32& color, int start, int end, float x,
                         float y) const
{
    Engine::ApplyShadow(vertices, color, start, end, x, y, useGraphicAlpha_);
}

} // namespace Engine
