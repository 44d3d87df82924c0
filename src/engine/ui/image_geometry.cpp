/*
 * Turns an image's rectangle, sprite and settings into textured quads on a VertexHelper. FillImage
 * converts the colour once and picks the builder by image type; the simple and sliced builders are
 * defined here. Both start by clearing the mesh, so a call replaces the geometry of the one
 * before. The measuring functions keep no state and are shared: the tiled builder uses
 * ImagePixelsPerUnit and ImageBorderInside as the sliced one does, so their borders come out the
 * same size.
 */
#include "engine/ui/image_geometry.h"

#include "engine/rendering/sprite.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/image_quad.h"
#include "engine/ui/image_tiling.h"
#include "engine/ui/vertex_helper.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Engine {
namespace {

constexpr Vector4 wholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

// Both sides of one axis scaled down together to fit the extent.
void FitSides(float& low, float& high, float extent)
{
    const float sum = low + high;
    // Sides of 20 and 40 in an extent of 30 are scaled by 30 / 60 = 0.5 to 10 and 20, so they meet
    // without overlapping. A negative extent counts as 0 and collapses both; the test for a
    // positive sum keeps the division away from zero.
    if (sum > 0.0f && sum > extent) {
        const float scale = Mathf::Max(extent, 0.0f) / sum;
        low *= scale;
        high *= scale;
    }
}

} // namespace

float ImagePixelsPerUnit(const Sprite* sprite, float referencePixelsPerUnit)
{
    if (!sprite)
        return 1.0f;
    // The fallback keeps the divisor positive and finite. A sprite of 200 pixels per unit over a
    // reference of 100 gives 2.
    const float reference = referencePixelsPerUnit > 0.0f && std::isfinite(referencePixelsPerUnit)
                                ? referencePixelsPerUnit
                                : Sprite::defaultPixelsPerUnit;
    return sprite->pixelsPerUnit() / reference;
}

std::optional<Vector2> ImageNativeSize(const Sprite* sprite, float referencePixelsPerUnit)
{
    if (!sprite)
        return std::nullopt;
    // At 2 sprite pixels per canvas unit, a 200 x 100 sprite comes out as 100 x 50.
    return sprite->rect().size() / ImagePixelsPerUnit(sprite, referencePixelsPerUnit);
}

Vector4 ImageDrawingRect(const Rect& rect, const Vector2& pivot, const Sprite* sprite, bool preserveAspect)
{
    Rect r = rect;
    // An empty sprite or rectangle keeps the whole rectangle, since its proportions would mean
    // dividing by zero.
    if (preserveAspect && sprite && sprite->rect().width > 0.0f && sprite->rect().height > 0.0f &&
        rect.width > 0.0f && rect.height > 0.0f) {
        const float spriteRatio = sprite->rect().width / sprite->rect().height;
        // A 200 x 100 sprite has ratio 2; in a 100 x 100 rectangle its height becomes 50, and a
        // pivot of 0.5 moves it up by half of the 50 left over, 25.
        if (spriteRatio > rect.width / rect.height) {
            r.height = rect.width / spriteRatio;
            r.y += (rect.height - r.height) * pivot.y;
        } else {
            r.width = rect.height * spriteRatio;
            r.x += (rect.width - r.width) * pivot.x;
        }
    }
    return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

Vector4 ImageBorderInside(const Sprite* sprite, const Rect& rect, float pixelsPerUnit)
{
    if (!sprite)
        return Vector4::zero;
    Vector4 border = sprite->border() / pixelsPerUnit;
    // x and z are the two sides of the horizontal axis, y and w those of the vertical, so one axis
    // can shrink while the other keeps its size.
    FitSides(border.x, border.z, rect.width);
    FitSides(border.y, border.w, rect.height);
    return border;
}

void FillSimpleImage(VertexHelper& mesh, const Rect& rect, const Vector2& pivot, const Sprite* sprite,
                     const Color32& color, bool preserveAspect)
{
    mesh.Clear();
    AddImageQuad(mesh, ImageDrawingRect(rect, pivot, sprite, preserveAspect), sprite ? sprite->outerUV() : wholeTexture,
                 color);
}

void FillSlicedImage(VertexHelper& mesh, const Rect& rect, const Sprite* sprite, const Color32& color,
                     const ImageSettings& settings)
{
    if (!sprite || !sprite->HasBorder()) {
        // The pivot has no effect when the aspect is not preserved, so an empty one is passed.
        FillSimpleImage(mesh, rect, {}, sprite, color, false);
        return;
    }
    mesh.Clear();
    const Vector4 border = ImageBorderInside(sprite, rect, ImagePixelsPerUnit(sprite, settings.referencePixelsPerUnit));
    const Vector4 outer = sprite->outerUV();
    const Vector4 inner = sprite->innerUV();
    // Four cut lines per axis bound three cells. A width of 100 from 0 with borders of 10 is cut
    // at 0, 10, 90 and 100. The texture cuts below come from the sprite unchanged, so a border
    // shrunk to fit squeezes its texture instead of cropping it.
    const std::array<float, 4> xs{rect.xMin(), rect.xMin() + border.x, rect.xMax() - border.z, rect.xMax()};
    const std::array<float, 4> ys{rect.yMin(), rect.yMin() + border.y, rect.yMax() - border.w, rect.yMax()};
    const std::array<float, 4> us{outer.x, inner.x, inner.z, outer.z};
    const std::array<float, 4> vs{outer.y, inner.y, inner.w, outer.w};
    for (std::size_t x = 0; x < 3; ++x)
        for (std::size_t y = 0; y < 3; ++y) {
            if (!settings.fillCenter && x == 1 && y == 1)
                continue;
            AddImageQuad(mesh, {xs[x], ys[y], xs[x + 1], ys[y + 1]}, {us[x], vs[y], us[x + 1], vs[y + 1]}, color);
        }
}

void FillImage(VertexHelper& mesh, const Rect& rect, const Vector2& pivot, const Sprite* sprite, const Color& color,
               const ImageSettings& settings)
{
    const Color32 color32(color);
    switch (settings.type) {
    case ImageType::Sliced: FillSlicedImage(mesh, rect, sprite, color32, settings); break;
    case ImageType::Tiled: FillTiledImage(mesh, rect, sprite, color32, settings); break;
    case ImageType::Filled: FillFilledImage(mesh, rect, pivot, sprite, color32, settings); break;
    case ImageType::Simple:
    // A type value outside the enum is drawn as a simple image too.
    default: FillSimpleImage(mesh, rect, pivot, sprite, color32, settings.preserveAspect); break;
    }
}

} // namespace Engine
