/*
 * Checks at verification time that the atlas and font paths of an AutoDetectQualitySettings
 * component load as the right kind of asset. A static initialiser registers VerifyQualityPaths for
 * that component type; it walks both lists and has VerifyPath add an error report for each path
 * that fails to load.
 */
#include "engine/core/asset.h"
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/widget_font.h"
#include "foundation/verifier/asset_verifier.h"
#include "rendering/quality/auto_detect_quality_settings.h"

#include <string>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;

// A path that names nothing, or an asset of another kind, leaves the reference without a
// replacement at run time, silently: the widgets then draw nothing for it.
template <class T>
void VerifyPath(const std::string& where, const std::string& field, const std::string& path, const char* kind,
                std::vector<Report>& reports)
{
    if (Engine::Resources::Load<T>(path))
        return;
    reports.push_back({where, field, MessageSeverity::Error,
                       "'" + path + "' is no " + kind + " below content/resources; the reference would draw nothing."});
}

void VerifyQualityPaths(const std::string& where, Engine::Component& component, std::vector<Report>& reports)
{
    // The check receives the general component type, so one of another type is passed over without
    // a report.
    auto* settings = dynamic_cast<Mewsly::AutoDetectQualitySettings*>(&component);
    if (!settings)
        return;
    for (std::size_t i = 0; i < settings->atlasSettings.size(); ++i) {
        const Mewsly::AtlasQualitySettings& atlas = settings->atlasSettings[i];
        // The index leads the reader to the entry: a bad path in the third atlas is reported as
        // atlasSettings[2].hdPath.
        const std::string field = "atlasSettings[" + std::to_string(i) + "].";
        if (!atlas.referenceAtlas)
            continue; // skipped at run time as well
        // Both definitions are checked, as a device loads only one of them and a fault in the
        // other would not show there.
        VerifyPath<Engine::Widgets::Atlas>(where, field + "hdPath", atlas.hdPath, "atlas", reports);
        VerifyPath<Engine::Widgets::Atlas>(where, field + "sdPath", atlas.sdPath, "atlas", reports);
    }
    for (std::size_t i = 0; i < settings->fontSettings.size(); ++i) {
        const Mewsly::FontQualitySettings& font = settings->fontSettings[i];
        const std::string field = "fontSettings[" + std::to_string(i) + "].";
        if (!font.referenceFont)
            continue;
        VerifyPath<Engine::Widgets::WidgetFont>(where, field + "hdPath", font.hdPath, "font", reports);
        VerifyPath<Engine::Widgets::WidgetFont>(where, field + "sdPath", font.sdPath, "font", reports);
    }
}

const bool linked = [] {
    // Runs during static initialisation, so no call is needed, but this object file has to be
    // linked into the program.
    Qor::AssetVerifier::SetComponentCheck(rttr::type::get<Mewsly::AutoDetectQualitySettings>(), VerifyQualityPaths);
    return true;
}();

} // namespace
