/*
 * Brings up a hidden GL window in steps: a display, SDL's video subsystem, the window, then the
 * context. The first step that fails leaves its reason in `error_` and ends the constructor, so
 * later steps can rely on the earlier ones. The Xvfb process id is shared by all windows of the
 * process: the server is started only while that id is zero, and it is stopped at exit rather than
 * with a window.
 */
#include "engine/platform/desktop/gl/gl_test_window.h"

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {
namespace {

pid_t xvfb = 0;

void StopXvfb()
{
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
        xvfb = 0;
    }
}

// Starts Xvfb on a free display it picks itself (-displayfd) and points DISPLAY at it.
std::string StartXvfb()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe for Xvfb";
    const pid_t child = fork();
    if (child < 0)
        return "Xvfb could not be started";
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string fd = std::to_string(pipeEnds[1]);
        // The write end of the pipe stays open across the exec, so Xvfb can report its display
        // number through that descriptor.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only when the exec failed. `_exit` skips the exit handlers and stream buffers
        // copied from the parent.
        _exit(127);
    }
    // With the parent's own write end open, `read` would never see the end of the pipe if Xvfb
    // died early.
    close(pipeEnds[1]);
    xvfb = child;
    std::atexit(StopXvfb);
    std::string number;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    // Reads one byte at a time, waiting up to ten seconds for each, until the newline: "99\n"
    // becomes DISPLAY ":99".
    while (poll(&wait, 1, 10000) > 0) {
        char c = 0;
        if (read(pipeEnds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(pipeEnds[0]);
    if (number.empty())
        return "Xvfb did not start (is the package xvfb installed?)";
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return {};
}

} // namespace

GlTestWindow::GlTestWindow(int width, int height) : width_(width), height_(height)
{
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("WAYLAND_DISPLAY") && xvfb == 0)
        if (error_ = StartXvfb(); !error_.empty())
            return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    window_ = SDL_CreateWindow("Mewsly test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error_ = std::string("SDL window: ") + SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_)
        error_ = std::string("GL 3.3 core context: ") + SDL_GetError();
}

GlTestWindow::~GlTestWindow()
{
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace TestSupport
