#include "online/mewsly_analytics_tracking.h"

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Mewsly::MewslyAnalyticsTracking>("Mewsly.MewslyAnalyticsTracking");
}
