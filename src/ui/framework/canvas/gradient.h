#pragma once

#include "engine/rendering/gradient.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"
#include "ui/framework/canvas/color_mode.h"

#include <rttr/registration_friend>

#include <vector>

namespace Qor::UI::Canvas {

enum class GradientDirection { Vertical = 0, Horizontal = 1, Diagonal1 = 2, Diagonal2 = 3 };

// Blends the graphic's vertex colours with a colour gradient along a direction: globally
// over the bounds of the whole mesh, or locally over the corners of each quad. A global
// gradient over a mesh of no height (or width) takes time 0 on that axis.
class Gradient : public Engine::BaseMeshEffect {
    RTTR_ENABLE(Engine::BaseMeshEffect)
    RTTR_REGISTRATION_FRIEND
public:
    GradientDirection direction = GradientDirection::Vertical;
    ColorMode gradientMode = ColorMode::Multiply;
    Engine::Gradient gradient;
    bool global = true;
    bool flip = false;

    void ModifyMesh(Engine::VertexHelper& mesh) override;

private:
    void ApplyGlobal();
    void ApplyLocal();
    void Shade(Engine::UIVertex& vertex, float time) const;

    std::vector<Engine::UIVertex> stream_; // reused by every rebuild
};

} // namespace Qor::UI::Canvas
