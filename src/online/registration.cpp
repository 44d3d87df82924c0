#include "online/mewsly_analytics_tracking.h"
#include "online/mw_achievements_manager.h"

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Mewsly::MewslyAnalyticsTracking>("Mewsly.MewslyAnalyticsTracking");
    Engine::Reflection::Class<Mewsly::MWAchievementsManager>("Mewsly.MWAchievementsManager");
}
