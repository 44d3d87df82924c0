#pragma once

#include <string>

struct SDL_Window;

namespace TestSupport {

// A hidden SDL window of a fixed size with a current OpenGL 3.3 core context, for tests that
// draw. Without a display it starts a private Xvfb (Mesa's software renderer draws there)
// for the rest of the test process. Where no context can be made, `error()` says why and
// the test skips.
class GlTestWindow {
public:
    GlTestWindow(int width, int height);
    ~GlTestWindow();
    GlTestWindow(const GlTestWindow&) = delete;
    GlTestWindow& operator=(const GlTestWindow&) = delete;

    bool ok() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
};

} // namespace TestSupport

// Skips the test, with the reason, when the window has no GL context.
#define MEWSLY_SKIP_WITHOUT_GL(window)                                                                                 \
    if (!(window).ok())                                                                                                \
    GTEST_SKIP() << "No OpenGL context can be made here: " << (window).error()
