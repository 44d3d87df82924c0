#pragma once

#include "engine/core/object.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

#include <rttr/registration_friend>

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Qor::UI::Canvas {

// Lays a text along a curve over its rectangle's width: each vertex rises by the curve at
// its share of the width, turned along the curve's slope when aligned. Locally, each
// letter moves down by the curve at its share of the text's own width.
class CurvedText : public Engine::BaseMeshEffect {
    RTTR_ENABLE(Engine::BaseMeshEffect)
    RTTR_REGISTRATION_FRIEND
public:
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
    float multiplier = 1.0f;
    bool local = false;
    bool alignAlongCurve = true;

    void Awake() override;
    void OnEnable() override;
    void ModifyMesh(Engine::VertexHelper& mesh) override;

private:
    void ApplyAlongRect(Engine::VertexHelper& mesh);
    void ApplyLocal(Engine::VertexHelper& mesh);

    Engine::Handle<Engine::RectTransform> cachedRectTransform_;
    std::vector<Engine::UIVertex> stream_; // reused by every rebuild
};

} // namespace Qor::UI::Canvas
