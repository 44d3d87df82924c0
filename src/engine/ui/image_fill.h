#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/image_settings.h"

namespace Engine {

class Sprite;
class VertexHelper;

// The part of ImageDrawingRect the fill amount uncovers, with texture coordinates cut to
// match. Nothing at fill 0, one whole quad at fill 1. A horizontal or vertical fill is one
// quad grown from its origin's edge. A radial fill turns a ray about its origin (a corner,
// an edge's middle or the centre), the angle measured as if the rectangle were square; the
// uncovered part is a quad per quarter turn: one for Radial90, one per half of the
// rectangle for Radial180, one per quarter of it for Radial360, in the order the ray
// sweeps them. A quad the ray only partly covers has its corners past the ray moved onto
// it, two of them onto one point when the part is a triangle.
void FillFilledImage(VertexHelper& mesh, const Rect& rect, const Vector2& pivot, const Sprite* sprite,
                     const Color32& color, const ImageSettings& settings);

} // namespace Engine
