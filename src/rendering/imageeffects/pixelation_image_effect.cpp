/*
 * Shrinks the image into a temporary point-filtered texture and stretches it back, which gives
 * blocks with hard edges; a missing source is passed straight on.
 */
#include "rendering/imageeffects/pixelation_image_effect.h"

#include "engine/core/log.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/render_texture.h"

#include <algorithm>
#include <string>

namespace Qor::Rendering {

using Engine::Graphics;
using Engine::RenderTexture;

void PixelationImageEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination)
{
    int divisor = strength;
    if (divisor < 1) {
        // The member starts at 1, which no value below 1 equals, so the first bad one is reported:
        // 0 warns once, and a change to -2 warns again.
        if (warnedStrength_ != strength)
            Engine::Log::Warning("PixelationImageEffect: a strength of " + std::to_string(strength) +
                                     " is below 1; it counts as 1",
                                 this);
        warnedStrength_ = strength;
        divisor = 1;
    }
    if (!source) {
        Graphics::Blit(source, destination);
        return;
    }
    // With strength 4, 1920 × 1080 becomes 480 × 270; a side of 3 would give 0 and is kept at 1.
    RenderTexture* small = RenderTexture::GetTemporary(
        std::max(1, source->width() / divisor), std::max(1, source->height() / divisor), 0,
        Engine::RenderTextureFormat::Default, Engine::RenderTextureReadWrite::Default, Engine::FilterMode::Point);
    Graphics::Blit(source, small);
    Graphics::Blit(small, destination);
    RenderTexture::ReleaseTemporary(small);
}

} // namespace Qor::Rendering
