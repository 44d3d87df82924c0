#pragma once

#include "online/social/abstract_social_platform_manager.h"

namespace Qor::Platform::Social {

// The variant inside the editor: always signed in; the percentages come from the
// "Achievement" preferences.
class EditorSocialPlatformManager : public AbstractSocialPlatformManager {
public:
    static constexpr const char* PercentKeyPrefix = "Achievement";

    bool IsUserAuthenticated() const override { return authenticationState() == State::Authenticated; }
    bool HasDefaultAchievementsBanner() const override { return false; }

    // Null settings count as absent (popup flag true).
    void Initialize(IAchievementsManager* manager, const SocialSettings* settings, SuccessCallback onSuccess) override;
    void LoadAchievements() override;
    void ReportAchievementProgress(const std::string& achievementId, float progressCompleted, bool notify,
                                   ReportedCallback onReported) override;
    void ResetAchievements() override;
    void ReportScore(std::int64_t, const std::string&, SuccessCallback) override {}
};

} // namespace Qor::Platform::Social
