#pragma once

#include "engine/core/callback.h"

#include <functional>
#include <string>
#include <vector>

namespace Qor::Platform::Social {

// Posting to two social networks through plugins found by name in the native plugin
// registry. None ships, and nothing in the game calls it: without a plugin every
// operation does nothing, and a login answers false.
class SocialNetworkingManager {
public:
    enum class LoginStatus {
        None = 0,
        PendingInitialization = 1,
        Initialized = 2,
        PendingLogin = 3,
        SessionOpened = 4,
        PendingReauthorization = 5,
        LoggedIn = 6,
        FailedLogin = 7,
    };

    static constexpr const char* FacebookPluginName = "Mewsly.FacebookPlugin";
    static constexpr const char* TwitterPluginName = "Mewsly.TwitterPlugin";

    static inline Engine::Callback<void()> OnFacebookSessionOpened;
    static inline Engine::Callback<void()> OnFacebookSessionClosed;

    static void Initialize();
    static LoginStatus TwitterStatus() { return twitterStatus; }

    static void LoginToFacebook(const std::vector<std::string>& readPermissions) {}
    static void LogoutFromFacebook() { OnFacebookSessionClosed.Invoke(); }
    static void PostFacebookMessage(const std::string& message) {}
    static void PostFacebookMessageWithLink(const std::string& message, const std::string& link) {}
    static void PostFacebookMessageWithLinkAndLinkToImage(const std::string& message, const std::string& link,
                                                          const std::string& image) {}
    static void ShowFacebookShowDialog() {}
    static void ShowFacebookShareDialog() {}
    static void FacebookLike(const std::string& object) {}
    static void FacebookPostScore(int score) {}
    static bool IsFacebookLoggedIn() { return false; }

    // Answers whether the status is LoggedIn once no login is pending.
    static void LoginToTwitter(std::function<void(bool)> onComplete);
    static void PostTwitterUpdate(const std::string& text) {}
    static void PostTwitterUpdateWithImage(const std::string& text, const std::string& imagePath) {}
    static void FollowOnTwitter(const std::string& screenName) {}

private:
    static void InitFacebook();
    static void InitTwitter();
    static inline LoginStatus twitterStatus = LoginStatus::None;
};

} // namespace Qor::Platform::Social
