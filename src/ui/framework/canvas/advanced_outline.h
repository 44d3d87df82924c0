#pragma once

#include "engine/ui/outline.h"

#include <rttr/registration_friend>

namespace Qor::UI::Canvas {

// An outline run `iterations` times, each pass on the result of the one before, with the
// shadow alpha curve of AdvancedShadow. The nicer outline adds four straight shadows to
// the four diagonal ones, which then move 0.71 of the distance. Its distance follows the
// size a best-fitting text chose. A pass that would take the mesh past maxOutlineVertices
// is skipped, with the passes after it, with a warning.
class AdvancedOutline : public Engine::Outline {
    RTTR_ENABLE(Engine::Outline)
    RTTR_REGISTRATION_FRIEND
public:
    float alphaFactor = 1.0f;
    int iterations = 1;
    bool nicerOutline = false;

    void ModifyMesh(Engine::VertexHelper& mesh) override;

    void ApplyShadowZeroAlloc(std::vector<Engine::UIVertex>& list, const Engine::Color32& color, int start, int end,
                              float x, float y) const;
};

} // namespace Qor::UI::Canvas
