#pragma once

#include "device/platform/native_plugins.h"
#include "engine/services/local_games_service.h"

#include <memory>
#include <optional>
#include <string>

namespace Qor::Platform::Social {

// The games-service client as the platform layer finds it in the native plugin registry.
class GamesServicePlugin : public NativePlugin {
public:
    struct Configuration {
        bool enableSavedGames = false;
    };

    // Initializes the client; before the first sign-in.
    virtual void Initialize(const Configuration& configuration) = 0;
    // Makes the client the engine's games service.
    virtual void Activate() = 0;
};

// The client this build ships: the engine's local games service, with the settings of the
// authored asset SettingsAsset (a sign-in that succeeds when it is missing). It keeps its
// state in the user's data folder unless it is told to keep it in memory (tests).
class LocalGamesServicePlugin final : public GamesServicePlugin {
public:
    static constexpr const char* PluginName = "Mewsly.LocalGamesService";
    static constexpr const char* SettingsAsset = "LocalGamesService";

    // Registers a plugin in the current runtime's registry and answers it.
    static std::shared_ptr<LocalGamesServicePlugin> Register(bool keepInMemory = false);
    // The same with the given settings in place of the asset, in memory (tests).
    static std::shared_ptr<LocalGamesServicePlugin> Register(Engine::LocalGamesService::Settings settings);

    explicit LocalGamesServicePlugin(bool keepInMemory) : keepInMemory_(keepInMemory) {}

    void Initialize(const Configuration& configuration) override;
    void Activate() override;

    // Null before Initialize.
    const std::shared_ptr<Engine::LocalGamesService>& service() const { return service_; }
    const Configuration& configuration() const { return configuration_; }

private:
    bool keepInMemory_;
    std::optional<Engine::LocalGamesService::Settings> given_;
    Configuration configuration_;
    std::shared_ptr<Engine::LocalGamesService> service_;
};

} // namespace Qor::Platform::Social
