#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/image_settings.h"

namespace Engine {

class Sprite;
class VertexHelper;

// At most this many tiles make one tiled image; beyond it the tiles grow, with an error,
// so that a tiny sprite over a huge rectangle cannot exhaust memory.
inline constexpr long maxImageTiles = 16250;

// The sprite's inner part repeated at its own size from the bottom left of the area inside
// the border, rows from the bottom, the last tile of a row or column cut (texture
// coordinates included) at the border. With a border, the left and right edges follow as
// tiles up each side, the bottom and top edges as tiles along, then the four corners
// bottom left, bottom right, top left, top right. Without fillCenter the inner tiles are
// left out.
void FillTiledImage(VertexHelper& mesh, const Rect& rect, const Sprite* sprite, const Color32& color,
                    const ImageSettings& settings);

} // namespace Engine
