#pragma once

#include "game/minigames/imini_game_target.h"

#include <rttr/rttr_enable.h>

namespace Mewsly::MiniGames {

// A view of a cat or a cat box, or a game with a cat, run by the mini-game manager.
class IMiniGame {
    RTTR_ENABLE()
public:
    virtual ~IMiniGame() = default;
    // The cat or cat box the game runs against; null before it starts.
    virtual IMiniGameTarget* Target() const = 0;
};

} // namespace Mewsly::MiniGames
