#pragma once

#include "engine/ui/base_mesh_effect.h"

#include <rttr/registration_friend>

namespace Qor::UI::Canvas {

// Bends a text along a sine: each vertex rises by sin(x × scale + phase) × amplitude, the
// x of the first vertex of its quad when letters keep their shape.
class VertexBendEffect : public Engine::BaseMeshEffect {
    RTTR_ENABLE(Engine::BaseMeshEffect)
    RTTR_REGISTRATION_FRIEND
public:
    float scale = 10.0f;
    float amplitude = 35.0f;
    float phase = 0.0f;
    bool keepCharacter = true;
    // Raised by the amplitude, so the lowest point of the wave sits on the base line.
    bool keepBaseLine = false;

    void ModifyMesh(Engine::VertexHelper& mesh) override;
};

} // namespace Qor::UI::Canvas
