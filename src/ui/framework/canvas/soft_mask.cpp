/*
 * Sets up the mask once, in Start: it hands one shared material to the graphics below, works out
 * the clip vector and publishes the global shader values. Later changes to the clip area, mask or
 * cut-off are not picked up, since nothing else here sends them.
 */
#include "ui/framework/canvas/soft_mask.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Qor::UI::Canvas {
namespace {

float Inverse(float size) { return size != 0.0f ? 1.0f / size : 0.0f; }

} // namespace

Engine::Material* SoftMask::softMaskMaterial() const { return softMaskMaterial_.Get(); }

void SoftMask::Start()
{
    if (!clipArea)
        clipArea = cachedRectTransform();
    Engine::Shader* shader = Engine::Shader::Find(shaderName);
    // A missing shader or clip area only logs a warning; the remaining steps still run.
    if (!shader)
        Engine::Log::Warning("SoftMask '" + name() + "': there is no shader \"" + shaderName +
                                 "\"; its graphics draw with a material of no shader",
                             this);
    softMaskMaterial_ = Engine::Material::Create(shader);
    graphics_.clear();
    for (Engine::Graphic* graphic : sceneObject()->GetComponentsInChildren<Engine::Graphic>(true)) {
        graphic->SetMaterial(softMaskMaterial_.Get());
        graphics_.emplace_back(graphic);
    }
    if (const Engine::RectTransform* area = clipArea.Get()) {
        clipRect_ = area->rect();
        const float invWidth = Inverse(clipRect_.width);
        const float invHeight = Inverse(clipRect_.height);
        // Lets p * z + x run from 0 to 1 across the width. For xMin -50 and width 200 the pair is
        // x = 0.25, z = 0.005, so -50 gives 0 and 150 gives 1.
        clipVector_ = {-clipRect_.x * invWidth, -clipRect_.y * invHeight, invWidth, invHeight};
    } else {
        Engine::Log::Warning("SoftMask '" + name() + "': it has no clip area", this);
    }
    Engine::Shader::SetGlobalFloat(cutOffProperty, cutOff);
    Engine::Shader::SetGlobalVector(clipRangeProperty, clipVector_);
    Engine::Shader::SetGlobalTexture(maskProperty, alphaMask.Get());
}

} // namespace Qor::UI::Canvas
