#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What the ad-mediation SDK tells the game.
enum class AdEvent : std::size_t {
    RewardedVideoAdOpened,
    RewardedVideoAdClosed,
    RewardedVideoAvailabilityChanged,
    RewardedVideoAdStarted,
    RewardedVideoAdEnded,
    RewardedVideoAdRewarded,
    RewardedVideoAdShowFailed,
    InterstitialAdReady,
    InterstitialAdLoadFailed,
    InterstitialAdShowSucceeded,
    InterstitialAdShowFailed,
    InterstitialAdClicked,
    InterstitialAdOpened,
    InterstitialAdClosed,
    OfferwallClosed,
    OfferwallOpened,
    OfferwallShowFailed,
    OfferwallAdCredited,
    OfferwallCreditsFailed,
    OfferwallAvailabilityChanged,
    Count,
};

struct AdEventArgs {
    AdEvent event = AdEvent::RewardedVideoAdOpened;
    bool available = false;   // the availability events
    std::string placement;    // the placement shown
    std::string rewardName;   // rewarded
    int rewardAmount = 0;     // rewarded
    std::string error;        // the failures
};

// How the stand-in plays a show.
enum class RewardedVideoScript {
    Complete,              // opened, started, ended, rewarded, closed
    ShowFailed,            // show failed at once
    StartedThenShowFailed, // opened, started, show failed
    ClosedWithoutEnded,    // opened, started, closed
    ClosedWithoutRewarded, // opened, started, ended, closed
};
enum class InterstitialScript {
    Complete,   // opened, show succeeded, closed
    ShowFailed, // show failed at once
};

// The ad-mediation SDK as the game uses it, with a local stand-in that shows nothing:
// availability per format comes from its settings, a show plays a scripted sequence of
// events over frames, and every call is recorded. Its events are queued and reach the
// game on the main thread when the SDK's callback receiver (AdMediationCallbackReceiver)
// updates. One per runtime; main thread only.
class AdMediation {
public:
    static constexpr const char* DefaultPlacement = "DefaultPlacement";

    struct Settings {
        bool rewardedVideoAvailable = false;
        bool offerwallAvailable = false;
        // A load turns the interstitial ready (or fails) after this many frames.
        int interstitialLoadFrames = 1;
        bool interstitialLoadFails = false;
        // Frames between two events of a show.
        int framesPerStep = 1;
        RewardedVideoScript rewardedScript = RewardedVideoScript::Complete;
        InterstitialScript interstitialScript = InterstitialScript::Complete;
        std::string rewardName = "Coins";
        int rewardAmount = 1;
        // The placements the SDK knows; others, and "", play as the default one.
        std::vector<std::string> placements = {"DefaultRewardedVideo", "DefaultInterstitial"};
    };
    struct Initialization {
        std::string appKey;
        std::vector<std::string> adUnits;
    };

    AdMediation();
    static AdMediation& Current();

    void Configure(const Settings& settings) { settings_ = settings; }
    Settings& settings() { return settings_; }

    // The SDK's operations.
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    // No placement: the default one. "" and unknown placements play as the default.
    void ShowRewardedVideo(std::optional<std::string> placement = std::nullopt);
    void ShowInterstitial(std::optional<std::string> placement = std::nullopt);
    void LoadInterstitial();
    void ShowOfferwall();
    void GetOfferwallCredits();
    bool IsRewardedVideoAvailable() const { return settings_.rewardedVideoAvailable; }
    bool IsInterstitialReady() const { return interstitialReady_; }
    bool IsOfferwallAvailable() const { return settings_.offerwallAvailable; }
    void OnApplicationPause(bool paused) { pauses_.push_back(paused); }
    void ValidateIntegration() { ++validations_; }

    // The event feed, one callback list per event.
    Callback<void(const AdEventArgs&)>& On(AdEvent event) { return feed_[static_cast<std::size_t>(event)]; }
    // Raises the queued events that are due; the callback receiver calls it every frame.
    void Dispatch();

    // The record.
    const std::vector<Initialization>& initializations() const { return inits_; }
    const std::vector<std::string>& placements() const { return placements_; }
    const std::vector<bool>& pauses() const { return pauses_; }
    int validations() const { return validations_; }
    int interstitialLoads() const { return loads_; }
    // The event sent by hand, as the SDK would (tests).
    void Post(AdEventArgs args, int inFrames = 0);

private:
    struct Queued {
        int dueFrame;
        AdEventArgs args;
    };
    void Schedule(const std::vector<AdEvent>& events, const std::string& placement);
    std::string PlayedPlacement(const std::optional<std::string>& placement) const;
    int Frame() const;

    Settings settings_;
    bool interstitialReady_ = false;
    std::deque<Queued> queue_;
    std::array<Callback<void(const AdEventArgs&)>, static_cast<std::size_t>(AdEvent::Count)> feed_;
    std::vector<Initialization> inits_;
    std::vector<std::string> placements_;
    std::vector<bool> pauses_;
    int validations_ = 0;
    int loads_ = 0;
};

// The component the SDK needs on a scene object: its events reach the game from here.
class AdMediationCallbackReceiver : public Component {
    RTTR_ENABLE(Component)
public:
    void Update() override { AdMediation::Current().Dispatch(); }
};

} // namespace Engine
