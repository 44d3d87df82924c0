#pragma once

#include <string>

namespace Qor::Platform::Social::Achievements {

// An authored leaderboard: its id in the game and on each platform. An empty platform id
// falls back to the game id, with a warning.
struct Leaderboard {
    std::string id;
    std::string gameCenterId;
    std::string gameCircleId;
    std::string gameServicesId;

    const std::string& Id() const { return id; }
    const std::string& GameCenterId() const;
    const std::string& GameCircleId() const;
    const std::string& GameServicesId() const;
};

} // namespace Qor::Platform::Social::Achievements
