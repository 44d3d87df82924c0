/*
 * Turns each ad operation into events in one queue, stamped with the frame on which they fall due;
 * Dispatch later hands them to the callback list of their event. Schedule spaces a show's sequence
 * over frames, and single results go straight to Post, so no operation raises an event from inside
 * its own call. The interstitial ready flag links both halves: Dispatch sets it when a load
 * succeeds, and a show that goes ahead uses it up.
 */
#include "engine/services/ad_mediation.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <algorithm>

namespace Engine {
namespace {

AdEventArgs Args(AdEvent event, bool available = false, std::string error = {})
{
    AdEventArgs args;
    args.event = event;
    args.available = available;
    args.error = std::move(error);
    return args;
}

} // namespace

AdMediation::AdMediation() = default;

AdMediation& AdMediation::Current() { return Runtime::Current().Service<AdMediation>(); }

int AdMediation::Frame() const { return Runtime::Current().time().frameCount; }

void AdMediation::Init(const std::string& appKey, const std::vector<std::string>& adUnits)
{
    inits_.push_back({appKey, adUnits});
    interstitialReady_ = false;
    if (std::find(adUnits.begin(), adUnits.end(), "rewardedvideo") != adUnits.end())
        Post(Args(AdEvent::RewardedVideoAvailabilityChanged, settings_.rewardedVideoAvailable), 1);
    if (std::find(adUnits.begin(), adUnits.end(), "offerwall") != adUnits.end())
        Post(Args(AdEvent::OfferwallAvailabilityChanged, settings_.offerwallAvailable), 1);
}

void AdMediation::ShowRewardedVideo(std::optional<std::string> placement)
{
    const std::string name = PlayedPlacement(placement);
    // The record keeps what the caller asked for, while the events carry the resolved name: under
    // the default settings "Shop" is recorded as "Shop" but plays as "DefaultPlacement".
    placements_.push_back(placement.value_or(DefaultPlacement));
    switch (settings_.rewardedScript) {
    case RewardedVideoScript::Complete:
        Schedule({AdEvent::RewardedVideoAdOpened, AdEvent::RewardedVideoAdStarted, AdEvent::RewardedVideoAdEnded,
                  AdEvent::RewardedVideoAdRewarded, AdEvent::RewardedVideoAdClosed},
                 name);
        break;
    case RewardedVideoScript::ShowFailed: Schedule({AdEvent::RewardedVideoAdShowFailed}, name); break;
    case RewardedVideoScript::StartedThenShowFailed:
        Schedule({AdEvent::RewardedVideoAdOpened, AdEvent::RewardedVideoAdStarted, AdEvent::RewardedVideoAdShowFailed},
                 name);
        break;
    case RewardedVideoScript::ClosedWithoutEnded:
        Schedule({AdEvent::RewardedVideoAdOpened, AdEvent::RewardedVideoAdStarted, AdEvent::RewardedVideoAdClosed},
                 name);
        break;
    case RewardedVideoScript::ClosedWithoutRewarded:
        Schedule({AdEvent::RewardedVideoAdOpened, AdEvent::RewardedVideoAdStarted, AdEvent::RewardedVideoAdEnded,
                  AdEvent::RewardedVideoAdClosed},
                 name);
        break;
    }
}

void AdMediation::ShowInterstitial(std::optional<std::string> placement)
{
    const std::string name = PlayedPlacement(placement);
    placements_.push_back(placement.value_or(DefaultPlacement));
    // A refused show returns before the flag is cleared, so a ready interstitial stays ready when
    // the script makes the show fail.
    if (!interstitialReady_ || settings_.interstitialScript == InterstitialScript::ShowFailed) {
        Schedule({AdEvent::InterstitialAdShowFailed}, name);
        return;
    }
    // Used up at the call, not at the closing event, so a second show fails until another load has
    // been delivered.
    interstitialReady_ = false;
    Schedule({AdEvent::InterstitialAdOpened, AdEvent::InterstitialAdShowSucceeded, AdEvent::InterstitialAdClosed}, name);
}

std::string AdMediation::PlayedPlacement(const std::optional<std::string>& placement) const
{
    if (placement && std::find(settings_.placements.begin(), settings_.placements.end(), *placement) !=
                         settings_.placements.end())
        return *placement;
    return DefaultPlacement;
}

void AdMediation::LoadInterstitial()
{
    ++loads_;
    // The outcome is fixed here, yet the ready flag changes only when Dispatch delivers the event.
    const bool fails = settings_.interstitialLoadFails;
    if (!fails)
        Post(Args(AdEvent::InterstitialAdReady), std::max(1, settings_.interstitialLoadFrames));
    else
        Post(Args(AdEvent::InterstitialAdLoadFailed, false, "no fill"), std::max(1, settings_.interstitialLoadFrames));
}

void AdMediation::ShowOfferwall()
{
    if (!settings_.offerwallAvailable) {
        Post(Args(AdEvent::OfferwallShowFailed, false, "not available"), 1);
        return;
    }
    Schedule({AdEvent::OfferwallOpened, AdEvent::OfferwallClosed}, "");
}

void AdMediation::GetOfferwallCredits() { Post(Args(AdEvent::OfferwallCreditsFailed, false, "no credits"), 1); }

void AdMediation::Schedule(const std::vector<AdEvent>& events, const std::string& placement)
{
    // At least one frame per step keeps a show's events on separate frames. With framesPerStep 2,
    // a three-event show called on frame 10 falls due on frames 12, 14 and 16.
    const int step = std::max(1, settings_.framesPerStep);
    int due = 0;
    for (const AdEvent event : events) {
        due += step;
        AdEventArgs args = Args(event);
        args.placement = placement;
        if (event == AdEvent::RewardedVideoAdRewarded) {
            args.rewardName = settings_.rewardName;
            args.rewardAmount = settings_.rewardAmount;
        }
        if (event == AdEvent::RewardedVideoAdShowFailed || event == AdEvent::InterstitialAdShowFailed)
            args.error = "the show failed";
        Post(std::move(args), due);
    }
}

void AdMediation::Post(AdEventArgs args, int inFrames)
{
    // A delay of zero or less is due at once, so the next Dispatch delivers it, even within the
    // same frame.
    queue_.push_back({Frame() + std::max(0, inFrames), std::move(args)});
}

void AdMediation::Dispatch()
{
    const int frame = Frame();
    // Events queued by handlers wait for their own due frame; the loop takes the due
    // ones in order, one at a time.
    for (std::size_t i = 0; i < queue_.size();) {
        if (queue_[i].dueFrame > frame) {
            ++i;
            continue;
        }
        AdEventArgs args = std::move(queue_[i].args);
        // Removed before the handlers run, since a handler may post and so invalidate references
        // into the deque. The index stays put because the next event has moved into this slot.
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
        // Set before the handlers run, so a handler of the ready event can show the interstitial
        // right away.
        if (args.event == AdEvent::InterstitialAdReady)
            interstitialReady_ = true;
        if (args.event == AdEvent::InterstitialAdLoadFailed)
            interstitialReady_ = false;
        try {
            // The event has already left the queue, so a handler that throws a std::exception does
            // not get it again and later events still go out.
            On(args.event).Invoke(args);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

} // namespace Engine
