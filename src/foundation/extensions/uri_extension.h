#pragma once

#include "engine/text/uri.h"

#include <string>
#include <string_view>

namespace Qor::Extensions {

class UriExtension {
public:
    UriExtension() = delete;

    // The address of to relative to from. Both must be absolute (else std::logic_error
    // "net_uri_NotAbsolute"); another scheme, host or port gives to unchanged. A result
    // whose first segment holds a colon is prefixed "./" so that it stays relative.
    static Engine::Uri MakeRelativeUriNet(const Engine::Uri& from, const Engine::Uri& to);
    // The way from path1 to path2: "../" for each directory of path1 left, then the rest
    // of path2. Without compareCase, letters equal after lower-casing agree.
    static std::string PathDifference(std::string_view path1, std::string_view path2, bool compareCase);
    // Whether the first of ':', '\\', '/', '?', '#' in the text is a colon.
    static bool CheckForColonInFirstPathSegment(std::string_view text);
};

} // namespace Qor::Extensions
