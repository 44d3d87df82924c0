#include "online/social/social_networking_manager.h"

#include "device/platform/native_plugins.h"
#include "device/settings/runtime_player_settings.h"
#include "engine/core/log.h"

namespace Qor::Platform::Social {

void SocialNetworkingManager::Initialize()
{
    InitFacebook();
    InitTwitter();
}

void SocialNetworkingManager::InitFacebook()
{
    if (NativePlugins::Find<NativePlugin>(FacebookPluginName))
        return; // a plugin would be initialized here; none ships
    Engine::Log::Error("Facebook manager not present");
    Engine::Log::Error("Facebook plugin not present");
}

void SocialNetworkingManager::InitTwitter()
{
    // The key and the secret are read only for a plugin that posts, and never logged.
    if (!NativePlugins::Find<NativePlugin>(TwitterPluginName)) {
        twitterStatus = LoginStatus::None;
        return;
    }
    const std::string key = RuntimePlayerSettings::GetString("twitterKey");
    const std::string secret = RuntimePlayerSettings::GetString("twitterSecret");
    twitterStatus = key.empty() || secret.empty() ? LoginStatus::None : LoginStatus::Initialized;
}

void SocialNetworkingManager::LoginToTwitter(std::function<void(bool)> onComplete)
{
    if (twitterStatus == LoginStatus::Initialized || twitterStatus == LoginStatus::None)
        twitterStatus = LoginStatus::FailedLogin; // no plugin to open its login dialog
    if (onComplete)
        onComplete(twitterStatus == LoginStatus::LoggedIn);
}

} // namespace Qor::Platform::Social
