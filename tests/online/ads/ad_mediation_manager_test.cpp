/*
 * Tests how the ad manager turns the events of the mediation SDK into one true or false answer per
 * show request, and how it mutes and restores the sound meanwhile. The fixture builds a manager on
 * an inactive object, sets its flags and activates it; the SDK's settings then script what happens
 * as frames run. The tests read the result from three places: the callbacks, the placements the
 * SDK was asked for, and the handlers subscribed to its events. Where a table of cases is used,
 * the runtime is rebuilt for each case, so SDK state and the manager start afresh.
 */
#include "online/ads/ad_mediation_manager.h"

#include "device/audio/audio_manager.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/services/ad_mediation.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Engine::AdEvent;
using Engine::AdMediation;
using Mewsly::Platform::Ads::AdMediationManager;
using Qor::Audio::AudioManager;

class AdMediationManagerTest : public TestSupport::EngineTest {
protected:
    AdMediationManagerTest() : EngineTest(Engine::RuntimeOptions{false, false}) {}

    // The manager on an object that is activated once the flags are set, so that it
    // starts the SDK with them.
    AdMediationManager* Make(bool offerwall = false)
    {
        auto* object = Engine::SceneObject::Create("Ads");
        // The object has to be inactive while the component is added and its fields are set. On an
        // active object the manager could start the SDK before the key and the flags are in place.
        object->SetActive(false);
        auto* manager = object->AddComponent<AdMediationManager>();
        manager->appKeyGoogle = "key";
        manager->useRewardedVideos = true;
        manager->useInterstitials = true;
        manager->useOfferwall = offerwall;
        object->SetActive(true);
        // Gives the manager and the SDK time to finish starting before a test makes its first
        // request.
        Frames(2);
        return manager;
    }
    // The current volume of the sound effects; the tests compare it with that of the music, as the
    // two must be muted and restored together.
    static float Sfx() { return AudioManager::GetVolume(AudioManager::sfxCategoryId, true); }
    static float Music() { return AudioManager::GetVolume(AudioManager::musicCategoryId, true); }

    Engine::ScopedPlayMode playing_{true};
};

TEST_F(AdMediationManagerTest, InsideTheEditorTheDebugFlagsAnswerAtOnceAndNothingIsShown)
{
    // Overrides the fixture's play mode for this test and has to come before Make, so that the
    // manager already starts as it would in the editor.
    Engine::ScopedPlayMode editor(true, true);
    AdMediationManager* manager = Make();
    std::vector<bool> answers;
    manager->ShowRewardedVideo("DefaultRewardedVideo", [&](bool ok) { answers.push_back(ok); });
    manager->debugInterstitialAvailable = false;
    manager->ShowInterstitial("", [&](bool ok) { answers.push_back(ok); });
    // No frame runs between the requests and this check, so both callbacks were called inside the
    // Show calls. True comes from the untouched rewarded flag, false from the interstitial flag
    // switched off above.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_THAT(AdMediation::Current().placements(), ::testing::IsEmpty());
    // Make left useOfferwall off, so this true is the debug answer and says nothing about a real
    // offerwall.
    EXPECT_TRUE(manager->OfferwallAvailable()) << "the debug flag";
}

TEST_F(AdMediationManagerTest, EveryShowAnswersOnceAndLeavesTheSoundOn)
{
    // One expected SDK event and the volume heard while it is delivered: 0 is muted, 1 is on.
    struct Step {
        AdEvent event;
        float volume;
    };
    struct Case {
        const char* what;
        bool rewarded;
        Engine::RewardedVideoScript rewardedScript;
        Engine::InterstitialScript interstitialScript;
        std::vector<Step> steps;
        bool result;
    };
    using R = Engine::RewardedVideoScript;
    using I = Engine::InterstitialScript;
    // An interstitial mutes from its opening, a rewarded video not until it has started. Sound
    // returns on the first event that ends playback: ended, closed or show failed. The result
    // tells whether the ad ran through to its closing, so "closed without rewarded" still answers
    // true; a failed show answers false, even after a start.
    const Case cases[] = {
        {"interstitial closed", false, R::Complete, I::Complete,
         {{AdEvent::InterstitialAdOpened, 0}, {AdEvent::InterstitialAdShowSucceeded, 0}, {AdEvent::InterstitialAdClosed, 1}},
         true},
        {"interstitial show failed", false, R::Complete, I::ShowFailed, {{AdEvent::InterstitialAdShowFailed, 1}}, false},
        {"rewarded started, then ended", true, R::Complete, I::Complete,
         {{AdEvent::RewardedVideoAdOpened, 1},
          {AdEvent::RewardedVideoAdStarted, 0},
          {AdEvent::RewardedVideoAdEnded, 1},
          {AdEvent::RewardedVideoAdRewarded, 1},
          {AdEvent::RewardedVideoAdClosed, 1}},
         true},
        {"rewarded closed without ended", true, R::ClosedWithoutEnded, I::Complete,
         {{AdEvent::RewardedVideoAdOpened, 1}, {AdEvent::RewardedVideoAdStarted, 0}, {AdEvent::RewardedVideoAdClosed, 1}},
         true},
        {"closed without rewarded", true, R::ClosedWithoutRewarded, I::Complete,
         {{AdEvent::RewardedVideoAdOpened, 1},
          {AdEvent::RewardedVideoAdStarted, 0},
          {AdEvent::RewardedVideoAdEnded, 1},
          {AdEvent::RewardedVideoAdClosed, 1}},
         true},
        {"started, then show failed", true, R::StartedThenShowFailed, I::Complete,
         {{AdEvent::RewardedVideoAdOpened, 1},
          {AdEvent::RewardedVideoAdStarted, 0},
          {AdEvent::RewardedVideoAdShowFailed, 1}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset first, because the assignment alone would construct the new runtime while the old
        // one still exists.
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        // Written to the new runtime's SDK and before Make, so that the manager finds the scripts
        // and the availability when it starts.
        AdMediation::Current().settings().rewardedVideoAvailable = true;
        AdMediation::Current().settings().rewardedScript = c.rewardedScript;
        AdMediation::Current().settings().interstitialScript = c.interstitialScript;
        AdMediationManager* manager = Make();
        // Rewarded videos are made available by the setting, but an interstitial has to be loaded
        // first, which takes some frames.
        if (!c.rewarded) {
            manager->PreloadInterstitial();
            Frames(3);
            ASSERT_TRUE(manager->InterstitialAvailable());
        }
        std::vector<std::pair<AdEvent, float>> seen;
        // Listens to each event, so an unexpected one lengthens the record and fails the size
        // check. These handlers are added after the manager's own, and the volumes expected are
        // those left by the manager's reaction, such as 0 on InterstitialAdOpened.
        for (std::size_t e = 0; e < static_cast<std::size_t>(AdEvent::Count); ++e)
            AdMediation::Current().On(static_cast<AdEvent>(e)).Add([&](const Engine::AdEventArgs& args) {
                EXPECT_EQ(Sfx(), Music());
                seen.emplace_back(args.event, Sfx());
            });
        std::vector<bool> answers;
        auto answer = [&](bool ok) { answers.push_back(ok); };
        if (c.rewarded)
            manager->ShowRewardedVideo("DefaultRewardedVideo", answer);
        else
            manager->ShowInterstitial("", answer);
        // In play mode the answer has to wait for SDK events, unlike in the editor, where it comes
        // within the call.
        EXPECT_THAT(answers, ::testing::IsEmpty());
        Frames(10);
        ASSERT_EQ(seen.size(), c.steps.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].first, c.steps[i].event) << i;
            EXPECT_EQ(seen[i].second, c.steps[i].volume) << i;
        }
        // Comparing the whole list also catches a second answer, for instance one on the ended
        // event and another on the closed event.
        EXPECT_EQ(answers, std::vector<bool>{c.result});
    }
}

TEST_F(AdMediationManagerTest, ASecondRequestAnswersTheFirstFalseAndTheSdkAnswersTheSecond)
{
    AdMediation::Current().settings().rewardedVideoAvailable = true;
    AdMediationManager* manager = Make();
    ASSERT_TRUE(manager->RewardedVideoAvailable());
    std::vector<std::string> answers;
    manager->ShowRewardedVideo("DefaultRewardedVideo", [&](bool ok) { answers.push_back("first " + std::to_string(ok)); });
    manager->ShowRewardedVideo("", [&](bool ok) { answers.push_back("second " + std::to_string(ok)); });
    // The first callback is answered false within the second call, before a frame runs. No request
    // is left unanswered, and the SDK's later result goes to the newer callback.
    EXPECT_EQ(answers, std::vector<std::string>{"first 0"});
    Frames(20);
    EXPECT_EQ(answers, (std::vector<std::string>{"first 0", "second 1"}));
    // Both requests reached the SDK, and the empty placement is passed on as it is.
    EXPECT_EQ(AdMediation::Current().placements(), (std::vector<std::string>{"DefaultRewardedVideo", ""}));

    // With no placement at all the manager asks for the default by name, unlike "", which it hands
    // over unchanged. A null callback is allowed.
    manager->ShowRewardedVideo(std::nullopt, nullptr); // the cheat page's call
    EXPECT_EQ(AdMediation::Current().placements().back(), AdMediation::DefaultPlacement);

    // What plays: a known placement as itself, "" and unknown ones as the default.
    std::vector<std::string> played;
    AdMediation::Current().On(AdEvent::RewardedVideoAdOpened).Add([&](const Engine::AdEventArgs& args) {
        played.push_back(args.placement);
    });
    // Lets the show from the call above finish; whatever it recorded is then cleared, so the list
    // holds the three placements below and nothing else.
    Frames(20);
    played.clear();
    for (const char* placement : {"DefaultRewardedVideo", "", "Nowhere"}) {
        manager->ShowRewardedVideo(placement, nullptr);
        // Each video must be over before the next request, which would otherwise replace it.
        Frames(20);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"DefaultRewardedVideo", AdMediation::DefaultPlacement,
                                                AdMediation::DefaultPlacement}));
}

TEST_F(AdMediationManagerTest, PreloadAndShowWaitsForAnInterstitialWithinItsTime)
{
    struct Case {
        const char* what;
        bool availableFirst;
        int loadFrames;
        float wait;
        // The answer expected before a frame has run. Empty means that the moment is not checked,
        // not that an answer is missing.
        std::optional<bool> atOnce;
        bool shown;
    };
    // With a wait of 0 the routine decides at once: it answers false if nothing is loaded and
    // shows what is. With 1 s it waits for the load, which succeeds when ready on frame 3 and
    // fails when the time is up first.
    const Case cases[] = {
        {"a wait of 0 with none", false, 3, 0.0f, false, false},
        {"a wait of 0 with one", true, 1, 0.0f, std::nullopt, true},
        {"ready on frame 3 of 1 s", false, 3, 1.0f, std::nullopt, true},
        {"a time-out", false, 120, 1.0f, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        AdMediationManager* manager = Make();
        if (c.availableFirst) {
            manager->PreloadInterstitial();
            Frames(3);
            ASSERT_TRUE(manager->InterstitialAvailable());
        }
        // Set before the routine starts, so it governs the load that the routine asks for. In the
        // time-out case 120 frames outlast the 90 run below, so the answer there cannot come from
        // a finished load.
        AdMediation::Current().settings().interstitialLoadFrames = c.loadFrames;
        std::vector<bool> answers;
        // Starting the routine runs it up to its first wait, which is why the checks that follow
        // need no frame in between.
        runtime().StartRoutine(manager, manager->PreloadAndShowInterstitial(
                                            "", [&](bool ok) { answers.push_back(ok); }, c.wait));
        if (c.atOnce) {
            EXPECT_EQ(answers, std::vector<bool>{*c.atOnce}) << "answered at once";
        }
        if (c.availableFirst) {
            EXPECT_EQ(AdMediation::Current().placements().size(), 1u) << "shown on the first frame";
        }
        Frames(90);
        EXPECT_EQ(AdMediation::Current().placements().size(), c.shown ? 1u : 0u);
        EXPECT_EQ(answers, std::vector<bool>{c.shown});
    }
}

TEST_F(AdMediationManagerTest, AnUnusedOfferwallIsNeitherSubscribedNorStarted)
{
    // The SDK itself has an offerwall to offer, so the false expected below can come from the
    // manager's flag alone.
    AdMediation::Current().settings().offerwallAvailable = true;
    AdMediationManager* manager = Make(false);
    ASSERT_EQ(AdMediation::Current().initializations().size(), 1u);
    const auto& init = AdMediation::Current().initializations()[0];
    EXPECT_EQ(init.appKey, "key");
    // The list keeps its three places: an unused ad unit leaves an empty string rather than
    // shortening it.
    EXPECT_EQ(init.adUnits, (std::vector<std::string>{"rewardedvideo", "interstitial", ""}));
    for (const AdEvent event : {AdEvent::OfferwallClosed, AdEvent::OfferwallOpened, AdEvent::OfferwallShowFailed,
                                AdEvent::OfferwallAdCredited, AdEvent::OfferwallCreditsFailed,
                                AdEvent::OfferwallAvailabilityChanged})
        EXPECT_TRUE(AdMediation::Current().On(event).Empty());
    // A check on the loop above: the manager did subscribe to the kinds of ad in use, so the empty
    // offerwall events are not due to a manager that never started.
    EXPECT_FALSE(AdMediation::Current().On(AdEvent::RewardedVideoAdClosed).Empty());
    EXPECT_FALSE(manager->OfferwallAvailable());
    EXPECT_FALSE(log_.Contains("key")) << "the key is never logged";
}

TEST_F(AdMediationManagerTest, AnObjectWithAReceiverKeepsOneAndThePauseStateIsPassedOn)
{
    auto* object = Engine::SceneObject::Create("Ads");
    object->AddComponent<Engine::AdMediationCallbackReceiver>();
    object->AddComponent<AdMediationManager>();
    // The manager takes the receiver it finds on its object instead of adding another. With two of
    // them the pause calls below could arrive twice.
    EXPECT_EQ(object->GetComponents<Engine::AdMediationCallbackReceiver>().size(), 1u);
    runtime().SendApplicationPause(true);
    runtime().SendApplicationPause(false);
    EXPECT_EQ(AdMediation::Current().pauses(), (std::vector<bool>{true, false}));
}

TEST_F(AdMediationManagerTest, ADuplicateStartsNothingAndADestroyedManagerHearsNoMore)
{
    AdMediationManager* manager = Make();
    auto* duplicate = Engine::SceneObject::Create("More ads");
    duplicate->AddComponent<AdMediationManager>();
    Frames(2);
    // The second manager gives way to the first, so the SDK is not initialized again and Instance
    // does not change.
    EXPECT_EQ(AdMediation::Current().initializations().size(), 1u);
    EXPECT_EQ(AdMediationManager::Instance(), manager);
    Engine::Object::Destroy(manager->sceneObject());
    Frames(2);
    EXPECT_EQ(AdMediationManager::Instance(), nullptr);
    // Handlers left behind would be called on a destroyed manager, so every event must have lost
    // its subscribers, not just those of ads that were shown.
    for (std::size_t e = 0; e < static_cast<std::size_t>(AdEvent::Count); ++e)
        EXPECT_TRUE(AdMediation::Current().On(static_cast<AdEvent>(e)).Empty()) << e;
}

} // namespace
