#pragma once

#include <string>
#include <string_view>

namespace Qor::UI::Canvas {

// Which link targets a text may open by itself. A target comes from authored or loaded
// text and could name any scheme (file:, intent:, javascript: ...), so only http and
// https addresses whose host is listed in the runtime player settings' pair
// "allowedLinkHosts" (hosts separated by commas) are allowed; hosts compare exactly,
// ignoring case.
class LinkAllowList {
public:
    LinkAllowList() = delete;

    static constexpr std::string_view settingsKey = "allowedLinkHosts";

    static bool IsAllowed(std::string_view target);
};

} // namespace Qor::UI::Canvas
