#pragma once

#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

#include <rttr/registration_friend>

namespace Qor::UI::Canvas {

// Mirrors the texture of each quad of four vertices by swapping texture coordinates:
// vertically 0 with 1 and 2 with 3, horizontally 0 with 3 and 1 with 2, which on an
// image's quads (bottom-left, top-left, top-right, bottom-right) mirrors the picture.
class Flip : public Engine::BaseMeshEffect {
    RTTR_ENABLE(Engine::BaseMeshEffect)
    RTTR_REGISTRATION_FRIEND
public:
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip);
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip);

    static void FlipUV(Engine::UIVertex& vertex1, Engine::UIVertex& vertex2);

    void ModifyMesh(Engine::VertexHelper& mesh) override;

private:
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace Qor::UI::Canvas
