#pragma once

#include "engine/core/asset.h"
#include "engine/services/ad_mediation.h"

namespace Mewsly::Platform::Ads {

// The authored behaviour of the ad SDK's local stand-in (frames at 60 a second).
class AdMediationSettings : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr const char* AssetName = "AdMediation";

    bool rewardedVideoAvailable = true;
    bool offerwallAvailable = false;
    int interstitialLoadFrames = 60;
    bool interstitialLoadFails = false;
    int framesPerStep = 60;

    // Configures the current runtime's stand-in from the asset; a missing asset leaves its
    // defaults (nothing available) with a warning.
    static void Apply();
};

} // namespace Mewsly::Platform::Ads
