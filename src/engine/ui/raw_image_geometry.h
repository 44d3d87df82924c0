#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

#include <optional>

namespace Engine {

class Texture;
class VertexHelper;

// The geometry of a canvas image showing a texture: one quad over the rectangle, bottom
// left, top left, top right, bottom right, with the uv rectangle's corners laid on it.
// The texture itself is only drawn with, so the quad does not depend on it.
void FillRawImage(VertexHelper& mesh, const Rect& rect, const Rect& uvRect, const Color& color);

// The texture's size in pixels times the uv rectangle's size, each rounded to a whole
// number; nothing without a texture.
std::optional<Vector2> RawImageNativeSize(const Texture* texture, const Rect& uvRect);

} // namespace Engine
