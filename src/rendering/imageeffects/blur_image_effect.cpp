#include "rendering/imageeffects/blur_image_effect.h"

#include "engine/rendering/graphics.h"
#include "engine/rendering/render_texture.h"

#include <algorithm>

namespace Qor::Rendering {

using Engine::Graphics;
using Engine::RenderTexture;

void BlurImageEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination)
{
    if (!source) {
        Graphics::Blit(source, destination);
        return;
    }
    // A side of one pixel stays one: there is no texture of no pixels.
    RenderTexture* half = RenderTexture::GetTemporary(std::max(1, source->width() / 2), std::max(1, source->height() / 2));
    Graphics::Blit(source, half);
    Graphics::Blit(half, destination);
    RenderTexture::ReleaseTemporary(half);
}

} // namespace Qor::Rendering
