/*
 * Adds a check to the asset verifier that finds effect settings sharing one name within a manager
 * asset. The check is tied to the EffectManager type while statics are initialized, and each clash
 * becomes an error report on the later entry.
 */
#include "foundation/verifier/asset_verifier.h"
#include "rendering/effects/effect_manager.h"

#include <unordered_map>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;
using Qor::EffectSystem::EffectManager;

// Effects are played by name and the last duplicate wins, so a second settings asset of a
// name would silently hide the first.
void VerifyUniqueNames(const std::string& file, Engine::DataAsset& asset, std::vector<Report>& reports)
{
    const auto& manager = static_cast<const EffectManager&>(asset);
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < manager.effects.size(); ++i) {
        const Qor::EffectSystem::EffectSettings* settings = manager.effects[i].Get();
        if (!settings)
            continue;
        // The map keeps the first index of a name: with A, B, A the entry effects[2] is reported
        // against effects[0], and a third A again against effects[0].
        const auto [first, added] = seen.emplace(settings->name(), i);
        if (!added)
            reports.push_back({file, "effects[" + std::to_string(i) + "]", MessageSeverity::Error,
                               "The effect name '" + settings->name() + "' is already used by effects[" +
                                   std::to_string(first->second) + "]; only the last one can be played."});
    }
}

const bool linked = [] {
    Qor::AssetVerifier::SetTypeCheck(rttr::type::get<EffectManager>(), VerifyUniqueNames);
    return true;
}();

} // namespace
