#pragma once

#include "engine/math/color.h"
#include "engine/rendering/render_texture_format.h"

#include <span>
#include <vector>

namespace Engine::Desktop {

// A GL framebuffer with one colour texture of a render texture's size and format: 8 bits per
// channel, 5-6-5 bits, or a float per channel. Needs a current GL context for its whole life.
class GlRenderTarget {
public:
    GlRenderTarget(int width, int height, RenderTextureFormat format);
    ~GlRenderTarget();
    GlRenderTarget(GlRenderTarget&& other) noexcept;
    GlRenderTarget& operator=(GlRenderTarget&& other) noexcept;
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    RenderTextureFormat format() const { return format_; }
    unsigned int texture() const { return texture_; }
    unsigned int framebuffer() const { return framebuffer_; }
    // False when the driver cannot draw into the format (logged once when made).
    bool complete() const { return complete_; }

    // Binds the framebuffer for drawing, over its whole size.
    void BindForDrawing() const;
    // Width × height pixels, rows from the bottom, as the format keeps them.
    void Upload(std::span<const Color> pixels);
    std::vector<Color> Read() const;

private:
    void Free();

    int width_ = 0;
    int height_ = 0;
    RenderTextureFormat format_ = RenderTextureFormat::Default;
    unsigned int texture_ = 0;
    unsigned int framebuffer_ = 0;
    bool complete_ = false;
};

} // namespace Engine::Desktop
