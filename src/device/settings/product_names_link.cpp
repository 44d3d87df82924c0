#include "device/settings/runtime_player_settings.h"
#include "engine/core/application.h"
#include "engine/core/content.h"
#include "foundation/utilities/file_utilities.h"
#include "foundation/verifier/asset_verifier.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Qor::Platform::RuntimePlayerSettings;

// The engine takes the names from the project file before any settings asset loads (the
// preference store lives under them); the settings must name the same folder.
void VerifyNamesAgree(const std::string& file, std::vector<Qor::AssetVerifier::Report>& reports)
{
    if (!Engine::Resources::Exists(std::string(RuntimePlayerSettings::fileName)) || !RuntimePlayerSettings::Instance())
        return;
    const auto project = Engine::Content::ReadJson("project.json");
    const Engine::ApplicationSettings defaults;
    const auto projectName = [&](const char* key, const std::string& fallback) {
        return project && project->is_object() && project->contains(key) && (*project)[key].is_string()
                   ? (*project)[key].get<std::string>()
                   : fallback;
    };
    const struct {
        const char* key;
        std::string settings;
        std::string project;
    } names[] = {
        {"companyName", RuntimePlayerSettings::CompanyName(), projectName("companyName", defaults.companyName)},
        {"productName", RuntimePlayerSettings::ProductName(), projectName("productName", defaults.productName)},
    };
    for (const auto& name : names)
        if (!name.settings.empty() && name.settings != name.project) // empty: the project's name stands
            reports.push_back({file, name.key, Qor::AssetVerifier::MessageSeverity::Error,
                               "'" + name.settings + "' differs from the project file's '" + name.project +
                                   "'; the preferences and the application's files would live in different folders"});
}

// The framework's file utilities and the asset verifier sit below the settings; this is
// where they meet.
const bool linked = [] {
    Qor::Utilities::FileUtilities::SetNameSource([] {
        return Qor::Utilities::FileUtilities::ProductNames{RuntimePlayerSettings::CompanyName(),
                                                           RuntimePlayerSettings::ProductName()};
    });
    Qor::AssetVerifier::SetFileCheck("resources/" + std::string(RuntimePlayerSettings::fileName) + ".json",
                                     VerifyNamesAgree);
    return true;
}();

} // namespace
