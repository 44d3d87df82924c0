/*
 * Picks the id a leaderboard has on a given platform, falling back to the game's own id.
 */
#include "online/social/leaderboard.h"

#include "engine/core/log.h"

namespace Qor::Platform::Social::Achievements {
namespace {

// Returns a reference to one of its arguments, so both strings must outlive the result; the
// callers pass members of the leaderboard.
const std::string& OrDefault(const std::string& platformId, const std::string& id, const char* name)
{
    if (!platformId.empty())
        return platformId;
    Engine::Log::Warning(std::string("No ") + name + " defined for leaderboard, using default Id instead");
    return id;
}

} // namespace

const std::string& Leaderboard::GameCenterId() const { return OrDefault(gameCenterId, id, "GameCenterId"); }
const std::string& Leaderboard::GameCircleId() const { return OrDefault(gameCircleId, id, "GameCircleId"); }
const std::string& Leaderboard::GameServicesId() const { return OrDefault(gameServicesId, id, "GameServicesId"); }

} // namespace Qor::Platform::Social::Achievements
