#pragma once

#include <vector>

namespace Qor::Platform::Social {

// The settings authored on the achievements manager for a social platform.
struct SocialSettings {
    bool showDefaultAchievementsPopup = false;
};

struct GameCenterSettings : SocialSettings {
    std::vector<float> ShowReplacementAchievementBannerForIosVersions;
};

struct GameCircleSettings : SocialSettings {
    bool useAchievements = true;
    bool useLeaderboards = false;
    bool useWhispersync = false;
};

enum class ToastPlacement {
    Top = 0,
    Bottom = 1,
    Center = 2,
};

struct GameServicesSettings : SocialSettings {
    ToastPlacement toastPlacement = ToastPlacement::Top;
    int toastOffset = 0;
};

} // namespace Qor::Platform::Social
