/*
 * Puts the engine's local games service behind the plugin interface. Register makes the plugin
 * findable by name, Initialize builds the service once from given or authored settings, and
 * Activate hands it to the engine, initializing first if nobody has.
 */
#include "online/social/games_service_plugin.h"

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/services/games_service.h"
#include "engine/services/local_games_service.h"
#include "online/social/local_games_service_settings.h"

namespace Qor::Platform::Social {

std::shared_ptr<LocalGamesServicePlugin> LocalGamesServicePlugin::Register(bool keepInMemory)
{
    auto plugin = std::make_shared<LocalGamesServicePlugin>(keepInMemory);
    NativePlugins::Register(PluginName, plugin);
    return plugin;
}

std::shared_ptr<LocalGamesServicePlugin> LocalGamesServicePlugin::Register(Engine::LocalGamesService::Settings settings)
{
    auto plugin = std::make_shared<LocalGamesServicePlugin>(true);
    // Stored before registering, so whoever finds the plugin gets these settings and not the
    // asset's.
    plugin->given_ = std::move(settings);
    NativePlugins::Register(PluginName, plugin);
    return plugin;
}

void LocalGamesServicePlugin::Initialize(const Configuration& configuration)
{
    configuration_ = configuration;
    // A second call only updates the configuration; the existing service and its state stay.
    if (service_)
        return;
    Engine::LocalGamesService::Settings settings;
    if (given_) {
        settings = *given_;
    } else if (const auto* authored = Engine::Resources::Load<LocalGamesServiceSettings>(SettingsAsset)) {
        settings = authored->ToSettings();
        // The timeout belongs to the engine's service front, not to the local service, so it is
        // set separately, and only from an asset.
        Engine::GamesService::Current().SetTimeout(authored->timeoutSeconds);
    } else {
        Engine::Log::Warning(std::string("LocalGamesServicePlugin: no settings asset '") + SettingsAsset +
                             "'; sign-ins succeed and the list is empty");
    }
    // An empty path stands for keeping the state in memory.
    service_ = std::make_shared<Engine::LocalGamesService>(
        std::move(settings), keepInMemory_ ? std::filesystem::path() : Engine::LocalGamesService::DefaultFile());
}

void LocalGamesServicePlugin::Activate()
{
    if (!service_)
        Initialize(configuration_);
    Engine::GamesService::Current().Activate(service_);
}

} // namespace Qor::Platform::Social
