/*
 * Carries show requests to the ad SDK and the SDK's events back to the game. Enabling the
 * component subscribes one handler to each event of the formats in use and then initializes the
 * SDK; disabling or destroying it removes them. The events refresh the cached availability flags,
 * mute and restore the sound, and answer the waiting callback, of which there is one slot for
 * rewarded videos and one for interstitials. In the editor those two kinds of request are answered
 * at once from the debug flags and never reach the SDK.
 */
#include "online/ads/ad_mediation_manager.h"

#include "device/audio/audio_manager.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

#include <fmt/format.h>

#include <array>

namespace Mewsly::Platform::Ads {
namespace {

using Engine::AdEvent;
using Engine::AdMediation;

// Subscribe takes each of these lists as a whole when its format is in use. An event that is
// missing here never reaches Handle, even if it has a case there.
constexpr std::array RewardedEvents{AdEvent::RewardedVideoAdOpened,      AdEvent::RewardedVideoAdClosed,
                                    AdEvent::RewardedVideoAvailabilityChanged, AdEvent::RewardedVideoAdStarted,
                                    AdEvent::RewardedVideoAdEnded,       AdEvent::RewardedVideoAdRewarded,
                                    AdEvent::RewardedVideoAdShowFailed};
constexpr std::array InterstitialEvents{AdEvent::InterstitialAdReady,         AdEvent::InterstitialAdLoadFailed,
                                        AdEvent::InterstitialAdShowSucceeded, AdEvent::InterstitialAdShowFailed,
                                        AdEvent::InterstitialAdClicked,       AdEvent::InterstitialAdOpened,
                                        AdEvent::InterstitialAdClosed};
constexpr std::array OfferwallEvents{AdEvent::OfferwallClosed,       AdEvent::OfferwallOpened,
                                     AdEvent::OfferwallShowFailed,   AdEvent::OfferwallAdCredited,
                                     AdEvent::OfferwallCreditsFailed, AdEvent::OfferwallAvailabilityChanged};

// The switch has no default label, so a compiler that checks enum switches can point out a new
// event without a name. Count and unlisted values get the general name at the end.
const char* HandlerName(AdEvent event)
{
    switch (event) {
    case AdEvent::RewardedVideoAdOpened: return "RewardedVideoAdOpenedEvent";
    case AdEvent::RewardedVideoAdClosed: return "RewardedVideoAdClosedEvent";
    case AdEvent::RewardedVideoAvailabilityChanged: return "RewardedVideoAvailabilityChangedEvent";
    case AdEvent::RewardedVideoAdStarted: return "RewardedVideoAdStartedEvent";
    case AdEvent::RewardedVideoAdEnded: return "RewardedVideoAdEndedEvent";
    case AdEvent::RewardedVideoAdRewarded: return "RewardedVideoAdRewardedEvent";
    case AdEvent::RewardedVideoAdShowFailed: return "RewardedVideoAdShowFailedEvent";
    case AdEvent::InterstitialAdReady: return "InterstitialAdReadyEvent";
    case AdEvent::InterstitialAdLoadFailed: return "InterstitialAdLoadFailedEvent";
    case AdEvent::InterstitialAdShowSucceeded: return "InterstitialAdShowSucceededEvent";
    case AdEvent::InterstitialAdShowFailed: return "InterstitialAdShowFailedEvent";
    case AdEvent::InterstitialAdClicked: return "InterstitialAdClickedEvent";
    case AdEvent::InterstitialAdOpened: return "InterstitialAdOpenedEvent";
    case AdEvent::InterstitialAdClosed: return "InterstitialAdClosedEvent";
    case AdEvent::OfferwallClosed: return "OfferwallClosedEvent";
    case AdEvent::OfferwallOpened: return "OfferwallOpenedEvent";
    case AdEvent::OfferwallShowFailed: return "OfferwallShowFailedEvent";
    case AdEvent::OfferwallAdCredited: return "OfferwallAdCreditedEvent";
    case AdEvent::OfferwallCreditsFailed: return "OfferwallCreditsFailedEvent";
    case AdEvent::OfferwallAvailabilityChanged: return "OfferwallAvailabilityChangedEvent";
    case AdEvent::Count: break;
    }
    return "AdEvent";
}

// Picks the events whose error text Handle logs as a warning, on top of the name it logs for each
// event.
bool IsError(AdEvent event)
{
    return event == AdEvent::RewardedVideoAdShowFailed || event == AdEvent::InterstitialAdLoadFailed ||
           event == AdEvent::InterstitialAdShowFailed || event == AdEvent::OfferwallShowFailed ||
           event == AdEvent::OfferwallCreditsFailed;
}

} // namespace

// Outside the editor both the flag kept from the events and the SDK's present answer must be true.
// The flag alone could be out of date; while it is false the SDK is not asked at all.
bool AdMediationManager::RewardedVideoAvailable() const
{
    if (Engine::Application::isEditor())
        return debugVideoAvailable;
    return rewardedVideoAvailable && AdMediation::Current().IsRewardedVideoAvailable();
}

// The flag is refreshed when a load ends, not when an ad is shown, so the SDK's own answer is what
// tells that a loaded interstitial has been used up.
bool AdMediationManager::InterstitialAvailable() const
{
    if (Engine::Application::isEditor())
        return debugInterstitialAvailable;
    return interstitialAvailable && AdMediation::Current().IsInterstitialReady();
}

bool AdMediationManager::OfferwallAvailable() const
{
    if (Engine::Application::isEditor())
        return debugOfferwallAvailable;
    return offerWallAvailable && AdMediation::Current().IsOfferwallAvailable();
}

void AdMediationManager::OnAwake()
{
    ComponentSingleton::OnAwake();
    // Get or add: a second wake must not leave two receivers raising every event twice.
    if (!sceneObject()->GetComponent<Engine::AdMediationCallbackReceiver>())
        sceneObject()->AddComponent<Engine::AdMediationCallbackReceiver>();
}

void AdMediationManager::OnEnable()
{
    ComponentSingleton::OnEnable();
    // A duplicate that is on its way out starts nothing.
    if (Instance() == this)
        InitAdMediation();
}

void AdMediationManager::OnDisable()
{
    ComponentSingleton::OnDisable();
    Unsubscribe();
}

void AdMediationManager::OnDestroy()
{
    ComponentSingleton::OnDestroy();
    // No handler may outlive the manager it calls.
    Unsubscribe();
}

void AdMediationManager::OnApplicationPause(bool paused) { AdMediation::Current().OnApplicationPause(paused); }

// Runs on each enable of the live instance. Clearing the flags first makes every format
// unavailable outside the editor until new events, or the setters, say otherwise.
void AdMediationManager::InitAdMediation()
{
    rewardedVideoAvailable = false;
    interstitialAvailable = false;
    offerWallAvailable = false;
    // Subscribed before Init, so that events raised during the initialization already reach
    // Handle.
    Subscribe();
    Engine::Log::Info(fmt::format("AdMediationManager: initializing the ad mediation (rewarded videos {}, "
                                  "interstitials {}, offerwall {})",
                                  useRewardedVideos, useInterstitials, useOfferwall));
    // The list has three places in a fixed order, and a format that is not in use leaves an empty
    // string in its place. With interstitials alone it is "", "interstitial", "".
    AdMediation::Current().Init(appKeyGoogle, {useRewardedVideos ? RewardedVideoUnit : "",
                                               useInterstitials ? InterstitialUnit : "",
                                               useOfferwall ? OfferwallUnit : ""});
}

void AdMediationManager::Subscribe()
{
    // Removing the old handlers first keeps a repeated call from handling each event twice.
    Unsubscribe();
    // Removing a handler takes both its event and its id, so they are stored as a pair. With all
    // three formats in use that makes 7 + 7 + 6 = 20 entries. The handlers capture this, which is
    // why they must be removed before the manager goes.
    auto add = [this](const auto& events) {
        for (const AdEvent event : events)
            subscriptions_.emplace_back(
                event, AdMediation::Current().On(event).Add([this](const Engine::AdEventArgs& args) { Handle(args); }));
    };
    if (useRewardedVideos)
        add(RewardedEvents);
    if (useInterstitials)
        add(InterstitialEvents);
    if (useOfferwall)
        add(OfferwallEvents);
}

void AdMediationManager::Unsubscribe()
{
    // Teardown can come when there is no current runtime. The mediation is then left alone and
    // only the list is emptied.
    if (Engine::Runtime::TryCurrent())
        for (const auto& [event, id] : subscriptions_)
            AdMediation::Current().On(event).Remove(id);
    subscriptions_.clear();
}

// Handle passes 0 to silence and 1 to restore. Both categories change together, and without an
// audio manager nothing happens.
void AdMediationManager::Duck(float volume)
{
    Qor::Audio::AudioManager* audio = Qor::Audio::AudioManager::Instance();
    if (!audio)
        return;
    audio->DuckCategory(Qor::Audio::AudioManager::sfxCategoryId, volume);
    audio->DuckCategory(Qor::Audio::AudioManager::musicCategoryId, volume);
}

void AdMediationManager::Answer(ResultCallback& pending, bool result)
{
    if (!pending)
        return;
    ResultCallback callback = std::move(pending);
    // A moved-from std::function is in an unspecified state, so the slot is emptied explicitly. A
    // later event for the same request then finds nothing to answer, which keeps it to one answer.
    pending = nullptr;
    callback(result);
}

// Logs the event and then acts on it. A normal rewarded video runs started (sound off), ended
// (sound on), closed (answer true); an interstitial runs opened (sound off), closed (sound on,
// answer true). A failed show restores the sound and answers false.
void AdMediationManager::Handle(const Engine::AdEventArgs& args)
{
    Engine::Log::Info(std::string("AdMediationManager: ") + HandlerName(args.event));
    if (IsError(args.event))
        Engine::Log::Warning("AdMediationManager: " + args.error);
    switch (args.event) {
    case AdEvent::RewardedVideoAdClosed:
        // Closed without "ended" would leave the sound off: it comes back here as well.
        Duck(1.0f);
        Answer(OnCustomReward, true);
        break;
    // The reward is only logged here; the waiting callback is answered by the closed or the
    // show-failed event.
    case AdEvent::RewardedVideoAdRewarded:
        Engine::Log::Info("AdMediationManager: placement " + args.placement);
        Engine::Log::Info(fmt::format("{0} rewarding {1}{2}", args.placement, args.rewardAmount, args.rewardName));
        break;
    case AdEvent::RewardedVideoAvailabilityChanged:
        // Listeners receive the combined result: an event that says true while the SDK has no
        // video ready is passed on as false.
        rewardedVideoAvailable = args.available && AdMediation::Current().IsRewardedVideoAvailable();
        Engine::Log::Info(fmt::format("AdMediationManager: rewarded video available: {}", rewardedVideoAvailable));
        OnRewardedVideoAvailabilityChanged.Invoke(rewardedVideoAvailable);
        break;
    case AdEvent::RewardedVideoAdStarted: Duck(0.0f); break;
    case AdEvent::RewardedVideoAdEnded: Duck(1.0f); break;
    case AdEvent::RewardedVideoAdShowFailed:
        // A video that failed after it started must not leave the sound off.
        Duck(1.0f);
        Answer(OnCustomReward, false);
        break;
    case AdEvent::InterstitialAdReady:
    case AdEvent::InterstitialAdLoadFailed:
        // Success and failure both end the preload, so the next one may start. Availability is
        // then read from the SDK and not concluded from which of the two events came.
        IsPreloadingInterstitial = false;
        interstitialAvailable = AdMediation::Current().IsInterstitialReady();
        break;
    case AdEvent::InterstitialAdOpened: Duck(0.0f); break;
    case AdEvent::InterstitialAdClosed:
        Duck(1.0f);
        Answer(OnInterstitialClosed, true);
        break;
    case AdEvent::InterstitialAdShowFailed:
        Duck(1.0f);
        Answer(OnInterstitialClosed, false);
        break;
    case AdEvent::OfferwallAvailabilityChanged: offerWallAvailable = args.available; break;
    case AdEvent::OfferwallClosed: AdMediation::Current().GetOfferwallCredits(); break;
    // The other events need no action beyond the log lines above.
    default: break;
    }
}

void AdMediationManager::ShowRewardedVideo(std::optional<std::string> placementName, ResultCallback onComplete)
{
    if (Engine::Application::isEditor()) {
        if (onComplete)
            onComplete(debugVideoAvailable);
        return;
    }
    // This test comes before the slot is touched, so a refused request answers its own caller and
    // leaves an earlier one waiting.
    if (!RewardedVideoAvailable()) {
        if (onComplete)
            onComplete(false);
        return;
    }
    // The caller whose request is replaced hears false instead of waiting for ever.
    Answer(OnCustomReward, false);
    // Stored before the show call, so that an event raised during that call finds the callback to
    // answer.
    OnCustomReward = std::move(onComplete);
    AdMediation::Current().ShowRewardedVideo(std::move(placementName));
}

void AdMediationManager::ShowInterstitial(std::optional<std::string> placementName, ResultCallback onComplete)
{
    if (Engine::Application::isEditor()) {
        if (onComplete)
            onComplete(debugInterstitialAvailable);
        return;
    }
    if (!InterstitialAvailable()) {
        if (onComplete)
            onComplete(false);
        return;
    }
    Answer(OnInterstitialClosed, false);
    OnInterstitialClosed = std::move(onComplete);
    AdMediation::Current().ShowInterstitial(std::move(placementName));
}

// In the editor nothing opens, even though OfferwallAvailable reports the debug flag there.
void AdMediationManager::ShowOfferwall()
{
    if (!Engine::Application::isEditor() && OfferwallAvailable())
        AdMediation::Current().ShowOfferwall();
}

void AdMediationManager::PreloadInterstitial()
{
    if (Engine::Application::isEditor() || IsPreloadingInterstitial || InterstitialAvailable())
        return;
    // Set before the load call: if the SDK reports the result during that call, Handle clears the
    // flag and it stays cleared.
    IsPreloadingInterstitial = true;
    AdMediation::Current().LoadInterstitial();
}

// Checks once per frame until an interstitial is available or the wait is used up. With a wait of
// 1 and frames of 0.25 seconds it checks at 0, 0.25, 0.5, 0.75 and 1, then gives up. The arguments
// are taken by value because the routine outlives the call that created it.
Engine::Routine AdMediationManager::PreloadAndShowInterstitial(std::optional<std::string> placement,
                                                               ResultCallback onComplete, float waitForSeconds)
{
    float timer = 0.0f;
    if (!InterstitialAvailable())
        PreloadInterstitial();
    for (;;) {
        // Tested before the timeout, so an interstitial that arrives in the last frame is still
        // shown.
        if (InterstitialAvailable()) {
            ShowInterstitial(std::move(placement), std::move(onComplete));
            co_return;
        }
        if (timer >= waitForSeconds)
            break;
        co_yield nullptr;
        timer += Engine::Time::deltaTime();
    }
    // The callback is still intact here, since it is moved away only on the path that returns
    // above.
    if (onComplete)
        onComplete(false);
}

void AdMediationManager::ValidateIntegration() { AdMediation::Current().ValidateIntegration(); }

} // namespace Mewsly::Platform::Ads
