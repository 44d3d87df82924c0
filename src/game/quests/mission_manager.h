#pragma once

#include "engine/core/object.h"
#include "foundation/singletons/component_singleton.h"
#include "game/quests/mission.h"
#include "game/quests/mission_type.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Qor {
class Coroutine;
} // namespace Qor

namespace Mewsly {

// Holds the mission catalogue of the scene "Main" and drives the start of the game there.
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

    // The start job of the scene "Main": the record is loaded (and merged with the cloud
    // copy when signed in), counts one more session and is migrated from the oldest form;
    // a player still in the tutorial starts over; the world is restored; then half a
    // second passes.
    std::shared_ptr<Qor::Coroutine> StartGame();

protected:
    // Starts the game one frame after the manager starts.
    void OnStart() override;
};

} // namespace Mewsly
