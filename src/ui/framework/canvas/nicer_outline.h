#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

#include <rttr/registration_friend>

#include <vector>

namespace Qor::UI::Canvas {

// An outline of eight shadows, four diagonal and four straight, all at the full distance,
// once per rebuild. Its distance follows the size a best-fitting text chose. Its vertex
// list is kept, so that rebuilds of a mesh of the same size allocate nothing; a mesh the
// pass would take past maxOutlineVertices is left as it is, with a warning.
class NicerOutline : public Engine::BaseMeshEffect {
    RTTR_ENABLE(Engine::BaseMeshEffect)
    RTTR_REGISTRATION_FRIEND
public:
    static constexpr float maxEffectDistance = 600.0f;

    const Engine::Color& EffectColor() const { return effectColor_; }
    void SetEffectColor(const Engine::Color& color);
    const Engine::Vector2& EffectDistance() const { return effectDistance_; }
    // Each component limited to ±maxEffectDistance; an unchanged value does nothing.
    void SetEffectDistance(const Engine::Vector2& distance);
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(Engine::VertexHelper& mesh) override;

    // Grows the list's capacity to twice its count when it is smaller, then shadows.
    void ApplyShadow(std::vector<Engine::UIVertex>& list, const Engine::Color32& color, int start, int end, float x,
                     float y) const;
    void ApplyShadowZeroAlloc(std::vector<Engine::UIVertex>& list, const Engine::Color32& color, int start, int end,
                              float x, float y) const;

    // The list the rebuilds work in.
    const std::vector<Engine::UIVertex>& vertexList() const { return list_; }

private:
    void MarkGraphic();

    Engine::Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Engine::Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
    std::vector<Engine::UIVertex> list_;
};

} // namespace Qor::UI::Canvas
