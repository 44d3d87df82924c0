/*
 * Resolves a user folder from an environment variable that holds an absolute path, or else from a
 * default below the home directory.
 */
#include "foundation/utilities/user_folders.h"

#include "engine/core/log.h"

#include <cstdlib>

namespace Qor::Utilities {
namespace {

std::filesystem::path Home()
{
    const char* home = std::getenv("HOME");
    // An empty $HOME is not absolute, so it is treated like an unset one.
    if (home && std::filesystem::path(home).is_absolute())
        return home;
    Engine::Log::Warning("UserFolders: $HOME is not set to an absolute path; using the working directory");
    return std::filesystem::current_path();
}

std::filesystem::path Folder(const char* variable, const std::filesystem::path& underHome)
{
    // Relative values are invalid under the XDG rules and are ignored.
    if (const char* value = std::getenv(variable); value && std::filesystem::path(value).is_absolute())
        return value;
    // Home() is asked only when the variable gave no path, so its warning appears only when $HOME
    // matters.
    return Home() / underHome;
}

} // namespace

std::filesystem::path UserFolders::Data() { return Folder("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path UserFolders::Pictures() { return Folder("XDG_PICTURES_DIR", "Pictures"); }

} // namespace Qor::Utilities
