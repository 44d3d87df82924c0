/*
 * Resizes a canvas image to the pixels of its sprite, either in both directions or by width alone.
 * Both sizing routines first apply the same test, DrawsWholeSprite, and do nothing when it fails.
 * ApplySprite sets the new sprite before it calls them, so they measure that one.
 */
#include "foundation/extensions/image_extension.h"

#include "engine/rendering/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/even_size.h"

namespace Qor::Extensions {
namespace {

bool DrawsWholeSprite(const Engine::Image& image)
{
    const Engine::Sprite* sprite = image.sprite();
    if (!sprite || !image.mainTexture())
        return false;
    // A sprite with a border passes only in a simple or filled image; one without a border passes
    // in an image of any type.
    return image.type() == Engine::ImageType::Simple || image.type() == Engine::ImageType::Filled ||
           !sprite->HasBorder();
}

} // namespace

void ImageExtension::MakePixelPerfect(Engine::Image* image, bool keepScale)
{
    if (!DrawsWholeSprite(*image))
        return;
    image->SetNativeSize();
    if (!keepScale)
        return;
    const Engine::Rect& pixels = image->sprite()->rect();
    if (Engine::RectTransform* rect = image->rectTransform())
        rect->SetSizeDelta(
        {static_cast<float>(EvenSize::Round(pixels.width)), static_cast<float>(EvenSize::Round(pixels.height))});
}

void ImageExtension::ApplyRatio(Engine::Image* image)
{
    if (!DrawsWholeSprite(*image))
        return;
    Engine::RectTransform* rect = image->rectTransform();
    if (!rect)
        return;
    const Engine::Rect& pixels = image->sprite()->rect();
    if (const auto width = EvenSize::WidthForHeight(pixels.width, pixels.height, rect->rect().height))
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, *width);
}

void ImageExtension::ApplySprite(Engine::Image* image, Engine::Sprite* sprite, bool makePixelPerfect, bool keepRatio)
{
    image->SetSprite(sprite);
    if (makePixelPerfect)
        MakePixelPerfect(image, true);
    // The ratio comes last because it reads the height that MakePixelPerfect may just have
    // changed.
    if (keepRatio)
        ApplyRatio(image);
}

} // namespace Qor::Extensions
