#pragma once

#include <filesystem>

namespace Qor::Utilities {

// The user's folders after the XDG base-directory rules: an absolute path in the variable
// wins, otherwise the default under $HOME. Without $HOME the working directory stands in
// for it, with a warning.
class UserFolders {
public:
    UserFolders() = delete;

    // $XDG_DATA_HOME, else ~/.local/share.
    static std::filesystem::path Data();
    // $XDG_PICTURES_DIR, else ~/Pictures.
    static std::filesystem::path Pictures();
};

} // namespace Qor::Utilities
