#pragma once

#include "engine/core/routine.h"
#include "foundation/jobs/coroutine.h"
#include "online/achievements/abstract_achievements_manager.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Mewsly {

// The game's achievements manager: keeps each achievement's count in the player record,
// turns counts into percentages, saves the player after every change, and signs the
// player in to the games service when "FirstScene" starts; once that attempt is over it
// loads "Main", once per run.
class MWAchievementsManager
    : public Qor::Platform::Social::Achievements::AbstractAchievementsManager<MWAchievementsManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using Base = Qor::Platform::Social::Achievements::AbstractAchievementsManager<MWAchievementsManager>;
    using IAchievement = Qor::Platform::Social::Achievements::IAchievement;

    static constexpr const char* FirstSceneName = "FirstScene";
    static constexpr const char* MainSceneName = "Main";
    static constexpr const char* LogInAutomaticallyKey = "GooglePlay.LogInAutomatically";
    // Game time between the end of the sign-in attempt and the load of "Main".
    static constexpr float MainSceneDelay = 1.0f;

    // The player is signed in to the games service. Answers for the engine's service even
    // when no manager exists (a test, a scene without one).
    static bool IsAuthenticated();

    // Sets (or, with increment, adds to) the count of the game achievement with that id,
    // reports it and saves the player. False, with nothing stored or saved, when no
    // manager lists a game achievement with that id.
    static bool ChangeProgress(const std::string& achievementId, std::int32_t value, bool increment);
    // Reports current ÷ target × 100 unless the achievement is unlocked.
    static void CheckAchievement(const std::string& id, std::int32_t current, std::int32_t target, bool notify);
    static void UnlockAchievement(const std::string& id, bool notify);
    static void LockAchievement(const std::string& id);
    static float CalculateProgress(std::int32_t current, std::int32_t target);

    // Builds the games-service client's configuration (saved games on) and initializes the
    // client, then signs in.
    void Initialize(Qor::Platform::Social::SuccessCallback onSuccess) override;

    // The job that loads "Main". Set once and never cleared; none until it was started.
    const std::shared_ptr<Qor::Coroutine>& LoadingSceneRoutine() const { return loadingSceneRoutine; }

protected:
    void OnAwake() override;
    void OnStart() override;
    bool GetAchievementsIdForReport(const IAchievement& achievement, std::string& reportId) override;
    // A game achievement sends its current percentage again; others as the framework does.
    void ResendPending(IAchievement& achievement) override;

private:
    void AuthenticationComplete(bool authenticated);
    static Engine::Routine LoadMainScene();

    std::shared_ptr<Qor::Coroutine> loadingSceneRoutine;
};

} // namespace Mewsly
