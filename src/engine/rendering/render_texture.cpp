/*
 * Keeps a render texture as a description with an optional pixel buffer, pools temporary textures
 * and holds the current target. SetPixel, SetPixels and Fill go through EnsurePixels, which makes
 * the buffer on the first write, and Quantize, so stored colours already have the format's
 * precision. GetPixel makes no buffer and reads what is there. GetTemporary and ReleaseTemporary
 * share a list whose lent flag says whether a texture is free. The pool and the target belong to
 * the current runtime.
 */
#include "engine/rendering/render_texture.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/rendering/graphics.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

// The textures made for GetTemporary, both lent and free. A texture stays listed after its
// release, which is what makes it reusable; entries of destroyed textures remain until the next
// GetTemporary drops them.
struct TemporaryPool {
    struct Entry {
        Handle<RenderTexture> texture;
        bool lent = false;
    };
    std::vector<Entry> entries;
};

struct ActiveTarget {
    Handle<RenderTexture> texture;
};

TemporaryPool& Pool() { return Runtime::Current().Service<TemporaryPool>(); }

// Clamps a side and warns when that changed it: 0 becomes 1 and 10000 becomes 8192. The result is
// at least 1, so width times height is not zero.
int LimitedSide(int side, const char* what)
{
    const int limited = Mathf::Clamp(side, 1, RenderTexture::maxSize);
    if (limited != side)
        Log::Warning(std::string("RenderTexture: ") + what + " " + std::to_string(side) + " is outside 1.." +
                     std::to_string(RenderTexture::maxSize) + "; it is made " + std::to_string(limited));
    return limited;
}

int SupportedDepth(int bits)
{
    if (bits == 0 || bits == 16 || bits == 24)
        return bits;
    Log::Warning("RenderTexture: a depth of " + std::to_string(bits) + " bits is not one of 0, 16 or 24; it is made 24");
    return 24;
}

// Rounds a channel to the nearest of steps + 1 even levels from 0 to 1. With 31 steps, 0.5 becomes
// 15.5, rounds to 16 and is kept as 16/31, about 0.516.
float Steps(float channel, float steps) { return std::round(Mathf::Clamp01(channel) * steps) / steps; }

} // namespace

RenderTexture* RenderTexture::Create(int width, int height, int depthBits, RenderTextureFormat format,
                                     RenderTextureReadWrite readWrite)
{
    auto* texture = DataAsset::Create<RenderTexture>();
    texture->width_ = LimitedSide(width, "width");
    texture->height_ = LimitedSide(height, "height");
    texture->depth_ = SupportedDepth(depthBits);
    texture->format_ = format;
    texture->readWrite_ = readWrite;
    return texture;
}

Color RenderTexture::Quantize(const Color& color, RenderTextureFormat format)
{
    switch (format) {
    case RenderTextureFormat::ARGBFloat:
        return color;
    case RenderTextureFormat::RGB565:
        return {Steps(color.r, 31.0f), Steps(color.g, 63.0f), Steps(color.b, 31.0f), 1.0f};
    case RenderTextureFormat::Default:
    case RenderTextureFormat::ARGB32:
        break;
    }
    return {Steps(color.r, 255.0f), Steps(color.g, 255.0f), Steps(color.b, 255.0f), Steps(color.a, 255.0f)};
}

bool RenderTexture::EnsurePixels()
{
    if (!Graphics::cpuPixels())
        return false;
    // Switching isCubemap after pixels exist changes the face count, so the buffer is made again
    // at the new size and its former contents are lost. The clear colour goes through Quantize
    // too, so an RGB565 buffer starts with alpha 1.
    if (pixelFaces_ != faces() || pixels_.empty()) {
        pixelFaces_ = faces();
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                           static_cast<std::size_t>(pixelFaces_),
                       Quantize(Color::clear, format_));
    }
    return true;
}

// Pixels lie face after face, and row after row within a face. In a 4x4 cube map, x 3, y 2 of face
// 1 is (1 * 4 + 2) * 4 + 3 = 27. The caller must have checked the ranges.
std::size_t RenderTexture::Index(int x, int y, int face) const
{
    return (static_cast<std::size_t>(face) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y)) *
               static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}

Color RenderTexture::GetPixel(int x, int y, int face) const
{
    // Checked against pixelFaces_, the faces the buffer really has, because isCubemap may have
    // changed since it was made and a const read cannot remake it.
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_ || face < 0 || face >= pixelFaces_)
        return Color::clear;
    return pixels_[Index(x, y, face)];
}

void RenderTexture::SetPixel(int x, int y, const Color& color, int face)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || face < 0 || face >= faces()) {
        Log::Warning("RenderTexture '" + name() + "': the pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                         ") of face " + std::to_string(face) + " is outside the texture",
                     this);
        return;
    }
    if (EnsurePixels())
        pixels_[Index(x, y, face)] = Quantize(color, format_);
}

void RenderTexture::SetPixels(std::span<const Color> pixels, int face)
{
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (pixels.size() != count || face < 0 || face >= faces()) {
        Log::Warning("RenderTexture '" + name() + "': " + std::to_string(pixels.size()) + " pixels for face " +
                         std::to_string(face) + " of a " + std::to_string(width_) + "x" + std::to_string(height_) +
                         " texture; none is written",
                     this);
        return;
    }
    if (!EnsurePixels())
        return;
    std::transform(pixels.begin(), pixels.end(), pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, 0, face)),
                   [&](const Color& c) { return Quantize(c, format_); });
}

void RenderTexture::Fill(const Color& color, int face)
{
    if (!EnsurePixels())
        return;
    const Color value = Quantize(color, format_);
    // Any negative face means all of them. A face past the last is ignored below without a
    // warning, unlike in SetPixel.
    if (face < 0) {
        std::fill(pixels_.begin(), pixels_.end(), value);
        return;
    }
    if (face >= pixelFaces_)
        return;
    const auto begin = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, 0, face));
    std::fill(begin, begin + static_cast<std::ptrdiff_t>(width_) * height_, value);
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits, RenderTextureFormat format,
                                           RenderTextureReadWrite readWrite, FilterMode filter)
{
    // Limited first, so that a request out of range finds the texture made for it before.
    width = LimitedSide(width, "width");
    height = LimitedSide(height, "height");
    depthBits = SupportedDepth(depthBits);
    auto& pool = Pool();
    // Drops destroyed textures first, so the loop below can use an entry's pointer without a null
    // check.
    std::erase_if(pool.entries, [](const TemporaryPool::Entry& e) { return !e.texture; });
    RenderTexture* found = nullptr;
    for (auto& entry : pool.entries) {
        RenderTexture* t = entry.texture.Get();
        // Filter and wrap mode are not compared because they are set again below, for a reused
        // texture as for a new one. A pooled texture that has been turned into a cube map is
        // passed over.
        if (!entry.lent && t->width_ == width && t->height_ == height && t->depth_ == depthBits &&
            t->format_ == format && t->readWrite_ == readWrite && !t->isCubemap) {
            entry.lent = true;
            found = t;
            break;
        }
    }
    if (!found) {
        found = Create(width, height, depthBits, format, readWrite);
        found->SetName("TempBuffer " + std::to_string(pool.entries.size()));
        found->dontSave = true;
        pool.entries.push_back({Handle<RenderTexture>(found), true});
    }
    found->filterMode = filter;
    found->wrapMode = TextureWrapMode::Clamp;
    return found;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture)
{
    if (!texture)
        return;
    for (auto& entry : Pool().entries) {
        if (entry.texture.Get() != texture)
            continue;
        if (!entry.lent)
            Log::Warning("RenderTexture '" + texture->name() + "' was given back to the temporary pool twice", texture);
        entry.lent = false;
        return;
    }
    Log::Warning("RenderTexture '" + texture->name() + "' is not a temporary; it is not given back", texture);
}

int RenderTexture::temporaryLiveCount()
{
    int live = 0;
    // A lent texture that was destroyed may still have an entry, so the handle is tested as well.
    for (const auto& entry : Pool().entries)
        live += entry.lent && entry.texture ? 1 : 0;
    return live;
}

RenderTexture* RenderTexture::active() { return Runtime::Current().Service<ActiveTarget>().texture.Get(); }

void RenderTexture::SetActive(RenderTexture* texture)
{
    Runtime::Current().Service<ActiveTarget>().texture = Handle<RenderTexture>(texture);
}

} // namespace Engine
