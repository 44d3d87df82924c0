#include "foundation/profanity/profanity_filter.h"

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/text/culture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace Qor::ProfanityFilter {
namespace {

std::mutex instanceMutex;
std::unique_ptr<ProfanityFilter> instance;

void Warn(const std::string& file, const std::string& problem)
{
    Engine::Log::Warning("ProfanityFilter: " + file + " " + problem + "; the filter has no words");
}

} // namespace

std::unique_ptr<ProfanityFilter> ProfanityFilter::Load()
{
    auto filter = std::make_unique<ProfanityFilter>();
    const std::string file = "profanity/" + std::string(fileName) + ".json";
    if (!std::filesystem::exists(Engine::Content::Path(file))) {
        Warn("'" + file + "'", "is missing");
        return filter;
    }
    const auto json = Engine::Content::ReadJson(file);
    const nlohmann::json* list = json && json->is_object() && json->contains("profanityFilterList")
                                     ? &(*json)["profanityFilterList"]
                                     : nullptr;
    if (!list || !list->is_array()) {
        Warn("'" + file + "'", "holds no \"profanityFilterList\" array");
        return filter;
    }
    for (const nlohmann::json& word : *list) {
        if (word.is_string())
            filter->profanityFilterAsset.profanityFilterList.push_back(word.get<std::string>());
        else
            Engine::Log::Warning("ProfanityFilter: '" + file + "' has an entry that is not a text; it is skipped");
    }
    return filter;
}

ProfanityFilter& ProfanityFilter::Instance()
{
    std::lock_guard lock(instanceMutex);
    if (!instance)
        instance = Load();
    return *instance;
}

void ProfanityFilter::ReleaseInstance()
{
    std::lock_guard lock(instanceMutex);
    instance.reset();
}

bool ProfanityFilter::ContainsProfanity(std::string_view input)
{
    if (input.empty())
        return false;
    const std::string lowered = Engine::Culture::Current().ToLower(input);
    const auto& words = Instance().profanityFilterAsset.Data();
    if (std::find(words.begin(), words.end(), lowered) == words.end())
        return false;
    Engine::Log::Info("Profanity detected!");
    return true;
}

} // namespace Qor::ProfanityFilter
