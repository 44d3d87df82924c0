#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// Where authored data lives: $MEWSLY_CONTENT_DIR, else the content folder the build
// was made from, else "content" beside the working directory.
class Content {
public:
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Path(const std::string& relative);
    // Reads and parses a JSON file under the root; logs and returns nothing on failure.
    static std::optional<nlohmann::json> ReadJson(const std::string& relative);
};

} // namespace Engine
