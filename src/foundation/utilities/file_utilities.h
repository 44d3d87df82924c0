#pragma once

#include <string>

namespace Qor::Utilities {

class FileUtilities {
public:
    FileUtilities() = delete;

    // The folder for the application's own files: the user's data folder ($XDG_DATA_HOME,
    // else ~/.local/share) followed by the company and the product name, with "/"
    // separators. The folder is created when missing.
    static std::string PersistentDataPath();
};

} // namespace Qor::Utilities
