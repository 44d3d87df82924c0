#pragma once

#include "online/social/gpgs_social_platform_manager.h"

#include <functional>

namespace Qor::Platform::Social {

// The variant of the other mobile platform. Nothing creates it: this build has no such
// platform, so it signs in like the games-service variant, and its banner is there only
// on that platform's system 5 or later (never here).
class GameCenterAchievements : public GPGSSocialPlatformManager {
public:
    bool HasDefaultAchievementsBanner() const override { return false; }
    void Initialize(IAchievementsManager* manager, const SocialSettings* settings, SuccessCallback onSuccess) override
    {
        InitializeCommon(manager, settings);
        EnableDefaultAchievementsBanner(ShowDefaultAchievementPopup());
        GPGSSocialPlatformManager::Initialize(manager, settings, std::move(onSuccess));
    }
    void LoadFriends(const SuccessCallback& callback) const
    {
        if (callback)
            callback(false);
    }

private:
    std::function<void()> playerDelegates;
};

} // namespace Qor::Platform::Social
