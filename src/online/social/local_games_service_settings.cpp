/*
 * Converts the authored sign-in text and achievement list into the settings type the local games
 * service takes.
 */
#include "online/social/local_games_service_settings.h"

#include "engine/core/log.h"

namespace Qor::Platform::Social {

Engine::LocalGamesService::Settings LocalGamesServiceSettings::ToSettings() const
{
    Engine::LocalGamesService::Settings settings;
    // Assigned only when the text parses; otherwise signIn keeps the default that the service's
    // settings start with.
    if (const auto outcome = Engine::LocalGamesService::ParseOutcome(signIn))
        settings.signIn = *outcome;
    else
        Engine::Log::Warning("LocalGamesServiceSettings: unknown sign-in outcome '" + signIn + "'; success is used");
    for (const LocalGamesServiceAchievement& achievement : achievements)
        settings.achievements.push_back({achievement.id, achievement.hidden});
    return settings;
}

} // namespace Qor::Platform::Social
