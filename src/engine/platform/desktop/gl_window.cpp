/*
 * Opens an SDL window with an OpenGL 3.3 core context, presents its frames and reads its pixels
 * back. The constructor goes from video to window to context and stops at the first failure,
 * leaving the reason in error_. What was set up to that point tells the destructor what to undo.
 */
#include "engine/platform/desktop/gl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

namespace Engine::Desktop {

GlWindow::GlWindow(const WindowOptions& options)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no video: ") + SDL_GetError();
        return;
    }
    videoStarted_ = true;
    // SDL picks the window's pixel format from these attributes, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // With high DPI allowed, the drawable can have more pixels than the requested size, so the
    // pixel getters ask SDL for the drawable's size.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        error_ = std::string("no window: ") + SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // True only when vsync was asked for and the driver accepted it. Otherwise the interval is set
    // to 0 outright, as the driver's default may differ.
    vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync_)
        SDL_GL_SetSwapInterval(0);
}

GlWindow::~GlWindow()
{
    // Taken down in reverse order: the context needs its window, and the window needs the video
    // subsystem.
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned GlWindow::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

int GlWindow::widthPx() const
{
    int w = 0;
    int h = 0;
    if (window_)
        SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::heightPx() const
{
    int w = 0;
    int h = 0;
    if (window_)
        SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

float GlWindow::displayDpi() const
{
    float horizontal = 0.0f;
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
    // The negated comparison also catches NaN, so a caller can divide by the result.
    if (display < 0 || SDL_GetDisplayDPI(display, nullptr, &horizontal, nullptr) != 0 || !(horizontal > 0.0f))
        return 96.0f;
    return horizontal;
}

void GlWindow::Swap()
{
    if (ok())
        SDL_GL_SwapWindow(window_);
}

std::vector<Color32> GlWindow::ReadPixels() const
{
    const int w = widthPx();
    const int h = heightPx();
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Without a window the size is 0 × 0 and the result empty.
    if (!ok() || pixels.empty())
        return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The back buffer's contents are undefined after a swap, so a frame has to be read before
    // Swap.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows start at the bottom; the PNG's at the top.
    const auto row = static_cast<std::ptrdiff_t>(w);
    // Half the rows are enough, as each swap places two: with h = 5, rows 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < h / 2; ++y) {
        auto top = pixels.begin() + y * row;
        std::swap_ranges(top, top + row, pixels.begin() + (h - 1 - y) * row);
    }
    return pixels;
}

} // namespace Engine::Desktop
