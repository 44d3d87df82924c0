/*
 * Registers the two ad components and the settings asset with the reflection system, each under
 * its full dotted name and with its authored fields. The registered names are plain strings,
 * separate from the C++ identifiers, so renaming a member does not rename its entry. State that
 * changes while running, such as the availability flags, the callbacks and the preload flag, is
 * left out. The two frame counts carry a minimum of 1, the same limit AdMediationSettings::Apply
 * enforces when it copies them.
 */
#include "engine/reflection/registration.h"
#include "online/ads/ad_manager.h"
#include "online/ads/ad_mediation_manager.h"
#include "online/ads/ad_mediation_settings.h"
#include "foundation/verifier/verify_attributes.h"

// RTTR runs this block during static initialization, before main, so it must not rely on a runtime
// or on other globals being ready. A new authored field needs its own entry here to be visible to
// reflection.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using Mewsly::Platform::Ads::AdManager;
    using Mewsly::Platform::Ads::AdMediationManager;
    Class<AdMediationManager>("Mewsly.Platform.Ads.AdMediationManager")
        .Field("appKeyGoogle", &AdMediationManager::appKeyGoogle)
        .Field("appKeyAmazon", &AdMediationManager::appKeyAmazon)
        .Field("appKeyIOS", &AdMediationManager::appKeyIOS)
        .Field("useRewardedVideos", &AdMediationManager::useRewardedVideos)
        .Field("useInterstitials", &AdMediationManager::useInterstitials)
        .Field("useOfferwall", &AdMediationManager::useOfferwall)
        .Field("debugVideoAvailable", &AdMediationManager::debugVideoAvailable)
        .Field("debugOfferwallAvailable", &AdMediationManager::debugOfferwallAvailable)
        .Field("debugInterstitialAvailable", &AdMediationManager::debugInterstitialAvailable);
    using Mewsly::Platform::Ads::AdMediationSettings;
    using Qor::AssetVerifier::Attributes::VerifyGreaterOrEqualAttribute;
    Class<AdMediationSettings>("Mewsly.Platform.Ads.AdMediationSettings")
        .Field("rewardedVideoAvailable", &AdMediationSettings::rewardedVideoAvailable)
        .Field("offerwallAvailable", &AdMediationSettings::offerwallAvailable)
        .Field("interstitialLoadFrames", &AdMediationSettings::interstitialLoadFrames, VerifyGreaterOrEqualAttribute(1))
        .Field("interstitialLoadFails", &AdMediationSettings::interstitialLoadFails)
        .Field("framesPerStep", &AdMediationSettings::framesPerStep, VerifyGreaterOrEqualAttribute(1));
    Class<AdManager>("Mewsly.Platform.Ads.AdManager")
        .Field("iOSBannerAdUnitId", &AdManager::iOSBannerAdUnitId)
        .Field("googleBannerAdUnitId", &AdManager::googleBannerAdUnitId)
        .Field("amazonBannerAdUnitId", &AdManager::amazonBannerAdUnitId)
        .Field("iOSInterstitialAdUnitId", &AdManager::iOSInterstitialAdUnitId)
        .Field("googleInterstitialAdUnitId", &AdManager::googleInterstitialAdUnitId)
        .Field("amazonInterstitialAdUnitId", &AdManager::amazonInterstitialAdUnitId);
}
