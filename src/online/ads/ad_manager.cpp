/*
 * Answers an interstitial request after one yield, ignoring both timing arguments; an empty
 * callback is skipped.
 */
#include "online/ads/ad_manager.h"

namespace Mewsly::Platform::Ads {

Engine::Routine AdManager::ShowInterstitial(std::function<void()> onComplete, bool, float)
{
    co_yield nullptr;
    if (onComplete)
        onComplete();
}

} // namespace Mewsly::Platform::Ads
