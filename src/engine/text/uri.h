#pragma once

#include <string>
#include <string_view>

namespace Engine {

// An address in the generic syntax scheme://host:port/path?query#fragment. A text
// without a scheme is a relative address, which keeps only its text.
class Uri {
public:
    explicit Uri(std::string_view text);

    bool IsAbsoluteUri() const { return !scheme_.empty(); }
    const std::string& OriginalString() const { return text_; }
    // Lower case.
    const std::string& Scheme() const { return scheme_; }
    const std::string& Host() const { return host_; }
    // The given port, else the scheme's default (http 80, https 443, ftp 21), else -1.
    int Port() const { return port_; }
    // The path as written; "/" when an address with a host has none.
    const std::string& AbsolutePath() const { return path_; }

private:
    std::string text_;
    std::string scheme_;
    std::string host_;
    int port_ = -1;
    std::string path_;
};

} // namespace Engine
