#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace Engine {

// Hands a web address to whatever shows it. Application::OpenURL checks the address
// first; an opener sees only http and https addresses without spaces or control characters.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address could not be handed on.
    virtual bool Open(const std::string& url) = 0;
};

// The desktop's URL handler: runs "xdg-open" (found on PATH) with the address as its one
// argument, straight from an argument vector and never through a shell, and does not wait
// for it; finished handlers are reaped at the next open and when the opener goes.
class DesktopUrlOpener final : public UrlOpener {
public:
    DesktopUrlOpener() = default;
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

    bool Open(const std::string& url) override;

private:
    void Reap();
    std::vector<pid_t> running_;
};

} // namespace Engine
