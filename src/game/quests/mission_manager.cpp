#include "game/quests/mission_manager.h"

#include "engine/core/log.h"

#include <string>

namespace Mewsly {

Mission* MissionManager::GetMission(std::int32_t id) const
{
    for (std::size_t i = 0; i < missions.size(); ++i) {
        Mission* mission = missions[i].Get();
        if (!mission) {
            Engine::Log::Error("Null mission found at " + std::to_string(i));
            continue;
        }
        if (mission->Id() == id)
            return mission;
    }
    Engine::Log::Warning("Mission with id " + std::to_string(id) + " can not be found!");
    return nullptr;
}

std::vector<Mission*> MissionManager::GetMissionsByType(MissionType type) const
{
    std::vector<Mission*> found;
    for (const auto& entry : missions)
        if (Mission* mission = entry.Get(); mission && mission->Type() == type)
            found.push_back(mission);
    return found;
}

} // namespace Mewsly
