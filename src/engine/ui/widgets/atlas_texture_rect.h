#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector4.h"
#include "engine/rendering/texture.h"
#include "engine/ui/widgets/atlas_sprite.h"

namespace Engine::Widgets {

// An atlas entry's pixel rectangle counted from the texture's bottom, as engine sprites and
// texture coordinates count; atlas entries count from its top. Without a texture the entry's
// own height stands for the texture's.
Rect TextureRect(const AtlasSprite& entry, const Texture* texture);

// The same rectangle in texture coordinates (xMin, yMin, xMax, yMax); the whole texture
// without one, as an engine sprite answers.
Vector4 TextureUV(const AtlasSprite& entry, const Texture* texture);

} // namespace Engine::Widgets
