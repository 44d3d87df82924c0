#pragma once

#include "engine/core/routine.h"
#include "foundation/singletons/component_singleton.h"

#include <functional>
#include <string>

namespace Mewsly::Platform::Ads {

// The older ad manager, which nothing calls: it has no ads and answers at once.
class AdManager : public Qor::ComponentSingleton<AdManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    std::string iOSBannerAdUnitId;
    std::string googleBannerAdUnitId;
    std::string amazonBannerAdUnitId;
    std::string iOSInterstitialAdUnitId;
    std::string googleInterstitialAdUnitId;
    std::string amazonInterstitialAdUnitId;

    bool HasInterstitial() const { return hasInterstitial; }
    void PreloadInterstitial(bool test) {}
    // Yields once, then calls onComplete.
    static Engine::Routine ShowInterstitial(std::function<void()> onComplete, bool useDelayTimer, float waitForSeconds);

private:
    bool hasInterstitial = false;
    bool requestingInterstitial = false;
    bool displayingInterstitial = false;
    bool failedToLoad = false;
};

} // namespace Mewsly::Platform::Ads
