#pragma once

#include <filesystem>

namespace Engine {

// The folder of the application's own files on this machine:
// <$XDG_DATA_HOME, or ~/.local/share when it is unset or relative>/<company>/<product>.
class ApplicationDataFolder {
public:
    ApplicationDataFolder() = delete;

    // Empty when neither an absolute $XDG_DATA_HOME nor $HOME is set.
    static std::filesystem::path Path();
};

} // namespace Engine
