/*
 * Judges a name by its text alone, then joins the normalised form to the content root.
 */
#include "engine/core/content_path.h"

#include "engine/core/content.h"

#include <algorithm>

namespace Engine {

std::optional<std::filesystem::path> ContentFileInside(const std::string& relative)
{
    const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
    // Checked after normalising: "a/../b" has become "b" and passes, while "a/../../b" has become
    // "../b" and is refused.
    const bool climbs = std::any_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
    if (relative.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory() || climbs)
        return std::nullopt;
    return Content::Path(path.generic_string());
}

} // namespace Engine
