/*
 * Resizes a raw image to the pixels of its main texture, either in both directions or by width
 * alone. ApplyTexture sets the texture first and then runs the requested steps, size before ratio,
 * because the ratio is worked out from the height that the size step leaves.
 */
#include "foundation/extensions/raw_image_extension.h"

#include "engine/rendering/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/even_size.h"

namespace Qor::Extensions {

void RawImageExtension::MakePixelPerfect(Engine::RawImage* image, bool keepScale)
{
    image->SetNativeSize();
    // The native size is requested even without a texture; only the even-pixel step below needs
    // one.
    const Engine::Texture* texture = image->mainTexture();
    if (!keepScale || !texture)
        return;
    if (Engine::RectTransform* rect = image->rectTransform())
        rect->SetSizeDelta({static_cast<float>(EvenSize::Round(static_cast<float>(texture->width()))),
                                          static_cast<float>(EvenSize::Round(static_cast<float>(texture->height())))});
}

void RawImageExtension::ApplyRatio(Engine::RawImage* image)
{
    const Engine::Texture* texture = image->mainTexture();
    if (!texture)
        return;
    Engine::RectTransform* rect = image->rectTransform();
    if (!rect)
        return;
    // A 200 by 100 texture in a rectangle 50 high gets the width 100.
    if (const auto width = EvenSize::WidthForHeight(static_cast<float>(texture->width()),
                                                    static_cast<float>(texture->height()), rect->rect().height))
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, *width);
}

void RawImageExtension::ApplyTexture(Engine::RawImage* image, Engine::Texture* texture, bool makePixelPerfect,
                                     bool keepRatio)
{
    image->SetTexture(texture);
    if (makePixelPerfect)
        MakePixelPerfect(image, true);
    if (keepRatio)
        ApplyRatio(image);
}

} // namespace Qor::Extensions
