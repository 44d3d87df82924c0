/*
 * Splits an address once, in the constructor, into the scheme, host, port and path that the
 * accessors hand out. The text is cut from the front: scheme first, then query and fragment are
 * dropped, then the authority ends at the first slash. User information and port come off the
 * authority before the rest becomes the host. An empty scheme marks a relative address, for which
 * the other parts keep their defaults.
 */
#include "engine/text/uri.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine {
namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

int DefaultPort(const std::string& scheme)
{
    if (scheme == "http")
        return 80;
    if (scheme == "https")
        return 443;
    if (scheme == "ftp")
        return 21;
    return -1;
}

// The scheme ends at the first ':' and holds a letter followed by letters, digits, '+',
// '-' or '.'; 0 when the text has none.
std::size_t SchemeLength(std::string_view text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        return 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == ':')
            return i;
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return 0;
    }
    return 0;
}

} // namespace

Uri::Uri(std::string_view text) : text_(text)
{
    const std::size_t schemeLength = SchemeLength(text);
    if (schemeLength == 0)
        return;
    scheme_ = Lower(text.substr(0, schemeLength));
    std::string_view rest = text.substr(schemeLength + 1);
    // Cut before the authority is looked for, so a '/', '@' or ':' in the query cannot be taken
    // for a part of it. With neither mark found, npos keeps the whole rest.
    rest = rest.substr(0, rest.find_first_of("?#"));
    port_ = DefaultPort(scheme_);
    // Without "//" there is no authority: "mailto:a@b" gets the path "a@b", an empty host and port
    // -1.
    if (!rest.starts_with("//")) {
        path_ = rest;
        return;
    }
    rest.remove_prefix(2);
    // A missing slash gives npos, which min turns into the end of the text.
    const std::size_t pathStart = std::min(rest.find('/'), rest.size());
    std::string_view authority = rest.substr(0, pathStart);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    // A colon after the last ']' separates the port (an IPv6 host is bracketed).
    const std::size_t bracket = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    // In "[::1]:8080" the last colon, at 5, lies after the bracket at 4 and starts the port; in
    // "[::1]" it lies at 2 and belongs to the host.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        const std::string_view digits = authority.substr(colon + 1);
        int port = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // The digits must be a number to their very end. "host:" and "host:80x" keep the scheme's
        // default port, yet the colon and what follows still leave the host.
        if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size())
            port_ = port;
        authority = authority.substr(0, colon);
    }
    host_ = Lower(authority);
    path_ = pathStart < rest.size() ? std::string(rest.substr(pathStart)) : "/";
}

} // namespace Engine
