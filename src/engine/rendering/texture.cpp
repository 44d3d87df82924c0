/*
 * Reads a colour from a texture at normalized coordinates. Sample scales them to texels and takes
 * one texel or blends four; each goes through WrappedTexel, which brings the coordinates into
 * range before the virtual ReadTexel sees them.
 */
#include "engine/rendering/texture.h"

#include "engine/math/mathf.h"

#include <cmath>

namespace Engine {
namespace {

int Wrap(int i, int size, TextureWrapMode mode)
{
    if (mode == TextureWrapMode::Clamp)
        return Mathf::Clamp(i, 0, size - 1);
    // The remainder keeps the sign of i: -1 in a size of 4 gives -1, which is moved up to 3.
    const int r = i % size;
    return r < 0 ? r + size : r;
}

} // namespace

Color Texture::ReadTexel(int, int) const { return Color::clear; }

Color Texture::WrappedTexel(int x, int y) const
{
    return ReadTexel(Wrap(x, width_, wrapMode), Wrap(y, height_, wrapMode));
}

Color Texture::Sample(float u, float v) const
{
    if (width_ < 1 || height_ < 1)
        return Color::clear;
    const float x = u * static_cast<float>(width_);
    const float y = v * static_cast<float>(height_);
    if (filterMode == FilterMode::Point)
        return WrappedTexel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    // Between the centres of the four nearest texels.
    const float fx = x - 0.5f;
    const float fy = y - 0.5f;
    // Floor, not a plain cast, which would turn -0.5 into 0. At u = 0 and width 4, fx is -0.5, so
    // x0 is -1 and tx 0.5.
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    const Color bottom = Color::LerpUnclamped(WrappedTexel(x0, y0), WrappedTexel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(WrappedTexel(x0, y0 + 1), WrappedTexel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

} // namespace Engine
