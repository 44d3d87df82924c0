#pragma once

#include "engine/core/routine.h"
#include "foundation/jobs/coroutine.h"
#include "foundation/singletons/component_singleton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Mewsly {

// The game's achievements manager: keeps each achievement's count in the player record and
// reports it to the games service. It lives in "FirstScene", survives into "Main", and
// moves the game on to "Main" when it starts.
class MWAchievementsManager : public Qor::ComponentSingleton<MWAchievementsManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    static constexpr const char* FirstSceneName = "FirstScene";
    static constexpr const char* MainSceneName = "Main";
    // Game time between the start in "FirstScene" and the load of "Main".
    static constexpr float MainSceneDelay = 1.0f;

    // The player is signed in to the games service. The local player loads and saves the
    // cloud copy only while this is true. Answers for the engine's service even when no
    // manager exists (a test, a scene without one).
    static bool IsAuthenticated();

    // Sets (or, with increment, adds to) the achievement's count in the player record,
    // reports it to the games service and saves the player. False, with nothing stored or
    // saved, for an empty id. A count of 0 is nothing achieved and is not reported.
    static bool ChangeProgress(const std::string& achievementId, std::int32_t value, bool increment);

    // The job that loads "Main". Set once and never cleared, so that the move happens once
    // per run; none until it was started.
    const std::shared_ptr<Qor::Coroutine>& LoadingSceneRoutine() const { return loadingSceneRoutine; }

protected:
    void OnStart() override;

private:
    // In "FirstScene", and only the first time: loads "Main" after the delay.
    void LoadMainSceneOnce();
    static Engine::Routine LoadMainScene();

    std::shared_ptr<Qor::Coroutine> loadingSceneRoutine;
};

} // namespace Mewsly
