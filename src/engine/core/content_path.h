#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// A file that authored data names relative to the content folder, as a full path. None when
// the name is empty, absolute, or climbs out of the folder with "..": authored data must not
// point the engine at files elsewhere on the machine.
std::optional<std::filesystem::path> ContentFileInside(const std::string& relative);

} // namespace Engine
