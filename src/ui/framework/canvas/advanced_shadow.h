#pragma once

#include "engine/ui/shadow.h"

#include <rttr/registration_friend>

namespace Qor::UI::Canvas {

// A drop shadow whose alpha, taken with the graphic's, follows a power curve.
class AdvancedShadow : public Engine::Shadow {
    RTTR_ENABLE(Engine::Shadow)
    RTTR_REGISTRATION_FRIEND
public:
    float alphaFactor = 1.0f;

    void ModifyMesh(Engine::VertexHelper& mesh) override;

    void ApplyShadowZeroAlloc(std::vector<Engine::UIVertex>& list, const Engine::Color32& color, int start, int end,
                              float x, float y) const;
};

} // namespace Qor::UI::Canvas
