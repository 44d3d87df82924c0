#pragma once

#include "engine/core/asset.h"
#include "engine/services/local_games_service.h"

#include <string>
#include <vector>

namespace Qor::Platform::Social {

// One achievement of the platform's list as authored.
struct LocalGamesServiceAchievement {
    std::string id;
    bool hidden = false;
};

// The authored settings of the local games service.
class LocalGamesServiceSettings : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    // "success", "failure", "cancel" or "none" (no answer).
    std::string signIn = "success";
    // Real seconds before an unanswered request is answered false.
    float timeoutSeconds = 30.0f;
    std::vector<LocalGamesServiceAchievement> achievements;

    // An unknown sign-in text is logged and taken as success.
    Engine::LocalGamesService::Settings ToSettings() const;
};

} // namespace Qor::Platform::Social
