/*
 * Converts atlas entries, measured from the top, to pixel and texture coordinates measured from
 * the bottom.
 */
#include "engine/ui/widgets/atlas_texture_rect.h"

namespace Engine::Widgets {

Rect TextureRect(const AtlasSprite& entry, const Texture* texture)
{
    const float textureHeight = texture ? static_cast<float>(texture->height()) : static_cast<float>(entry.height);
    // The lower edge is y + height from the top: in a texture 256 high, an entry at y 10 with
    // height 20 starts at 256 - 30 = 226.
    return {static_cast<float>(entry.x), textureHeight - static_cast<float>(entry.y + entry.height),
            static_cast<float>(entry.width), static_cast<float>(entry.height)};
}

Vector4 TextureUV(const AtlasSprite& entry, const Texture* texture)
{
    // An empty texture is answered like a missing one, which avoids dividing by zero.
    if (!texture || texture->width() < 1 || texture->height() < 1)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const Rect pixels = TextureRect(entry, texture);
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    return {pixels.xMin() / w, pixels.yMin() / h, pixels.xMax() / w, pixels.yMax() / h};
}

} // namespace Engine::Widgets
