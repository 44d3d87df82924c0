#pragma once

#include "engine/core/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/rendering/render_texture_format.h"

#include <rttr/registration_friend>

namespace Engine {

// An image that materials and the GUI draw with. Headless: the pixels are kept where
// the kind of texture keeps them, nothing is uploaded.
class Texture : public DataAsset {
    RTTR_ENABLE(DataAsset)
    RTTR_REGISTRATION_FRIEND
public:
    int width() const { return width_; }
    int height() const { return height_; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    // The texel at integer coordinates, row 0 at the bottom; the coordinates are inside the
    // texture. A kind of texture without pixels in memory reads clear.
    virtual Color ReadTexel(int x, int y) const;

    // The colour at (u, v), 0..1 across the texture, read with the filter and wrap mode.
    // Texel centres lie at ((x + 0.5) / width, (y + 0.5) / height). Without mip levels
    // trilinear reads as bilinear.
    Color Sample(float u, float v) const;
    Color Sample(const Vector2& uv) const { return Sample(uv.x, uv.y); }

protected:
    int width_ = 0;
    int height_ = 0;

private:
    Color WrappedTexel(int x, int y) const;
};

} // namespace Engine
