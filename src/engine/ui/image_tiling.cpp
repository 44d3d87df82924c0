/*
 * Builds the quads of a tiled image. FillTiledImage derives the tile size from the sprite and the
 * inner area from the fitted border, counts the tiles per axis, and lets LimitTiles enlarge them
 * when there are too many. TileSpan then gives the position and texture end of a tile along one
 * axis, and the centre and the edges both use it. The limit has to be applied before the counts
 * are used as loop bounds.
 */
#include "engine/ui/image_tiling.h"

#include "engine/core/log.h"
#include "engine/rendering/sprite.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/image_quad.h"
#include "engine/ui/vertex_helper.h"

#include <cmath>
#include <string>

namespace Engine {
namespace {

// Tiles of the size that cover the extent; a last tile that would stick out by less than
// this share of a tile is not started, so that rounding leaves no sliver.
constexpr double sliver = 1e-4;

// An extent 3.3 tiles long gives 4, the last one cut; 3.00005 tiles gives 3, as the excess is
// below the sliver share. A positive extent still gets at least one tile. The negated comparisons
// also send NaN to 0.
double TileCount(float extent, float tile)
{
    if (!(extent > 0.0f) || !(tile > 0.0f))
        return 0.0;
    const double q = static_cast<double>(extent) / tile;
    const double n = std::ceil(q);
    return n > 1.0 && q - (n - 1.0) < sliver ? n - 1.0 : n;
}

struct Tiling {
    float width;
    float height;
    double across;
    double up;
};

// A border adds two columns and two rows: 4 x 3 tiles count as 6 x 5 = 30, which is 12 inner, 6
// side, 8 top and bottom, and 4 corners. The inner tiles are counted even when the centre is not
// drawn.
double TileTotal(const Tiling& t, bool border) { return border ? (t.across + 2.0) * (t.up + 2.0) : t.across * t.up; }

// Grows the tiles until the image needs at most maxImageTiles of them.
void LimitTiles(Tiling& t, float areaWidth, float areaHeight, bool border)
{
    const double wanted = TileTotal(t, border);
    if (wanted <= static_cast<double>(maxImageTiles))
        return;
    Log::Error("Image: a tiled image needs " + std::to_string(static_cast<long long>(wanted)) +
               " tiles, more than " + std::to_string(maxImageTiles) + "; its tiles are drawn larger");
    for (int attempt = 0; attempt < 32 && TileTotal(t, border) > static_cast<double>(maxImageTiles); ++attempt) {
        // The count falls with the area of a tile, hence the square root. For 260 x 250 tiles
        // without a border, 65000 / 16250 = 4, so the sides double and 130 x 125 = 16250 remain.
        // Rounding up and the border tiles can leave the total too high, so the step repeats.
        const float grow = static_cast<float>(std::sqrt(TileTotal(t, border) / static_cast<double>(maxImageTiles)));
        t.width *= grow;
        t.height *= grow;
        t.across = TileCount(areaWidth, t.width);
        t.up = TileCount(areaHeight, t.height);
    }
    // If growing did not suffice, one tile covers the whole area; an axis without extent gets
    // none.
    if (TileTotal(t, border) > static_cast<double>(maxImageTiles))
        t = {areaWidth, areaHeight, TileCount(areaWidth, areaWidth), TileCount(areaHeight, areaHeight)};
}

// Tile i of count along an axis from start, of the size, the last one ending at end; the
// texture coordinate where it ends, cut in proportion when the tile is.
struct Span {
    float low;
    float high;
    // The low coordinate is not stored, because a tile starts at the low end of the texture range.
    float uvHigh;
};

Span TileSpan(long i, long count, float start, float size, float end, float uvLow, float uvHigh)
{
    const float low = start + static_cast<float>(i) * size;
    // Ending the last tile exactly at the end absorbs rounding and any sliver that TileCount
    // dropped.
    const float high = i == count - 1 ? end : low + size;
    // With tiles of 30 over 0 to 100, the last runs from 90 to 100 and shows a third of the
    // texture. A last tile stretched over a dropped sliver is slightly longer than its size, so
    // the share is capped at 1.
    const float share = Mathf::Min((high - low) / size, 1.0f);
    return {low, high, uvLow + (uvHigh - uvLow) * share};
}

} // namespace

void FillTiledImage(VertexHelper& mesh, const Rect& rect, const Sprite* sprite, const Color32& color,
                    const ImageSettings& settings)
{
    mesh.Clear();
    const float ppu = ImagePixelsPerUnit(sprite, settings.referencePixelsPerUnit);
    const Vector4 outer = sprite ? sprite->outerUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
    const Vector4 inner = sprite ? sprite->innerUV() : outer;
    const bool hasBorder = sprite && sprite->HasBorder();

    Tiling tiling{0.0f, 0.0f, 0.0, 0.0};
    if (sprite) {
        const Vector4& pixels = sprite->border();
        // The tile size uses the sprite's full border, not the one shrunk to the rectangle: 64
        // pixels with borders of 8 at 1 pixel per unit gives 48.
        tiling.width = (sprite->rect().width - pixels.x - pixels.z) / ppu;
        tiling.height = (sprite->rect().height - pixels.y - pixels.w) / ppu;
    }
    const Vector4 border = ImageBorderInside(sprite, rect, ppu);
    // The area inside the border, from the rectangle's bottom left.
    const float xMin = border.x;
    const float xMax = rect.width - border.z;
    const float yMin = border.y;
    const float yMax = rect.height - border.w;
    // Without a sprite, or when its border leaves no inner part, a single tile spans the area.
    if (!(tiling.width > 0.0f))
        tiling.width = xMax - xMin;
    if (!(tiling.height > 0.0f))
        tiling.height = yMax - yMin;
    tiling.across = TileCount(xMax - xMin, tiling.width);
    tiling.up = TileCount(yMax - yMin, tiling.height);
    // The counts stay double until they are limited, so a huge count is not converted to long.
    LimitTiles(tiling, xMax - xMin, yMax - yMin, hasBorder);
    const long across = static_cast<long>(tiling.across);
    const long up = static_cast<long>(tiling.up);

    const float x0 = rect.xMin();
    const float y0 = rect.yMin();
    // The spans are measured from the rectangle's bottom left corner; its origin is added here.
    const auto quad = [&](float left, float bottom, float right, float top, const Vector4& uv) {
        AddImageQuad(mesh, {x0 + left, y0 + bottom, x0 + right, y0 + top}, uv, color);
    };
    const auto column = [&](long i) { return TileSpan(i, across, xMin, tiling.width, xMax, inner.x, inner.z); };
    const auto row = [&](long j) { return TileSpan(j, up, yMin, tiling.height, yMax, inner.y, inner.w); };

    if (settings.fillCenter)
        for (long j = 0; j < up; ++j) {
            const Span y = row(j);
            for (long i = 0; i < across; ++i) {
                const Span x = column(i);
                quad(x.low, y.low, x.high, y.high, {inner.x, inner.y, x.uvHigh, y.uvHigh});
            }
        }
    if (!hasBorder)
        return;
    // The edges reuse the spans of the inner rows and columns, so their seams line up with the
    // inner tiles.
    for (long j = 0; j < up; ++j) {
        const Span y = row(j);
        quad(0.0f, y.low, xMin, y.high, {outer.x, inner.y, inner.x, y.uvHigh});
        quad(xMax, y.low, rect.width, y.high, {inner.z, inner.y, outer.z, y.uvHigh});
    }
    for (long i = 0; i < across; ++i) {
        const Span x = column(i);
        quad(x.low, 0.0f, x.high, yMin, {inner.x, outer.y, x.uvHigh, inner.y});
        quad(x.low, yMax, x.high, rect.height, {inner.x, inner.w, x.uvHigh, outer.w});
    }
    // The corners do not depend on the counts and are drawn even when no tile fits between the
    // borders.
    quad(0.0f, 0.0f, xMin, yMin, {outer.x, outer.y, inner.x, inner.y});
    quad(xMax, 0.0f, rect.width, yMin, {inner.z, outer.y, outer.z, inner.y});
    quad(0.0f, yMax, xMin, rect.height, {outer.x, inner.w, inner.x, outer.w});
    quad(xMax, yMax, rect.width, rect.height, {inner.z, inner.w, outer.z, outer.w});
}

} // namespace Engine
