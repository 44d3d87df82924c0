#pragma once

#include <functional>
#include <string>

namespace Qor::Utilities {

class FileUtilities {
public:
    FileUtilities() = delete;

    struct ProductNames {
        std::string companyName;
        std::string productName;
    };

    // The folder for the application's own files: the user's data folder ($XDG_DATA_HOME,
    // else ~/.local/share) followed by the company and the product name, with "/"
    // separators. The folder is created when missing.
    static std::string PersistentDataPath();

    // The company and product names of the folder, from the runtime player settings,
    // which the settings layer (above this one) plugs in here. Without a source, or for a
    // name the source leaves empty, the project file's name stands in: the engine reads
    // those before any settings asset loads (the preference store lives under them), and
    // the asset verifier reports content where the two differ.
    static ProductNames Names();
    static void SetNameSource(std::function<ProductNames()> source);
};

} // namespace Qor::Utilities
