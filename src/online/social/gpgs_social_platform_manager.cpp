/*
 * Activates the games-service client, when the plugin registry has one, before asking the base
 * class to sign in, so that a client that was found is active by then.
 */
#include "online/social/gpgs_social_platform_manager.h"

#include "engine/core/log.h"
#include "online/social/games_service_plugin.h"

namespace Qor::Platform::Social {

void GPGSSocialPlatformManager::Initialize(IAchievementsManager* owner, const SocialSettings* settings,
                                           SuccessCallback onSuccess)
{
    InitializeCommon(owner, settings);
    Engine::Log::Info("GPGS: initialize");
    if (const auto client = NativePlugins::Find<GamesServicePlugin>(ClientPluginName))
        client->Activate();
    SignInUnlessSignedIn(std::move(onSuccess));
}

} // namespace Qor::Platform::Social
