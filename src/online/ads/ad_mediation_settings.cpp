/*
 * Copies the authored ad behaviour from the asset into the settings of the current mediation. The
 * values are read once per call, so later changes to the asset need another Apply.
 */
#include "online/ads/ad_mediation_settings.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Mewsly::Platform::Ads {

void AdMediationSettings::Apply()
{
    const auto* authored = Engine::Resources::Load<AdMediationSettings>(AssetName);
    if (!authored) {
        Engine::Log::Warning(std::string("AdMediationSettings: no asset '") + AssetName + "'; no ad is available");
        return;
    }
    Engine::AdMediation::Settings& settings = Engine::AdMediation::Current().settings();
    settings.rewardedVideoAvailable = authored->rewardedVideoAvailable;
    settings.offerwallAvailable = authored->offerwallAvailable;
    // At least one frame: an authored 0 or -5 becomes 1, while 60 stays 60.
    settings.interstitialLoadFrames = std::max(1, authored->interstitialLoadFrames);
    settings.interstitialLoadFails = authored->interstitialLoadFails;
    settings.framesPerStep = std::max(1, authored->framesPerStep);
}

} // namespace Mewsly::Platform::Ads
