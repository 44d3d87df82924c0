#pragma once

#include "engine/rendering/image_effect.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Rendering {

// Softens the camera's image by passing it through a texture of half its width and height.
class BlurImageEffect : public Qor::CachedComponent, public Engine::ImageEffect {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    void OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) override;
};

} // namespace Qor::Rendering
