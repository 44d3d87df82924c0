/*
 * Finds the content folder and loads JSON from it. The root is worked out afresh on each call, so
 * SetRoot affects later Path and ReadJson calls but not paths already handed out.
 */
#include "engine/core/content.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <mutex>

namespace Engine {
namespace {

std::mutex rootMutex;
// Hold rootMutex for as long as the returned reference is in use.
std::optional<std::filesystem::path>& RootOverride()
{
    static std::optional<std::filesystem::path> root;
    return root;
}

} // namespace

std::filesystem::path Content::Root()
{
    std::lock_guard lock(rootMutex);
    if (RootOverride())
        return *RootOverride();
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* env = std::getenv("MEWSLY_CONTENT_DIR"); env && *env)
        return env;
#ifdef MEWSLY_DEFAULT_CONTENT_DIR
    if (std::filesystem::exists(MEWSLY_DEFAULT_CONTENT_DIR))
        return MEWSLY_DEFAULT_CONTENT_DIR;
#endif
    return "content";
}

void Content::SetRoot(std::filesystem::path root)
{
    std::lock_guard lock(rootMutex);
    RootOverride() = std::move(root);
}

// An absolute `relative` replaces the root instead of being appended, as operator/ does.
std::filesystem::path Content::Path(const std::string& relative) { return Root() / relative; }

std::optional<nlohmann::json> Content::ReadJson(const std::string& relative)
{
    const auto path = Path(relative);
    std::ifstream in(path);
    if (!in) {
        Log::Error("Content: cannot open '" + path.string() + "'");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        Log::Error("Content: '" + path.string() + "' is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

} // namespace Engine
