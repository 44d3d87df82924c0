#pragma once

#include "engine/math/color.h"

#include <string>
#include <vector>

struct SDL_Window;

namespace Engine::Desktop {

struct WindowOptions {
    std::string title = "Mewsly";
    int width = 1280;  // in screen coordinates
    int height = 720;
    bool hidden = false; // for tests that only read the framebuffer back
    bool vsync = true;   // asked for; the driver may refuse
};

// An SDL window with an OpenGL 3.3 core context (through libepoxy), current on the
// creating thread. A window that could not be made reads !ok() and says why in error().
class GlWindow {
public:
    explicit GlWindow(const WindowOptions& options = {});
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    // True when the swap waits for the display's refresh.
    bool vsync() const { return vsync_; }
    unsigned windowId() const;

    // The drawable's size in pixels (larger than the window's on a high-density display).
    int widthPx() const;
    int heightPx() const;
    // The display's horizontal density; 96 when the display does not say.
    float displayDpi() const;

    void Swap();
    // The back buffer's pixels as 8-bit RGBA, rows from the top (as the PNG writer takes them).
    std::vector<Color32> ReadPixels() const;

    SDL_Window* sdlWindow() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    bool videoStarted_ = false;
    std::string error_;
};

} // namespace Engine::Desktop
