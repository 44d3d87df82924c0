#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace TestSupport {

// A display for tests that open a GL window: the one DISPLAY names, else an Xvfb (with
// Mesa's software renderer) started for this test process and stopped when it exits.
// Empty when a display is there; otherwise why there is none, for the skip message.
class GlDisplay {
public:
    static std::string Ensure()
    {
        static GlDisplay display;
        return display.problem_;
    }

    GlDisplay(const GlDisplay&) = delete;
    GlDisplay& operator=(const GlDisplay&) = delete;

private:
    GlDisplay()
    {
        const char* named = std::getenv("DISPLAY");
        if (named && *named)
            return;
        problem_ = Start();
    }
    ~GlDisplay()
    {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            int status = 0;
            while (::waitpid(server_, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }

    // Xvfb picks a free display number itself and writes it to the pipe once it listens.
    std::string Start()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return "no pipe for Xvfb";
        const pid_t child = ::fork();
        if (child < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            return "no fork for Xvfb";
        }
        if (child == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (quiet >= 0) {
                ::dup2(quiet, STDOUT_FILENO);
                ::dup2(quiet, STDERR_FILENO);
            }
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        server_ = child;
        std::string number;
        pollfd waiting{fds[0], POLLIN, 0};
        char c = 0;
        // At most ten seconds for the server to come up.
        while (::poll(&waiting, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (number.empty())
            return "Xvfb did not start (is the package xvfb installed?)";
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        return {};
    }

    pid_t server_ = -1;
    std::string problem_;
};

} // namespace TestSupport

// Skips the test, with the reason, when no GL window can be made.
#define MEWSLY_SKIP_WITHOUT_GL_WINDOW(window)                                                       \
    do {                                                                                           \
        if (!(window).ok())                                                                        \
            GTEST_SKIP() << "no GL context can be made here: " << (window).error();                \
    } while (false)
