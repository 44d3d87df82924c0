#pragma once

#include "engine/rendering/image_effect.h"
#include "foundation/singletons/cached_component.h"

namespace Qor::Rendering {

// Coarsens the camera's image into blocks of strength × strength pixels: the image passes
// through a point-filtered texture of its width and height divided by strength.
class PixelationImageEffect : public Qor::CachedComponent, public Engine::ImageEffect {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // At least 1; a smaller value counts as 1, with a warning.
    int strength = 1;

    void OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) override;

private:
    int warnedStrength_ = 1; // the last value below 1 reported, so a frame loop warns once
};

} // namespace Qor::Rendering
