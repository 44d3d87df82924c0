/*
 * Builds the application's data path from the environment and the application's names, without
 * creating the folder.
 */
#include "engine/device/application_data_folder.h"

#include "engine/core/application.h"

#include <cstdlib>

namespace Engine {

std::filesystem::path ApplicationDataFolder::Path()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path data = xdg ? std::filesystem::path(xdg) : std::filesystem::path();
    // An unset variable leaves an empty path, which is not absolute either.
    if (!data.is_absolute()) {
        const char* home = std::getenv("HOME");
        if (!home || !*home)
            return {};
        data = std::filesystem::path(home) / ".local" / "share";
    }
    return data / Application::companyName() / Application::productName();
}

} // namespace Engine
