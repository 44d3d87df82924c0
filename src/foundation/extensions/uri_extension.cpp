/*
 * Builds relative addresses by comparing two absolute paths as text. MakeRelativeUriNet first
 * settles the cases with no relative form, has PathDifference work out the path, then lets
 * CheckForColonInFirstPathSegment decide whether it needs a prefix.
 */
#include "foundation/extensions/uri_extension.h"

#include <cctype>
#include <stdexcept>

namespace Qor::Extensions {

Engine::Uri UriExtension::MakeRelativeUriNet(const Engine::Uri& from, const Engine::Uri& to)
{
    if (!from.IsAbsoluteUri() || !to.IsAbsoluteUri())
        throw std::logic_error("net_uri_NotAbsolute");
    if (from.Scheme() != to.Scheme() || from.Host() != to.Host() || from.Port() != to.Port())
        return to;
    std::string relative = PathDifference(from.AbsolutePath(), to.AbsolutePath(), false);
    // A reference such as "x:y" would be parsed as scheme x, while "./x:y" stays a path.
    if (CheckForColonInFirstPathSegment(relative))
        relative.insert(0, "./");
    return Engine::Uri(relative);
}

std::string UriExtension::PathDifference(std::string_view path1, std::string_view path2, bool compareCase)
{
    auto agree = [compareCase](char a, char b) {
        return compareCase ? a == b
                           : std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    std::size_t i = 0;
    // Agreement can stop inside a segment: "/a/bc" and "/a/bd" agree for 4 characters, but the
    // result must restart after the slash at 2, giving "bd".
    std::size_t lastSlash = std::string_view::npos;
    for (; i < path1.size() && i < path2.size() && agree(path1[i], path2[i]); ++i)
        if (path1[i] == '/')
            lastSlash = i;
    if (i == 0)
        return std::string(path2);
    if (i == path1.size() && i == path2.size())
        return {};
    std::string relative;
    // i carries on from the first mismatch, so only unshared slashes count: "/a/b/c" to "/a/d"
    // leaves "b/c", one slash, hence "../d".
    for (; i < path1.size(); ++i)
        if (path1[i] == '/')
            relative += "../";
    const std::size_t rest = lastSlash == std::string_view::npos ? 0 : lastSlash + 1;
    // From "/a/b" to "/a/" nothing is left to append, and an empty result already means equal
    // paths.
    if (relative.empty() && lastSlash != std::string_view::npos && rest == path2.size())
        return "./";
    return relative + std::string(path2.substr(rest));
}

bool UriExtension::CheckForColonInFirstPathSegment(std::string_view text)
{
    const std::size_t first = text.find_first_of(":\\/?#");
    return first != std::string_view::npos && text[first] == ':';
}

} // namespace Qor::Extensions
