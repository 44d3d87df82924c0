#pragma once

#include "online/social/abstract_social_platform_manager.h"

namespace Qor::Platform::Social {

// The variant for a device: the games-service client found in the plugin registry.
class GPGSSocialPlatformManager : public AbstractSocialPlatformManager {
public:
    // The registry name of the games-service client.
    static constexpr const char* ClientPluginName = "Mewsly.LocalGamesService";

    // A user the platform already reports signed in counts as a sign-in that succeeded:
    // the callback and the events follow as after one, so nothing waits for a sign-in
    // that is not coming.
    void Initialize(IAchievementsManager* manager, const SocialSettings* settings, SuccessCallback onSuccess) override;
    void ResetAchievements() override {}
};

} // namespace Qor::Platform::Social
