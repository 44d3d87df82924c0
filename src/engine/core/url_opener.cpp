/*
 * Launches the handler as a child process and keeps its pid until a later pass collects the exit
 * status.
 */
#include "engine/core/url_opener.h"

#include "engine/core/log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace Engine {

DesktopUrlOpener::~DesktopUrlOpener() { Reap(); }

// Without waiting: a handler still running stays listed.
void DesktopUrlOpener::Reap()
{
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        // Zero means the child still runs; its pid, or -1 when it cannot be waited for, drops the
        // entry.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool DesktopUrlOpener::Open(const std::string& url)
{
    Reap();
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number comes back as the return value, so errno is not consulted.
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error(std::string("Application.OpenURL: could not run xdg-open: ") + std::strerror(error));
        return false;
    }
    running_.push_back(pid);
    return true;
}

} // namespace Engine
