#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

#include <rttr/registration_friend>

#include <vector>

namespace Engine {

class VertexHelper;

// How the shadows of a graphic look.
struct ShadowStyle {
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    // The shadow's alpha is the effect colour's alpha scaled by each vertex's own; without
    // it, the effect colour's alpha alone.
    bool useGraphicAlpha = true;
};

// Turns vertices [start, end) of the list into their shadow, moved by (x, y) and coloured
// with the colour, and appends an unchanged copy of each to the list, so that the shadow
// draws first and the graphic over it. start and end are limited to the list.
void ApplyShadow(std::vector<UIVertex>& vertices, const Color32& color, int start, int end, float x, float y,
                 bool useGraphicAlpha);

// One shadow of the whole mesh at the style's distance, under the graphic. The stream is
// working storage, kept by the caller so that a rebuild reuses it.
void AddShadow(VertexHelper& mesh, const ShadowStyle& style, std::vector<UIVertex>& stream);

// A drop shadow under the graphic.
class Shadow : public BaseMeshEffect {
    RTTR_ENABLE(BaseMeshEffect)
    RTTR_REGISTRATION_FRIEND
public:
    static constexpr float maxEffectDistance = 600.0f;

    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color) { effectColor_ = color; }
    const Vector2& effectDistance() const { return effectDistance_; }
    // Each component is limited to ±maxEffectDistance.
    void SetEffectDistance(const Vector2& distance);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use) { useGraphicAlpha_ = use; }
    ShadowStyle style() const { return {effectColor_, effectDistance_, useGraphicAlpha_}; }

    void ModifyMesh(VertexHelper& mesh) override;

    // An authored distance is limited as SetEffectDistance does, with a warning.
    void OnAfterDeserialize();

protected:
    // ApplyShadow with this effect's use of the graphic's alpha.
    void ApplyShadow(std::vector<UIVertex>& vertices, const Color32& color, int start, int end, float x,
                     float y) const;

    // Reused by every rebuild.
    std::vector<UIVertex> stream_;

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

} // namespace Engine
