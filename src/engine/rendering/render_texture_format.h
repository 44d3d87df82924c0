#pragma once

namespace Engine {

// How a render texture keeps its pixels. Default is the device's usual colour format,
// 8 bits per channel.
enum class RenderTextureFormat {
    Default,
    ARGB32,    // 8 bits per channel
    RGB565,    // 5, 6 and 5 bits of colour, no alpha (reads 1)
    ARGBFloat, // a float per channel
};

// Whether a render texture's colours are linear or sRGB-encoded; Default follows the project.
enum class RenderTextureReadWrite {
    Default,
    Linear,
    sRGB,
};

// How a texture is read between its texels.
enum class FilterMode {
    Point,     // the nearest texel
    Bilinear,  // the four nearest texels, weighted
    Trilinear, // bilinear between mip levels as well
};

// How a texture is read outside 0..1.
enum class TextureWrapMode {
    Repeat,
    Clamp,
};

} // namespace Engine
