#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/services/ad_mediation.h"
#include "foundation/singletons/component_singleton.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Mewsly::Platform::Ads {

// The game's one way to the ad-mediation SDK: rewarded videos, interstitials and the
// offerwall. It starts the SDK with the formats the build uses, answers every show
// request exactly once, silences sound effects and music while an ad is on screen and
// passes the application's pause state on. Main thread only.
class AdMediationManager : public Qor::ComponentSingleton<AdMediationManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using ResultCallback = std::function<void(bool)>;

    static constexpr const char* RewardedVideoUnit = "rewardedvideo";
    static constexpr const char* InterstitialUnit = "interstitial";
    static constexpr const char* OfferwallUnit = "offerwall";

    Engine::Callback<void(bool)> OnRewardedVideoAvailabilityChanged;
    ResultCallback OnCustomReward;
    ResultCallback OnInterstitialClosed;

    // Authored.
    std::string appKeyGoogle;
    std::string appKeyAmazon;
    std::string appKeyIOS;
    bool useRewardedVideos = false;
    bool useInterstitials = false;
    bool useOfferwall = false;
    bool debugVideoAvailable = true;
    bool debugOfferwallAvailable = true;
    bool debugInterstitialAvailable = true;

    bool IsPreloadingInterstitial = false;

    bool RewardedVideoAvailable() const;
    void RewardedVideoAvailable(bool value) { rewardedVideoAvailable = value; }
    bool InterstitialAvailable() const;
    void InterstitialAvailable(bool value) { interstitialAvailable = value; }
    bool OfferwallAvailable() const;
    void OfferwallAvailable(bool value) { offerWallAvailable = value; }

    // No placement asks for the SDK's default one; any name, "" included, goes as given.
    // A request that replaces one still waiting answers the waiting one false first.
    void ShowRewardedVideo(std::optional<std::string> placementName, ResultCallback onComplete);
    void ShowInterstitial(std::optional<std::string> placementName, ResultCallback onComplete);
    void ShowOfferwall();
    void PreloadInterstitial();
    // Shows an interstitial as soon as one is available, within the wait (game seconds);
    // answers false when none came. Availability is tested before the wait, so a wait of
    // 0 still shows one that is available.
    Engine::Routine PreloadAndShowInterstitial(std::optional<std::string> placement, ResultCallback onComplete,
                                               float waitForSeconds);
    void ValidateIntegration();

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void InitAdMediation();
    void Subscribe();
    void Unsubscribe();
    void Handle(const Engine::AdEventArgs& args);
    static void Duck(float volume);
    // Answers the callback and clears it first, so that an answer that asks again is kept.
    static void Answer(ResultCallback& pending, bool result);

    bool rewardedVideoAvailable = false;
    bool interstitialAvailable = false;
    bool offerWallAvailable = false;
    std::vector<std::pair<Engine::AdEvent, Engine::CallbackId>> subscriptions_;
};

} // namespace Mewsly::Platform::Ads
