#include "device/localization/localizer.h"
#include "engine/core/asset.h"
#include "foundation/verifier/asset_verifier.h"
#include "foundation/verifier/verify_attributes.h"

#include <string>
#include <vector>

namespace {

using Qor::AssetVerifier::Report;
using Qor::Localization::Localizer;

// Every table under localization/ is read as the localizer reads it, so a table the game
// could not use fails the check.
void VerifyTable(const std::string& file, std::vector<Report>&)
{
    if (auto* table = Localizer::LoadTable(file))
        Engine::Object::DestroyImmediate(table);
}

void VerifyLocalizerAsset(const std::string& file, std::vector<Report>& reports)
{
    const std::string name(Localizer::fileName);
    if (!Engine::Resources::Exists(name))
        reports.push_back({file, {}, Qor::AssetVerifier::MessageSeverity::Error,
                           "the resource '" + name + "' is missing; the game would have no texts"});
    else if (!Engine::Resources::Load<Localizer>(name))
        reports.push_back({file, {}, Qor::AssetVerifier::MessageSeverity::Error,
                           "the resource '" + name + "' is not a Qor.Localization.Localizer"});
}

// The asset verifier sits below the localizer; this is where the two meet, so every
// program that has the localizer checks localization ids against its table, and checks
// the localizer's own content.
const bool linked = [] {
    Qor::AssetVerifier::Attributes::VerifyLocalizationAvailableAttribute::SetLookup(
        [](const std::string& id) { return Localizer::ContainsLocalizedString(id); });
    Qor::AssetVerifier::SetFolderCheck("localization", VerifyTable);
    Qor::AssetVerifier::SetFileCheck("resources/" + std::string(Localizer::fileName) + ".json", VerifyLocalizerAsset);
    return true;
}();

} // namespace
