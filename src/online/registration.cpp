/*
 * Describes the online classes to the reflection system, giving each a dotted text name and
 * listing the fields that can be reached by name. It covers the settings of the games services,
 * leaderboards, achievements, analytics keys and the achievements manager that holds several of
 * them. Some fields also carry verifier attributes, which attach a rule about valid data to the
 * field itself. The code holds no logic of its own: it is one registration block made of chained
 * calls, so a change to a registered class usually needs a matching change here.
 */
#include "online/achievements/achievement_verify_attributes.h"
#include "online/achievements/mw_achievement.h"
#include "online/achievements/mw_achievements_manager.h"
#include "online/achievements/serialized_achievement.h"
#include "online/analytics/analytics_tracking.h"
#include "online/analytics/mewsly_analytics_tracking.h"
#include "online/social/leaderboard.h"
#include "online/social/local_games_service_settings.h"
#include "online/social/social_settings.h"

#include "engine/reflection/registration.h"
#include "foundation/verifier/verify_attributes.h"

// The compiler checks the member pointers but not the texts beside them, so renaming a member does
// not rename its registered field. Value types such as Leaderboard and ToastPlacement are
// registered ahead of the classes whose fields use them. The attributes state the data rules:
// title and description must have a localization, targetValue must be at least 1, so 0 breaks the
// rule, and the ids in the achievements list must be unique. The popup field is listed again for
// each platform's settings class, next to its entry in SocialSettings. MewslyAnalyticsTracking is
// registered by name alone, without fields.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Qor::Platform::Social;
    using namespace Qor::Platform::Social::Achievements;
    using Mewsly::MWAchievementsManager;
    using Qor::AssetVerifier::Attributes::VerifyGreaterOrEqualAttribute;
    using Qor::AssetVerifier::Attributes::VerifyLocalizationAvailableAttribute;

    Class<SocialSettings>("Qor.Platform.Social.SocialSettings")
        .Serializable()
        .Field("showDefaultAchievementsPopup", &SocialSettings::showDefaultAchievementsPopup);
    Class<GameCenterSettings>("Qor.Platform.Social.GameCenterSettings")
        .Serializable()
        .Field<bool>("showDefaultAchievementsPopup", &GameCenterSettings::showDefaultAchievementsPopup)
        .Field("ShowReplacementAchievementBannerForIosVersions",
               &GameCenterSettings::ShowReplacementAchievementBannerForIosVersions);
    Class<GameCircleSettings>("Qor.Platform.Social.GameCircleSettings")
        .Serializable()
        .Field<bool>("showDefaultAchievementsPopup", &GameCircleSettings::showDefaultAchievementsPopup)
        .Field("useAchievements", &GameCircleSettings::useAchievements)
        .Field("useLeaderboards", &GameCircleSettings::useLeaderboards)
        .Field("useWhispersync", &GameCircleSettings::useWhispersync);
    Enum<ToastPlacement>("Qor.Platform.Social.ToastPlacement", {{"Top", ToastPlacement::Top},
                                                               {"Bottom", ToastPlacement::Bottom},
                                                               {"Center", ToastPlacement::Center}});
    Class<GameServicesSettings>("Qor.Platform.Social.GameServicesSettings")
        .Serializable()
        .Field<bool>("showDefaultAchievementsPopup", &GameServicesSettings::showDefaultAchievementsPopup)
        .Field("toastPlacement", &GameServicesSettings::toastPlacement)
        .Field("toastOffset", &GameServicesSettings::toastOffset);
    Class<Leaderboard>("Qor.Platform.Social.Achievements.Leaderboard")
        .Serializable()
        .Field("id", &Leaderboard::id)
        .Field("gameCenterId", &Leaderboard::gameCenterId)
        .Field("gameCircleId", &Leaderboard::gameCircleId)
        .Field("gameServicesId", &Leaderboard::gameServicesId);
    Class<LocalGamesServiceAchievement>("Qor.Platform.Social.LocalGamesServiceAchievement")
        .Serializable()
        .Field("id", &LocalGamesServiceAchievement::id)
        .Field("hidden", &LocalGamesServiceAchievement::hidden);
    Class<LocalGamesServiceSettings>("Qor.Platform.Social.LocalGamesServiceSettings")
        .Field("signIn", &LocalGamesServiceSettings::signIn)
        .Field("timeoutSeconds", &LocalGamesServiceSettings::timeoutSeconds)
        .Field("achievements", &LocalGamesServiceSettings::achievements);

    Class<SerializedAchievement>("Qor.Platform.Social.Achievements.SerializedAchievement")
        .Field("id", &SerializedAchievement::id)
        .Field("title", &SerializedAchievement::title, VerifyLocalizationAvailableAttribute{})
        .Field("description", &SerializedAchievement::description, VerifyLocalizationAvailableAttribute{})
        .Field("localize", &SerializedAchievement::localize)
        .Field("gameServicesId", &SerializedAchievement::gameServicesId);
    Class<Mewsly::MWAchievement>("Mewsly.MWAchievement")
        .Field("targetValue", &Mewsly::MWAchievement::targetValue, VerifyGreaterOrEqualAttribute(1));

    Class<Mewsly::MewslyAnalyticsTracking>("Mewsly.MewslyAnalyticsTracking");
    using Qor::Platform::Tracking::AnalyticsTracking;
    Class<AnalyticsTracking>("Qor.Platform.Tracking.AnalyticsTracking")
        .Field("iOSKey", &AnalyticsTracking::iOSKey)
        .Field("googleKey", &AnalyticsTracking::googleKey)
        .Field("amazonKey", &AnalyticsTracking::amazonKey);
    using AchievementList = std::vector<Engine::Handle<SerializedAchievement>>;
    Class<MWAchievementsManager>("Mewsly.MWAchievementsManager")
        .Field<AchievementList>("achievements", &MWAchievementsManager::achievements,
                                Mewsly::VerifyUniqueAchievementIdsAttribute{})
        .Field<bool>("loginOnAwake", &MWAchievementsManager::loginOnAwake)
        .Field<GameCenterSettings>("gameCenterSettings", &MWAchievementsManager::gameCenterSettings)
        .Field<GameCircleSettings>("gameCircleSettings", &MWAchievementsManager::gameCircleSettings)
        .Field<GameServicesSettings>("gameServicesSettings", &MWAchievementsManager::gameServicesSettings)
        .Field<std::vector<Leaderboard>>("leaderBoards", &MWAchievementsManager::leaderBoards);
}
