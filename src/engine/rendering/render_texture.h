#pragma once

#include "engine/math/color.h"
#include "engine/rendering/render_texture_format.h"
#include "engine/rendering/texture.h"

#include <rttr/registration_friend>

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

// A texture cameras and blits draw into: a size, a depth buffer, a pixel format and how it
// is read. Its pixels (RGBA floats, row 0 at the bottom, six faces for a cube map) are kept
// only in the CPU-pixel mode of Graphics, made on first use; otherwise the texture is a
// description and reads clear, so a recorded frame touches no pixels.
class RenderTexture : public Texture {
    RTTR_ENABLE(Texture)
    RTTR_REGISTRATION_FRIEND
public:
    static constexpr int faceCount = 6;

    // Sides outside 1..maxSize are limited to that range with a warning; a depth other than
    // 0, 16 or 24 bits is made 24 with a warning.
    static RenderTexture* Create(int width, int height, int depthBits = 0,
                                 RenderTextureFormat format = RenderTextureFormat::Default,
                                 RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    static constexpr int maxSize = 8192;

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    RenderTextureReadWrite readWrite() const { return readWrite_; }

    bool useMipMap = false;
    int anisoLevel = 1;
    // Six square faces; the faces follow the engine's order +X, -X, +Y, -Y, +Z, -Z.
    bool isCubemap = false;
    // Never written with a scene or asset.
    bool dontSave = false;

    // Clear outside the texture, on a face it lacks, or without pixels.
    Color GetPixel(int x, int y, int face = 0) const;
    // Quantized to the format. Outside the texture nothing is written; outside the CPU-pixel
    // mode nothing is kept.
    void SetPixel(int x, int y, const Color& color, int face = 0);
    // A whole face, row by row from the bottom, quantized; a list of another length than
    // width x height is refused with a warning.
    void SetPixels(std::span<const Color> pixels, int face = 0);
    // Every pixel of one face, or of all faces with face -1, set to the colour (quantized).
    void Fill(const Color& color, int face = -1);
    Color ReadTexel(int x, int y) const override { return GetPixel(x, y); }

    // True once pixels are kept.
    bool hasPixels() const { return !pixels_.empty(); }

    // The colour as the format keeps it: 8 bits per channel; 5, 6 and 5 bits with alpha 1;
    // or as it is.
    static Color Quantize(const Color& color, RenderTextureFormat format);

    // A texture of the descriptor from the pool of temporaries: a free one of the same
    // size, depth, format and colour space when there is one, else a new one. Its filter is
    // set as asked and its wrap mode to clamp; its pixels are what they were.
    static RenderTexture* GetTemporary(int width, int height, int depthBits = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default,
                                       RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default,
                                       FilterMode filter = FilterMode::Bilinear);
    // Gives a temporary back to the pool. A texture the pool did not lend, or one given back
    // twice, is left alone with a warning.
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporaries lent and not given back.
    static int temporaryLiveCount();

    // The target drawing goes to; null is the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

private:
    // Makes the pixels in the CPU-pixel mode; false outside it.
    bool EnsurePixels();
    std::size_t Index(int x, int y, int face) const;
    int faces() const { return isCubemap ? faceCount : 1; }

    int depth_ = 0;
    RenderTextureFormat format_ = RenderTextureFormat::Default;
    RenderTextureReadWrite readWrite_ = RenderTextureReadWrite::Default;
    int pixelFaces_ = 0;
    std::vector<Color> pixels_;
};

} // namespace Engine
