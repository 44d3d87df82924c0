/*
 * Decides whether a link target may be opened: its scheme and host are checked first, then the
 * host is looked up in the configured list. The list is read on every call, and an empty one
 * refuses every target.
 */
#include "ui/framework/canvas/link_allow_list.h"

#include "device/settings/runtime_player_settings.h"
#include "engine/text/text.h"
#include "engine/text/uri.h"

#include <vector>

namespace Qor::UI::Canvas {

bool LinkAllowList::IsAllowed(std::string_view target)
{
    const Engine::Uri uri(target);
    if (uri.Scheme() != "http" && uri.Scheme() != "https")
        return false;
    if (uri.Host().empty())
        return false;
    const std::string hosts = Qor::Platform::RuntimePlayerSettings::Get(settingsKey);
    for (const std::string& host : Engine::Text::Split(hosts, {","}, Engine::StringSplitOptions::RemoveEmptyEntries)) {
        // Trimming lets the setting have spaces after its commas; an entry of spaces alone is
        // skipped.
        const std::string trimmed = Engine::Text::Trim(host);
        if (!trimmed.empty() && Engine::Text::EqualsOrdinalIgnoreCase(trimmed, uri.Host()))
            return true;
    }
    return false;
}

} // namespace Qor::UI::Canvas
