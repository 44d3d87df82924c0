/*
 * Owns a colour texture and the framebuffer that draws into it. The constructor makes both and
 * records whether the driver accepts the pair; drawing, uploads and reads then work on those two
 * GL names. A move hands the names over and leaves zeros behind, so that one object alone deletes
 * them. Pixels travel as four floats whatever the storage format, and GL converts them.
 */
#include "engine/platform/desktop/gl/gl_render_target.h"

#include "engine/core/log.h"

#include <epoxy/gl.h>

#include <string>
#include <utility>

namespace Engine::Desktop {
namespace {

GLenum InternalFormat(RenderTextureFormat format)
{
    switch (format) {
    case RenderTextureFormat::RGB565:
        return GL_RGB565;
    case RenderTextureFormat::ARGBFloat:
        return GL_RGBA32F;
    case RenderTextureFormat::Default:
    case RenderTextureFormat::ARGB32:
        break;
    }
    return GL_RGBA8;
}

// No pixels are passed at allocation, so this only has to be a layout GL accepts beside the
// internal format.
GLenum Layout(RenderTextureFormat format) { return format == RenderTextureFormat::RGB565 ? GL_RGB : GL_RGBA; }

} // namespace

GlRenderTarget::GlRenderTarget(int width, int height, RenderTextureFormat format)
    : width_(width), height_(height), format_(format)
{
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The sampler of each pass sets the filter and wrap; these only make the texture complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The null data allocates storage with undefined contents, so the target must be drawn into,
    // cleared or uploaded to before its pixels mean anything.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(InternalFormat(format)), width, height, 0, Layout(format), GL_FLOAT,
                 nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Back to the window's framebuffer, or later draws that bind nothing would land in this
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete_)
        Log::Warning("GL renderer: a " + std::to_string(width) + " x " + std::to_string(height) +
                     " render target of this format cannot be drawn into; its passes are skipped");
}

GlRenderTarget::~GlRenderTarget() { Free(); }

GlRenderTarget::GlRenderTarget(GlRenderTarget&& other) noexcept
    : width_(other.width_), height_(other.height_), format_(other.format_), texture_(std::exchange(other.texture_, 0)),
      framebuffer_(std::exchange(other.framebuffer_, 0)), complete_(std::exchange(other.complete_, false))
{
}

GlRenderTarget& GlRenderTarget::operator=(GlRenderTarget&& other) noexcept
{
    // Without this test, a self-assignment would delete the names it is about to keep.
    if (this != &other) {
        Free();
        width_ = other.width_;
        height_ = other.height_;
        format_ = other.format_;
        texture_ = std::exchange(other.texture_, 0);
        framebuffer_ = std::exchange(other.framebuffer_, 0);
        complete_ = std::exchange(other.complete_, false);
    }
    return *this;
}

void GlRenderTarget::Free()
{
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
    if (texture_)
        glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
}

void GlRenderTarget::BindForDrawing() const
{
    // The viewport belongs to the context, not to the framebuffer, so without setting it here the
    // previous target's size would carry over.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void GlRenderTarget::Upload(std::span<const Color> pixels)
{
    static_assert(sizeof(Color) == 4 * sizeof(float), "a Color is four packed floats");
    // GL reads width × height pixels however short the span is, so another count is ignored: a 4 ×
    // 2 target takes exactly 8.
    if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
        return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL converts the floats to the texture's own format, as a draw into it would.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_FLOAT, &pixels.front().r);
}

std::vector<Color> GlRenderTarget::Read() const
{
    std::vector<Color> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    // An incomplete target still gives the full count of pixels, all default colours, so a caller
    // can index the result.
    if (pixels.empty() || !complete_)
        return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_FLOAT, &pixels.front().r);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

} // namespace Engine::Desktop
