/*
 * Starts the game session and looks missions up in the authored list. OnStart waits one frame and
 * then calls StartGame, whose coroutine loads the player record, counts the session, refunds old
 * items, resets a player still in the tutorial and finally loads the world. The lookups scan the
 * list in order and pass over empty handles.
 */
#include "game/quests/mission_manager.h"

#include "engine/core/log.h"
#include "foundation/jobs/coroutine.h"
#include "game/player/local_player.h"

#include <memory>
#include <string>

namespace Mewsly {
namespace {

Engine::Routine StartGameSteps()
{
    LocalPlayer* player = LocalPlayer::Instance();
    // The flag is shared with the callback so that it outlives whichever of the two ends first; a
    // reference to a local would dangle if the coroutine were destroyed before the load reported
    // back.
    const auto loaded = std::make_shared<bool>(false);
    player->LoadRecord([loaded] { *loaded = true; });
    while (!*loaded)
        co_yield nullptr;
    const std::shared_ptr<PlayerRecord> record = player->Record();
    record->SessionCount(record->SessionCount() + 1);
    record->RefundOldItems();
    // A player who quit during the tutorial starts it over.
    if (player->IsTutorial())
        player->DoReset();
    player->LoadWorld();
    co_yield Engine::WaitForSeconds{0.5f};
}

} // namespace

void MissionManager::OnStart()
{
    // The manager is looked up again after the wait, since it may be gone by then.
    Qor::Coroutine::WaitFrames(1, [] {
        if (MissionManager* manager = Instance())
            manager->StartGame();
    });
}

std::shared_ptr<Qor::Coroutine> MissionManager::StartGame() { return Qor::Coroutine::Create(StartGameSteps()); }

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
    // The types are compared for equality, so a mission authored with several types combined is
    // not found under one of them.
    for (const auto& entry : missions)
        if (Mission* mission = entry.Get(); mission && mission->Type() == type)
            found.push_back(mission);
    return found;
}

} // namespace Mewsly
