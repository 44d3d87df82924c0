#pragma once

#include "foundation/singletons/component_singleton.h"

#include <cstdint>
#include <string>

namespace Mewsly {

// The game's achievements manager: keeps each achievement's count in the player record and
// reports it to the games service. It lives in the first scene and survives into "Main".
class MWAchievementsManager : public Qor::ComponentSingleton<MWAchievementsManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The player is signed in to the games service. The local player loads and saves the
    // cloud copy only while this is true. Answers for the engine's service even when no
    // manager exists (a test, a scene without one).
    static bool IsAuthenticated();

    // Sets (or, with increment, adds to) the achievement's count in the player record,
    // reports it to the games service and saves the player. False for an empty id.
    bool ChangeProgress(const std::string& achievementId, std::int32_t value, bool increment);
};

} // namespace Mewsly
