#pragma once

#include "engine/core/object.h"
#include "foundation/singletons/component_singleton.h"
#include "game/quests/mission.h"
#include "game/quests/mission_type.h"

#include <cstdint>
#include <vector>

namespace Mewsly {

// Holds the mission catalogue of the scene "Main".
class MissionManager : public Qor::ComponentSingleton<MissionManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Authored, in catalogue order.
    std::vector<Engine::Handle<Mission>> missions;

    const std::vector<Engine::Handle<Mission>>& Missions() const { return missions; }

    // The first mission with the id; null, with a warning, when there is none. Empty
    // entries are skipped with an error naming their place.
    Mission* GetMission(std::int32_t id) const;
    // Every mission whose allowed types are exactly the type, in catalogue order.
    std::vector<Mission*> GetMissionsByType(MissionType type) const;
};

} // namespace Mewsly
