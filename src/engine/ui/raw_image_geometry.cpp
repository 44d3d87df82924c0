/*
 * Computes the quad and the natural pixel size of a textured image, without keeping any state.
 */
#include "engine/ui/raw_image_geometry.h"

#include "engine/rendering/texture.h"
#include "engine/ui/image_quad.h"
#include "engine/ui/vertex_helper.h"

namespace Engine {

void FillRawImage(VertexHelper& mesh, const Rect& rect, const Rect& uvRect, const Color& color)
{
    mesh.Clear();
    AddImageQuad(mesh, {rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax()},
                 {uvRect.xMin(), uvRect.yMin(), uvRect.xMax(), uvRect.yMax()}, Color32(color));
}

std::optional<Vector2> RawImageNativeSize(const Texture* texture, const Rect& uvRect)
{
    if (!texture)
        return std::nullopt;
    // A texture 256 pixels wide with a uv width of 0.5 gives 128; a uv width of 2, which repeats a
    // tiling texture, gives 512.
    return Vector2{static_cast<float>(Mathf::RoundToInt(static_cast<float>(texture->width()) * uvRect.width)),
                   static_cast<float>(Mathf::RoundToInt(static_cast<float>(texture->height()) * uvRect.height))};
}

} // namespace Engine
