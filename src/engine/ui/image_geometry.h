#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/ui/image_settings.h"

#include <optional>

namespace Engine {

class Sprite;
class VertexHelper;

// The geometry of a canvas image, as functions of its rectangle (in the graphic's own
// space), the pivot of that rectangle, its sprite, colour and settings. Each fills the
// VertexHelper in place of what it held. Quads run bottom left, top left, top right,
// bottom right. Without a sprite the rectangle is drawn whole with texture coordinates
// 0..1, and sliced and tiled images have no border.

// Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference
// (100 when that is not a positive number); 1 without a sprite.
float ImagePixelsPerUnit(const Sprite* sprite, float referencePixelsPerUnit);

// The size that shows the sprite's rectangle at its pixels per unit; nothing without a sprite.
std::optional<Vector2> ImageNativeSize(const Sprite* sprite, float referencePixelsPerUnit);

// The part of the rectangle a simple or filled image covers, as (xMin, yMin, xMax, yMax):
// the whole of it, or with preserveAspect the largest part of the sprite's proportions,
// placed toward the pivot along the axis it does not fill.
Vector4 ImageDrawingRect(const Rect& rect, const Vector2& pivot, const Sprite* sprite, bool preserveAspect);

// The sprite's border in canvas units (left, bottom, right, top), each axis scaled down
// together where the rectangle is smaller than its two sides.
Vector4 ImageBorderInside(const Sprite* sprite, const Rect& rect, float pixelsPerUnit);

// One quad over ImageDrawingRect with the sprite's texture coordinates.
void FillSimpleImage(VertexHelper& mesh, const Rect& rect, const Vector2& pivot, const Sprite* sprite,
                     const Color32& color, bool preserveAspect);

// Nine quads in columns from the left, each column from the bottom, split at the border;
// without fillCenter the middle one is left out. A sprite without a border is drawn simple.
void FillSlicedImage(VertexHelper& mesh, const Rect& rect, const Sprite* sprite, const Color32& color,
                     const ImageSettings& settings);

// The image of the settings' type.
void FillImage(VertexHelper& mesh, const Rect& rect, const Vector2& pivot, const Sprite* sprite, const Color& color,
               const ImageSettings& settings);

} // namespace Engine
