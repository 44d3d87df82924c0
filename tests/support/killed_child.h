#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace TestSupport {

// Runs `body` in a forked child process and kills the child with SIGKILL once `delay` has
// passed, as a crash would end it: no destructor, no flush, no exit hook.
// The child leaves at once when the body returns. Call it with no file or database open
// that the child must not share. True when the child was still running at the kill.
inline bool RunAndKill(const std::function<void()>& body, std::chrono::microseconds delay)
{
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("RunAndKill: fork failed");
    if (child == 0) {
        int code = 0;
        try {
            body();
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace TestSupport
